#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace dravon::test
{
// Paints a component and its children into a new picture of the component's size.
juce::Image paintedPicture (juce::Component& component);

// Keeps a picture for review as <build>/artefacts/<name>.png.
void keepArtefact (const juce::Image& picture, const juce::String& name);
} // namespace dravon::test
