#pragma once

namespace dravon::test
{
// Readies the process for a case that builds the real document window: English texts, the
// program's look, the X display opened, and a quiet X error handler (a standalone program gets
// the framework's forgiving handler; a test program would get Xlib's default one, which ends it
// on a harmless error). False when there is no display: CTest runs *WindowTest* cases under a
// private Xvfb (tests/support/with-display.sh), so a case without one is a failure.
bool openWindowTestDisplay();

// Gives the document window a test is about to build its own link, polling for ports every 5 ms
// from the start, so that an amp already plugged into the virtual cable is found at once.
void makeFastPollingLink();
} // namespace dravon::test
