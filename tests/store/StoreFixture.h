#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

// Points the user's application-data folder at a fresh temporary folder for the whole test
// program (XDG_CONFIG_HOME is read at every lookup) and empties it before each test.
class StoreFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static juce::File dataFolder();
    static juce::File fileIn (const juce::String& relativePath) { return dataFolder().getChildFile (relativePath); }
    static void writeBytes (const juce::File& file, const juce::MemoryBlock& bytes);
    static juce::MemoryBlock readBytes (const juce::File& file);
};
