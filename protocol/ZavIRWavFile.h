#pragma once

#include "protocol/ZavSysExCodec.h"

// The IR export file: 44-byte integer-PCM header (48000 Hz, one channel, 32 bits) and the 2048
// samples from the last to the first (device order is reversed time), each scaled by 2^23.
namespace dravon::protocol
{
constexpr int irWavHeaderBytes = 44;
constexpr int irWavFileBytes = irWavHeaderBytes + irSamplesPerSlot * 4;

// One sample as written: sample x 2^23 truncated toward zero, clamped to the 32-bit range; NaN is 0.
int32_t irSampleToInt32 (float sample) noexcept;

// The whole file image for 2048 samples in device order.
juce::MemoryBlock makeIRWavImage (const float* samples);

// A file name made from the device's IR display name that is always a plain name inside a folder:
// no separators, no "." or "..", never empty, ending in ".wav".
juce::String makeIRWavFileName (const juce::String& displayName);

// Writes the image (through a temporary file, so a failed write leaves the old file whole). On
// failure the user is told which file could not be written and false is returned.
bool writeIRWavFile (const juce::File& target, const float* samples);
} // namespace dravon::protocol
