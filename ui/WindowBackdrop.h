#pragma once

#include <juce_graphics/juce_graphics.h>

namespace dravon
{
// The colour the main window fills behind the editor. An editor background that lets some of it
// show through is composed over it once, so that a repaint copies opaque pixels.
inline const juce::Colour windowBackdrop { 0xFF1F2932 };
} // namespace dravon
