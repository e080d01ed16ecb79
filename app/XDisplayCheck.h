#pragma once

#include <juce_core/juce_core.h>

namespace dravon
{
// Why the program cannot show a window: the framework found no X display to open (DISPLAY is
// not set, or names a display without a server, or one that refuses us). One line naming the
// display; empty when the display is open. Message thread, before the first window is made.
// A server that refuses us gives its reason ("Authorization required, ..."), which Xlib prints
// itself, before this line: once for each of the framework's two tries to open the display.
juce::String xDisplayProblem();
} // namespace dravon
