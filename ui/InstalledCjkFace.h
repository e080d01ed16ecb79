#pragma once

#include <juce_graphics/juce_graphics.h>

namespace dravon
{
// A Chinese face installed on this computer, for the characters our cut-down CJK face leaves out:
// names the user gave (an IR file's name, a folder in the file chooser) can hold any of them.
// Tries the Noto Sans CJK collections where Linux distributions install them (the simplified
// Chinese face of the collection), then families the framework finds by itself. The bold role
// takes the medium weight, as our embedded face does, and the bold one where no medium weight is
// installed (Debian installs it apart, in fonts-noto-cjk-extra). Null when no face is installed.
// Loading reads a large file: call it only when such a character is to be drawn.
juce::Typeface::Ptr loadInstalledCjkFace (bool bold);

// The same, looking for the collections in `folders` only.
juce::Typeface::Ptr loadInstalledCjkFace (bool bold, const juce::StringArray& folders);
} // namespace dravon
