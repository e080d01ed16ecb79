/*
 * Wraps a source stream and keeps its own position, clamped to 0..length, so that isExhausted()
 * follows every outcome. A read that brings no bytes moves the position to the end, and so does a
 * seek the range check or the source rejects.
 */
#include "model/audio/CheckedSeekInputStream.h"

namespace dravon::audio
{
CheckedSeekInputStream::CheckedSeekInputStream (std::unique_ptr<juce::InputStream> sourceToUse)
    : source (std::move (sourceToUse)),
      length (juce::jmax ((juce::int64) 0, source->getTotalLength())),
      position (juce::jlimit ((juce::int64) 0, length, source->getPosition()))
{
}

int CheckedSeekInputStream::read (void* destination, int maxBytes)
{
    if (maxBytes <= 0 || isExhausted())
        return 0;

    // The read never asks past the stated length. The difference is positive here, since the
    // stream is not exhausted.
    const auto wanted = (int) juce::jmin ((juce::int64) maxBytes, length - position);
    const auto got = source->read (destination, wanted);

    // A file that ends before its stated length (or fails to read) ends here too.
    if (got <= 0)
    {
        position = length;
        return 0;
    }

    position += got;
    return got;
}

bool CheckedSeekInputStream::setPosition (juce::int64 newPosition)
{
    // A failed seek leaves the source's own position unknown, so this stream reports itself as
    // finished.
    if (newPosition < 0 || newPosition > length || ! source->setPosition (newPosition))
    {
        position = length;
        return false;
    }

    position = newPosition;
    return true;
}
} // namespace dravon::audio
