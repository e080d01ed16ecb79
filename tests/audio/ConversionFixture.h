#pragma once

#include "model/audio/AudioFormatHelper.h"

#include <gtest/gtest.h>

namespace dravon::audio::test
{
// A temporary folder, a converter with the basic formats registered as the editors register
// them, and sox to make source files from real recordings.
class ConversionFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs sox on a real recording: `soxOutputOptions` before the output file name, `effects`
    // after it. Fails the test when sox fails.
    juce::File makeSource (const juce::String& fileName,
                           const juce::StringArray& soxOutputOptions,
                           const juce::StringArray& effects = {},
                           const juce::String& recording = "complete.oga");

    // Converts into the device's form.
    bool convert (const juce::File& source, const juce::File& target);

    juce::File file (const juce::String& name) const { return folder.getChildFile (name); }

    juce::File folder;
    juce::AudioFormatHelper helper;
};
} // namespace dravon::audio::test
