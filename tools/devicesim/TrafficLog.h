#pragma once

#include "SimBytes.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <mutex>

// The log of every message crossing the virtual cable: one line per message, "-> " for editor to
// amp and "<- " for amp to editor, then the bytes in upper-case hex ("-> F0 43 58 00 F7").
namespace dravon::sim
{
enum class TrafficDirection
{
    toAmp,
    toEditor
};

std::string formatTrafficLine (TrafficDirection direction, const Bytes& message);

class TrafficLog
{
public:
    // Appends to `file` (created when missing). isOpen() tells whether it could be opened.
    explicit TrafficLog (const juce::File& file);

    bool isOpen() const noexcept { return stream != nullptr; }

    // Thread-safe; each line is flushed at once so that an outside check sees it while we run.
    void append (TrafficDirection direction, const Bytes& message);

private:
    std::mutex lock;
    std::unique_ptr<juce::FileOutputStream> stream;
};
} // namespace dravon::sim
