#include "model/audio/AudioFormatHelper.h"

#include "model/audio/CheckedSeekInputStream.h"
#include "model/audio/ChunkSizes.h"
#include "model/audio/ConversionLength.h"
#include "model/audio/ResampledWaveWriter.h"
#include "model/audio/WaveTargetForm.h"
#include "model/store/DurableWrite.h"
#include "model/store/RegularFileInputStream.h"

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

// Byte-for-byte copy. A write the disk refuses is the stream's to tell; here only a source
// that ends before its length (cut short meanwhile) is noticed.
Result copyWhole (InputStream& source, OutputStream& copy)
{
    const auto expected = source.getTotalLength();
    if (! source.setPosition (0) || copy.writeFromInputStream (source, -1) != expected)
        return Result::fail ("the file could not be read whole");
    return Result::ok();
}
} // namespace

std::unique_ptr<AudioFormatReader> AudioFormatHelper::createReaderByExtension (const File& source,
                                                                            const RegularFileInputStream& sourceFile)
{
    for (auto* format : *this)
    {
        if (! format->canHandleFile (source))
            continue;

        auto file = sourceFile.sameFileAgain();

        if (file == nullptr)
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

    // Only a regular file is read: a pipe would wait for a writer, a device might never end.
    // It is opened once; everything below reads what was opened here, whatever the path names
    // meanwhile. Emptying the target first must never destroy the very file we are asked to read.
    RegularFileInputStream sourceFile (source);
    if (! sourceFile.openedOk() || ! form.isValid() || source == target
        || source.getLinkedTarget() == target.getLinkedTarget())
        return false;

    if (const auto reset = resetToEmptyFile (target); reset.failed())
        return noteWriteFailure (reset);

    if (! dravon::audio::metadataChunksFitFile (sourceFile))
        return false;

    auto reader = createReaderByExtension (source, sourceFile);

    if (reader == nullptr)
        return false;

    // Only the format that owns the extension may decode the file, so a file is never taken
    // for something other than what its name says.
    auto* owningFormat = findFormatForFileExtension (source.getFileExtension());

    if (owningFormat == nullptr || owningFormat->getFormatName() != reader->getFormatName())
        return false;

    auto sourceLength = dravon::audio::usableSourceLength (*reader, sourceFile.getTotalLength());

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
        return noteWriteFailure (DurableWrite::replaceThrough (target, [&sourceFile] (OutputStream& copy) { return copyWhole (sourceFile, copy); }));
    }

    const auto outputLength = dravon::audio::resampledLength (sourceLength, reader->sampleRate,
                                                              form.sampleRate);

    if (outputLength <= 0 || ! dravon::audio::fitsPlainWave (outputLength, numChannels, bitsPerSample))
        return false;

    return noteWriteFailure (DurableWrite::replaceThrough (target, [&] (OutputStream& wave)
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
