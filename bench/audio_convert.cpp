// Converting a one-second 44.1 kHz 16-bit stereo WAV file into the device's IR form (48 kHz,
// mono, 24-bit), against sox doing the same conversion as a child process in the same run.
// Goal: ours takes at most 1.0x the time of sox. Prints the ratio after the table.

#include "model/audio/AudioFormatHelper.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>

namespace
{
const juce::File workFolder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getNonexistentChildFile ("dravon-bench-audio", {});
const juce::File source = workFolder.getChildFile ("source.wav");
const juce::File ourTarget = workFolder.getChildFile ("ours");
const juce::File soxTarget = workFolder.getChildFile ("sox.wav");

juce::File findSox()
{
    for (const auto& folder : juce::StringArray::fromTokens (juce::SystemStats::getEnvironmentVariable ("PATH", "/usr/bin"), ":", {}))
        if (juce::File::isAbsolutePath (folder) && juce::File (folder).getChildFile ("sox").existsAsFile())
            return juce::File (folder).getChildFile ("sox");

    return {};
}

bool runSox (const juce::StringArray& arguments)
{
    juce::StringArray command { findSox().getFullPathName() };
    command.addArray (arguments);
    juce::ChildProcess process;
    return process.start (command, 0) && process.waitForProcessToFinish (30000) && process.getExitCode() == 0;
}

// The source is a real recording (sound-theme-freedesktop), cut to one second by sox.
bool makeSource()
{
    const juce::File recording ("/usr/share/sounds/freedesktop/stereo/complete.oga");
    return workFolder.createDirectory().wasOk()
        && runSox ({ recording.getFullPathName(), "-b", "16", "-c", "2", source.getFullPathName(),
                     "rate", "44100", "trim", "0", "44100s" });
}

void ours (benchmark::State& state)
{
    for (auto _ : state)
    {
        juce::AudioFormatHelper helper;
        helper.registerBasicFormats();

        if (! helper.convertAudioToWaveFormat (source.getFullPathName(), ourTarget.getFullPathName()))
            state.SkipWithError ("conversion failed");
    }
}

void sox (benchmark::State& state)
{
    for (auto _ : state)
        if (! runSox ({ source.getFullPathName(), "-b", "24", soxTarget.getFullPathName(), "remix", "1", "rate", "48000" }))
            state.SkipWithError ("sox failed");
}

BENCHMARK (ours)->Name ("convert/ours")->UseRealTime()->MinTime (1.0);
BENCHMARK (sox)->Name ("convert/sox")->UseRealTime()->MinTime (1.0);

// Keeps the wall time per iteration of every run for the ratio.
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);

        for (const auto& run : runs)
            if (run.iterations > 0 && ! run.error_occurred)
                wallSeconds[juce::String (run.benchmark_name()).upToLastOccurrenceOf ("/", false, false)
                                .upToLastOccurrenceOf ("/", false, false)] = run.real_accumulated_time / (double) run.iterations;
    }

    // Keyed by the benchmark's name without its options ("convert/ours").
    std::map<juce::String, double> wallSeconds;
};
} // namespace

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (! findSox().existsAsFile() || ! makeSource())
    {
        std::cerr << "sox is needed to make the source file and to compare with\n";
        workFolder.deleteRecursively();
        return 1;
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);

    const auto o = reporter.wallSeconds.find ("convert/ours");
    const auto s = reporter.wallSeconds.find ("convert/sox");

    if (o != reporter.wallSeconds.end() && s != reporter.wallSeconds.end())
        std::cout << "ours / sox wall time: " << o->second / s->second << "x (goal: at most 1.0x)\n";

    workFolder.deleteRecursively();
    benchmark::Shutdown();
    return 0;
}
