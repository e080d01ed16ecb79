// This file sees the X headers the framework keeps to itself; it is compiled on its own (outside
// the batches and the precompiled header), so their macros reach no other file.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "app/XDisplayCheck.h"

namespace dravon
{
juce::String xDisplayProblem()
{
    // The framework opens the display on first use, and would go on without one until the first
    // window crashes it.
    if (juce::XWindowSystem::getInstance()->getDisplay() != nullptr)
        return {};

    const auto name = juce::SystemStats::getEnvironmentVariable ("DISPLAY", {});
    if (name.isEmpty())
        return "DravonEditor: DISPLAY is not set and no X display could be opened (tried \":0.0\");"
               " the editor needs an X display.";
    return "DravonEditor: cannot open the X display \"" + name + "\"; the editor needs an X display.";
}
} // namespace dravon
