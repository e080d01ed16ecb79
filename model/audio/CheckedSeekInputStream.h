#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace dravon::audio
{
// The file stream the import's readers decode from. A read that brings no bytes always comes
// with isExhausted(), and a position outside the file leaves the stream at its end.
//
// JUCE's FLAC reader narrows the decoder's 64-bit seek offsets to int, and a file stream whose
// seek fails keeps a position of -1 that never counts as exhausted. A damaged seek table can ask
// for an offset past 2 GB: the stream then hands the decoder no bytes while saying more are to
// come, and the decoder asks again for ever.
class CheckedSeekInputStream final : public juce::InputStream
{
public:
    explicit CheckedSeekInputStream (std::unique_ptr<juce::InputStream> source);

    juce::int64 getTotalLength() override { return length; }
    bool isExhausted() override { return position >= length; }
    juce::int64 getPosition() override { return position; }
    int read (void* destination, int maxBytes) override;
    bool setPosition (juce::int64 newPosition) override;

private:
    std::unique_ptr<juce::InputStream> source;
    juce::int64 length;
    juce::int64 position;
};
} // namespace dravon::audio
