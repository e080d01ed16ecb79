#pragma once

namespace dravon
{
// Quits the program: what the link still has queued (the rest of a read or a transfer) is dropped
// and nothing more of it goes out, then the message loop is asked to stop and the teardown runs.
// The close button, the system's quit request and the quit signals all come here. Message thread.
//
// Each of them reaches this function as a message of the message thread, so it is handled between
// two of that thread's steps. One such step is the switch to a recognised model, which queues the
// model's connection read and then builds its editor (a few tenths of a second, seconds on a loaded
// machine). On the K5 the switch queues only the version inquiry; its answer, on the MIDI thread,
// chooses the framing and queues the rest of the read. A quit that comes during the build is acted
// on once the build is done, while the link's own threads go on with the read meanwhile (the K5's
// rest of it included, should its answer come then). That read only asks the amp and changes
// nothing on it, so the quit waits rather than break into the build and tear down a half-made
// editor.
void requestQuit();
} // namespace dravon
