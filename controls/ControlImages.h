#pragma once

#include <juce_graphics/juce_graphics.h>

// Pictures of the custom controls, looked up by their embedded names. A missing picture gives a
// null image, which the controls simply do not draw.
namespace ControlImages
{
    juce::Image get (const char* identifier);

    // Knob filmstrips: 12 x 10 square frames, frame f turned 3 * f degrees from straight down.
    inline constexpr const char* knobFilmstripLarge  = "UI_Knob_Filmstrip_Large_png";  // 2100 x 1750
    inline constexpr const char* knobFilmstripMedium = "UI_Knob_Filmstrip_Medium_png"; // 1272 x 1060
    inline constexpr const char* knobFilmstripSmall  = "UI_Knob_Filmstrip_Small_png";  // 720 x 600
}
