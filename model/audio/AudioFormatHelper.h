#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

class RegularFileInputStream;

namespace juce
{
// The audio format manager used by the IR import, with the one operation that brings a chosen
// audio file into the form the device takes. Register the formats (registerBasicFormats)
// before converting.
class AudioFormatHelper : public AudioFormatManager
{
public:
    // Writes the audio file at inPath to outPath as an integer-PCM WAV file of the given rate,
    // channel count and bit depth (the device's form by default: 48 kHz, mono, 24-bit). A WAV
    // source that already has that form is copied unchanged; any other is resampled, keeping
    // its first channel(s).
    //
    // A source that is missing or not a regular file (a folder, a pipe, a device) is never read
    // (nor waited for) and leaves outPath untouched. Otherwise outPath is emptied first and keeps
    // nothing unless the conversion succeeds: when the format registered first for the source's
    // extension cannot read it, when the file has no samples or absurd parameters, or when a
    // write fails. The finished file is moved into place whole. Returns true when outPath holds
    // the converted (or copied) file.
    //
    // A `maxOutputFrames` of 0 or more converts only the start of the source: at most that many
    // output frames, decoded from no more source frames than they and the resampler's filter
    // need, whatever length a (compressed) file's header claims.
    bool convertAudioToWaveFormat (String inPath, String outPath,
                                   float sampleRate = 48000.0f, int numChannels = 1,
                                   int bitsPerSample = 24, int64 maxOutputFrames = -1);

    // When the last conversion failed because its file could not be written (a full disk, say):
    // what went wrong, in the system's words. Empty after a success and after a source that
    // could not be read.
    const String& getWriteFailure() const noexcept { return writeFailure; }

private:
    std::unique_ptr<AudioFormatReader> createReaderByExtension (const File& source, const RegularFileInputStream& sourceFile);
    bool noteWriteFailure (const Result& written); // keeps the reason; true when it was written

    String writeFailure;
};
} // namespace juce
