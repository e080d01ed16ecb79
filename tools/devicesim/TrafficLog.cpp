/*
 * Appends each message as one text line to a file: a direction marker, then hex. If the file could
 * not be opened, the stream stays null and every append does nothing.
 */
#include "TrafficLog.h"

namespace dravon::sim
{
std::string formatTrafficLine (TrafficDirection direction, const Bytes& message)
{
    return (direction == TrafficDirection::toAmp ? "-> " : "<- ") + toHex (message);
}

TrafficLog::TrafficLog (const juce::File& file)
{
    // FileOutputStream appends to an existing file.
    auto s = std::make_unique<juce::FileOutputStream> (file);
    if (s->openedOk())
        stream = std::move (s);
}

void TrafficLog::append (TrafficDirection direction, const Bytes& message)
{
    const std::lock_guard<std::mutex> guard (lock);
    if (stream == nullptr)
        return;
    const auto line = formatTrafficLine (direction, message) + "\n";
    // The lock keeps lines from different threads whole, and the flush after each line makes it
    // visible at once.
    stream->write (line.data(), line.size());
    stream->flush();
}
} // namespace dravon::sim
