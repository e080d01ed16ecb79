#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace dravon::audio
{
// Frames of the source that a conversion may use: the reader's length, cut to what an
// uncompressed file can actually hold (a header may claim more than was ever written, and the
// reader would make up silence for the rest). -1 when the reader's channel count, sample rate,
// sample width or length make no sense; 0 when it has no samples.
juce::int64 usableSourceLength (const juce::AudioFormatReader& reader, juce::int64 fileSize);

// Frames of the resampled output: the source length scaled by target rate / source rate,
// truncated. Exact for whole-number rates (44100 frames at 44.1 kHz give 48000 at 48 kHz).
juce::int64 resampledLength (juce::int64 sourceLength, double sourceRate, double targetRate);

// Source frames that produce the first `outputFrames` frames of the resampled output exactly:
// the frames those outputs fall on plus the resampler's filter span after the last one.
juce::int64 sourceFramesFor (juce::int64 outputFrames, double sourceRate, double targetRate);

// Largest output a plain WAV file can carry: its data chunk size is a 32-bit field.
bool fitsPlainWave (juce::int64 frames, int numChannels, int bitsPerSample);
} // namespace dravon::audio
