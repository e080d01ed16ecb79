#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controls/ZavCustomMenu.h"
#include "controls/ZavKnob.h"
#include "controls/ZavToggle.h"

#include <memory>
#include <optional>

// Children every main editor builds the same way, from embedded picture numbers.
namespace EditorChildren
{
// A button's pictures: normal, mouse over, pressed. A toggle's: off, on.
struct ButtonPictures { int normal, over, pressed; };
struct TogglePictures { int off, on; };

// Not resized to its pictures, which scale into it keeping their proportions.
std::unique_ptr<juce::ImageButton> makeImageButton (const ButtonPictures& pictures, juce::Button::Listener* listener);
// Draws its own pictures.
std::unique_ptr<ZavToggle> makeToggle (const TogglePictures& pictures, juce::Button::Listener* listener);
// Not editable, transparent, its text in `colour` (the look-and-feel's without one).
std::unique_ptr<juce::Label> makeLabel (const juce::String& text, std::optional<juce::Colour> colour,
                                        juce::Justification justification = juce::Justification::centred);
std::unique_ptr<juce::ImageComponent> makePicture (int number, juce::RectanglePlacement placement);

// A parameter knob of the row: film strip, linear dragging over the 30..330 degree arc, range
// 0..100, double-click value 0 (set before `listener` joins, so nobody is told).
void setUpKnob (ZavKnob& knob, const juce::Image& filmstrip, ZavKnob::Listener* listener);

// Shows the name of a module's type in `label`: the amplifier's name (kept when the catalogue
// lacks the type), or the module's type name by number (empty when it lacks it).
void showTypeName (juce::Label& label, int module, int type);

// `source` scaled to cover w x h (cropped to keep its proportions), for a background that a
// repaint only copies.
juce::Image coverImage (const juce::Image& source, int w, int h);

// The same, composed over `backdrop` into an image without alpha: a picture with translucent
// parts, shown as it would look over that colour, that a repaint copies instead of blending.
juce::Image opaqueCoverImage (const juce::Image& source, int w, int h, juce::Colour backdrop);

// Every child of `editor` but `background` (a picture kept pre-scaled) keeps its drawing at the
// window's scale until it changes, so a repaint of the editor copies pixels instead of resampling
// every picture again.
void bufferChildrenToImages (juce::Component& editor, const juce::Component* background);

// The look of an editor's type and EQ menus: the embedded fonts at 18 points, black on white,
// grey under the pointer.
void styleMenu (ZavCustomMenu& menu);
} // namespace EditorChildren
