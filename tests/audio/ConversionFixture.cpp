/*
 * Prepares each conversion test: without sox the case is skipped, otherwise a fresh per-process
 * folder is made and the helper's basic formats are registered. TearDown removes the folder,
 * makeSource runs sox into it, and convert asks the helper for the default device form.
 */
#include "ConversionFixture.h"

#include "SoxTool.h"

#include <unistd.h>

namespace dravon::audio::test
{
void ConversionFixture::SetUp()
{
    if (! soxExecutable().existsAsFile())
        GTEST_SKIP() << "sox is not installed";

    // CTest runs the cases as parallel processes: the process id keeps their folders apart.
    folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                 .getNonexistentChildFile ("dravon-audio-test-" + juce::String ((int) ::getpid()), {});
    ASSERT_TRUE (folder.createDirectory().wasOk());
    helper.registerBasicFormats();
}

void ConversionFixture::TearDown()
{
    // A case skipped before the folder was set leaves it default, so nothing is deleted.
    if (folder != juce::File())
        folder.deleteRecursively();
}

juce::File ConversionFixture::makeSource (const juce::String& fileName,
                                          const juce::StringArray& soxOutputOptions,
                                          const juce::StringArray& effects,
                                          const juce::String& recording)
{
    const auto target = file (fileName);
    // sox reads options before the output name as output options and words after it as effects,
    // hence this order.
    juce::StringArray arguments { realRecording (recording).getFullPathName() };
    arguments.addArray (soxOutputOptions);
    arguments.add (target.getFullPathName());
    arguments.addArray (effects);
    EXPECT_TRUE (runSox (arguments)) << fileName;
    return target;
}

bool ConversionFixture::convert (const juce::File& source, const juce::File& target)
{
    return helper.convertAudioToWaveFormat (source.getFullPathName(), target.getFullPathName());
}
} // namespace dravon::audio::test
