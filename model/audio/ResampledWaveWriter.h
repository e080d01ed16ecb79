#pragma once

#include "model/audio/WaveTargetForm.h"

#include <memory>

namespace dravon::audio
{
// Streams a source through the resampler into a WAV file of the target form, written to `out`
// from its start: one block of output at a time, whatever the source's length. Only the source's
// first channels reach the file (the first one for a mono target); further channels are dropped,
// not mixed. `outputLimit` >= 0 stops the file after that many frames.
// Fails when a write failed (what the system said is the stream's to tell).
juce::Result writeResampledWave (std::unique_ptr<juce::AudioFormatReader> reader,
                                 juce::int64 sourceLength,
                                 const WaveTargetForm& form,
                                 juce::OutputStream& out,
                                 juce::int64 outputLimit = -1);
} // namespace dravon::audio
