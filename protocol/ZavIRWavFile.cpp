#include "protocol/ZavIRWavFile.h"

#include "protocol/ZavProtocolSupport.h"

#include "model/store/LocalFiles.h"
#include "model/TranslatedText.h"

#include <cmath>
#include <limits>

namespace dravon::protocol
{
int32_t irSampleToInt32 (float sample) noexcept
{
    if (std::isnan (sample))
        return 0;

    // Converting an out-of-range float to an integer is undefined, so clamp in double first.
    const double scaled = std::trunc ((double) sample * 8388608.0);
    if (scaled >= (double) std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (scaled <= (double) std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return (int32_t) scaled;
}

juce::MemoryBlock makeIRWavImage (const float* samples)
{
    juce::MemoryBlock image ((size_t) irWavFileBytes, true);
    auto* p = static_cast<uint8_t*> (image.getData());

    auto putTag = [] (uint8_t* at, const char* tag) { std::memcpy (at, tag, 4); };
    putTag (p + 0, "RIFF");
    writeU32 (p + 4, 8228);
    putTag (p + 8, "WAVE");
    putTag (p + 12, "fmt ");
    writeU32 (p + 16, 16);
    writeU16 (p + 20, 1);     // integer PCM
    writeU16 (p + 22, 1);     // one channel
    writeU32 (p + 24, 48000); // sample rate
    writeU32 (p + 28, 192000);
    writeU16 (p + 32, 4);
    writeU16 (p + 34, 32);
    putTag (p + 36, "data");
    writeU32 (p + 40, 8192);

    for (int k = irSamplesPerSlot - 1, i = 0; k >= 0; --k, ++i)
        writeU32 (p + irWavHeaderBytes + i * 4, (uint32_t) irSampleToInt32 (samples != nullptr ? samples[k] : 0.0f));

    return image;
}

juce::String makeIRWavFileName (const juce::String& displayName)
{
    // createLegalFileName drops path separators and other reserved characters.
    auto name = juce::File::createLegalFileName (displayName.removeCharacters ("/\\"))
                    .replaceCharacters ("\r\n\t", "   ")
                    .trim();

    // A name of dots only would address the folder itself or its parent.
    if (name.containsOnly ("."))
        name.clear();
    if (name.isEmpty())
        name = "IR";

    return name + ".wav";
}

bool writeIRWavFile (const juce::File& target, const float* samples)
{
    const auto image = makeIRWavImage (samples);
    const auto written = LocalFiles::replaceFileContent (target, image.getData(), image.getSize());
    if (written.wasOk())
        return true;

    // What the system said (a full disk, say) follows the file's name.
    reportRefusal ("Save As IR File",
                   dravon::translatedText ("The IR file could not be written: %1. Check that the folder exists and may be written to.",
                                           { target.getFullPathName() + " (" + written.getErrorMessage() + ")" }));
    return false;
}
} // namespace dravon::protocol
