#pragma once

#include <juce_graphics/juce_graphics.h>

namespace dravon
{
// A Chinese face installed on this computer, for the characters our cut-down CJK face leaves out:
// names the user gave (an IR file's name, a folder in the file chooser) can hold any of them.
// Tries the Noto Sans CJK collections where Linux distributions install them (the simplified
// Chinese face of the collection), then families the framework finds by itself. Null when none
// is installed. Loading reads a large file: call it only when such a character is to be drawn.
juce::Typeface::Ptr loadInstalledCjkFace (bool bold);
} // namespace dravon
