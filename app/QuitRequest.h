#pragma once

namespace dravon
{
// Quits the program: what the link still has queued (the rest of a read or a transfer) is dropped
// and nothing more of it goes out, then the message loop is asked to stop and the teardown runs.
// The close button, the system's quit request and the quit signals all come here. Message thread.
void requestQuit();
} // namespace dravon
