#include "model/audio/AudioFormatHelper.h"

#include "model/audio/CheckedSeekInputStream.h"
#include "model/audio/ChunkSizes.h"
#include "model/audio/ConversionLength.h"
#include "model/audio/ResampledWaveWriter.h"
#include "model/audio/WaveTargetForm.h"
#include "model/store/DurableWrite.h"
#include "model/store/LocalFiles.h"

#include <cerrno>
#include <system_error>

namespace juce
{
namespace
{
// Empties the target so that a failed conversion can never leave a previous import's audio
// behind for the caller to pick up. Fails when the target cannot be made an empty file.
Result resetToEmptyFile (const File& target)
{
    if (target.isDirectory())
        return Result::fail ("a folder of that name is in the way");

    if (! target.deleteFile())
        return Result::fail ("the old file could not be removed: " + String (std::generic_category().message (errno)));

    return target.create();
}

// Byte-for-byte copy that also notices a write failing only when the last buffer is flushed,
// and one the disk took only part of without an error (a disk filling up): the length tells.
Result copyWhole (const File& source, const File& copy)
{
    FileInputStream in (source);
    if (! in.openedOk())
        return in.getStatus();

    FileOutputStream out (copy);
    if (! out.openedOk())
        return out.getStatus();

    const auto expected = in.getTotalLength();
    const auto copied = out.writeFromInputStream (in, -1);
    out.flush();

    if (out.getStatus().failed())
        return out.getStatus();
    if (copied != expected || copy.getSize() != expected)
        return Result::fail ("the disk took only part of the data");
    return Result::ok();
}
} // namespace

std::unique_ptr<AudioFormatReader> AudioFormatHelper::createReaderByExtension (const File& source)
{
    for (auto* format : *this)
    {
        if (! format->canHandleFile (source))
            continue;

        auto file = std::make_unique<FileInputStream> (source);

        if (! file->openedOk())
            continue;

        auto stream = std::make_unique<dravon::audio::CheckedSeekInputStream> (std::move (file));

        // On failure the format deletes the stream itself.
        if (auto* reader = format->createReaderFor (stream.release(), true))
            return std::unique_ptr<AudioFormatReader> (reader);
    }

    return {};
}

bool AudioFormatHelper::convertAudioToWaveFormat (String inPath, String outPath,
                                                  float sampleRate, int numChannels,
                                                  int bitsPerSample, int64 maxOutputFrames)
{
    const File source (inPath);
    const File target (outPath);
    const dravon::audio::WaveTargetForm form { sampleRate, numChannels, bitsPerSample };
    writeFailure = {};

    // Only a regular file is opened: a pipe would wait for a writer, a device might never end.
    // Emptying the target first must never destroy the very file we are asked to read.
    if (! LocalFiles::isRegularFile (source) || ! form.isValid() || source == target
        || source.getLinkedTarget() == target.getLinkedTarget())
        return false;

    if (const auto reset = resetToEmptyFile (target); reset.failed())
        return noteWriteFailure (reset);

    if (! dravon::audio::metadataChunksFitFile (source))
        return false;

    auto reader = createReaderByExtension (source);

    if (reader == nullptr)
        return false;

    // Only the format that owns the extension may decode the file, so a file is never taken
    // for something other than what its name says.
    auto* owningFormat = findFormatForFileExtension (source.getFileExtension());

    if (owningFormat == nullptr || owningFormat->getFormatName() != reader->getFormatName())
        return false;

    auto sourceLength = dravon::audio::usableSourceLength (*reader, source.getSize());

    if (sourceLength <= 0)
        return false;

    const bool limited = maxOutputFrames >= 0;
    if (limited)
        sourceLength = jmin (sourceLength, dravon::audio::sourceFramesFor (maxOutputFrames, reader->sampleRate,
                                                                           form.sampleRate));

    reader->lengthInSamples = sourceLength;

    // A file already in the target form is copied whole only when all of it is wanted.
    if (form.isMetBy (*reader) && (! limited || sourceLength <= maxOutputFrames))
    {
        reader.reset();
        return noteWriteFailure (DurableWrite::replaceWith (target, [&source] (const File& copy) { return copyWhole (source, copy); }));
    }

    const auto outputLength = dravon::audio::resampledLength (sourceLength, reader->sampleRate,
                                                              form.sampleRate);

    if (outputLength <= 0 || ! dravon::audio::fitsPlainWave (outputLength, numChannels, bitsPerSample))
        return false;

    return noteWriteFailure (DurableWrite::replaceWith (target, [&] (const File& wave)
    {
        return dravon::audio::writeResampledWave (std::move (reader), sourceLength, form, wave, maxOutputFrames);
    }));
}

bool AudioFormatHelper::noteWriteFailure (const Result& written)
{
    writeFailure = written.getErrorMessage();
    return written.wasOk();
}
} // namespace juce
