#pragma once

#include <juce_core/juce_core.h>

namespace dravon::audio
{
// Lets an audio writer (which deletes the stream it is given) write into a stream we keep, so
// that after the writer has finished its header we can still learn whether every write reached
// the disk.
class NonOwningOutputStream final : public juce::OutputStream
{
public:
    explicit NonOwningOutputStream (juce::OutputStream& targetStream) : target (targetStream) {}

    void flush() override { target.flush(); }
    bool setPosition (juce::int64 position) override { return target.setPosition (position); }
    juce::int64 getPosition() override { return target.getPosition(); }
    bool write (const void* data, size_t numBytes) override { return target.write (data, numBytes); }

private:
    juce::OutputStream& target;
};
} // namespace dravon::audio
