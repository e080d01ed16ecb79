#pragma once

#include <juce_core/juce_core.h>

namespace dravon::audio::test
{
// The sox command-line tool, which the tests use as an independent reference: it makes the
// source files of the cases from real recordings and resamples them for comparison.
juce::File soxExecutable();

// Runs sox with the given arguments; true when it exits with 0.
bool runSox (const juce::StringArray& arguments);

// A real recording shipped by the sound-theme-freedesktop package (installed by scripts/setup).
juce::File realRecording (const juce::String& name);
} // namespace dravon::audio::test
