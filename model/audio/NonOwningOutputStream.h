#pragma once

#include <juce_core/juce_core.h>

namespace dravon::audio
{
// Lets an audio writer (which deletes the stream it is given) write into a stream we keep, so
// that after the writer has finished its header we can still flush the file and see whether
// every write reached the disk. `end` follows the furthest byte written, which is how long the
// file must be once everything is on the disk.
class NonOwningOutputStream final : public juce::OutputStream
{
public:
    NonOwningOutputStream (juce::OutputStream& targetStream, juce::int64& endOfWrites)
        : target (targetStream), end (endOfWrites) {}

    void flush() override { target.flush(); }
    bool setPosition (juce::int64 position) override { return target.setPosition (position); }
    juce::int64 getPosition() override { return target.getPosition(); }
    bool write (const void* data, size_t numBytes) override
    {
        const bool ok = target.write (data, numBytes);
        end = juce::jmax (end, target.getPosition());
        return ok;
    }

private:
    juce::OutputStream& target;
    juce::int64& end;
};
} // namespace dravon::audio
