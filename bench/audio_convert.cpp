// Converting 30 s of a 44.1 kHz 16-bit stereo WAV file into the device's IR form (48 kHz, mono,
// 24-bit), against sox doing the same conversion as a child process in the same run. CPU time
// against CPU time: sox's start-up (the same command on a 100-sample file) is measured too and
// subtracted, so that what is compared is the conversion itself. Goal: ours at most 1.0x sox's.
// Every iteration runs all three once; the counters are medians over the iterations.

#include "model/audio/AudioFormatHelper.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{
const juce::File workFolder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getNonexistentChildFile ("dravon-bench-audio", {});
const juce::File source = workFolder.getChildFile ("source.wav");
const juce::File tinySource = workFolder.getChildFile ("tiny.wav");
const juce::File ourTarget = workFolder.getChildFile ("ours.wav");
const juce::File soxTarget = workFolder.getChildFile ("sox.wav");
constexpr int sourceSeconds = 30;

juce::File findSox()
{
    for (const auto& folder : juce::StringArray::fromTokens (juce::SystemStats::getEnvironmentVariable ("PATH", "/usr/bin"), ":", {}))
        if (juce::File::isAbsolutePath (folder) && juce::File (folder).getChildFile ("sox").existsAsFile())
            return juce::File (folder).getChildFile ("sox");

    return {};
}

// Runs sox to its end; the CPU seconds it used (user and system), or -1 when it failed.
double runSox (const juce::StringArray& arguments)
{
    std::vector<std::string> words { findSox().getFullPathName().toStdString(), "-V1" };
    for (const auto& a : arguments)
        words.push_back (a.toStdString());
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back (w.data());
    argv.push_back (nullptr);

    pid_t pid = 0;
    if (posix_spawn (&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1.0;

    int status = 0;
    rusage usage {};
    if (wait4 (pid, &status, 0, &usage) != pid || ! WIFEXITED (status) || WEXITSTATUS (status) != 0)
        return -1.0;

    return (double) usage.ru_utime.tv_sec + (double) usage.ru_utime.tv_usec / 1e6
         + (double) usage.ru_stime.tv_sec + (double) usage.ru_stime.tv_usec / 1e6;
}

double convertWithSox (const juce::File& from)
{
    return runSox ({ from.getFullPathName(), "-b", "24", soxTarget.getFullPathName(), "remix", "1", "rate", "48000" });
}

double processCpuSeconds()
{
    timespec t {};
    clock_gettime (CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double) t.tv_sec + (double) t.tv_nsec / 1e9;
}

// The source is a real recording (sound-theme-freedesktop), repeated and cut to 30 s by sox.
bool makeSources()
{
    const juce::File recording ("/usr/share/sounds/freedesktop/stereo/complete.oga");
    const auto frames = juce::String (44100 * sourceSeconds) + "s";
    return workFolder.createDirectory().wasOk()
        && runSox ({ recording.getFullPathName(), "-b", "16", "-c", "2", source.getFullPathName(),
                     "rate", "44100", "repeat", "40", "trim", "0", frames }) >= 0.0
        && runSox ({ source.getFullPathName(), tinySource.getFullPathName(), "trim", "0", "100s" }) >= 0.0;
}

double median (std::vector<double> values)
{
    std::nth_element (values.begin(), values.begin() + (long) values.size() / 2, values.end());
    return values[values.size() / 2];
}

void BM_ConvertAgainstSox (benchmark::State& state)
{
    std::vector<double> ours, sox, soxStartup;
    for (auto _ : state)
    {
        const auto before = processCpuSeconds();
        juce::AudioFormatHelper helper;
        helper.registerBasicFormats();
        if (! helper.convertAudioToWaveFormat (source.getFullPathName(), ourTarget.getFullPathName()))
        {
            state.SkipWithError ("conversion failed");
            break;
        }
        ours.push_back (processCpuSeconds() - before);

        sox.push_back (convertWithSox (source));
        soxStartup.push_back (convertWithSox (tinySource));
        if (sox.back() < 0.0 || soxStartup.back() < 0.0)
        {
            state.SkipWithError ("sox failed");
            break;
        }
    }
    if (ours.empty() || sox.size() != ours.size())
        return;

    const double o = 1000.0 * median (ours), s = 1000.0 * median (sox), start = 1000.0 * median (soxStartup);
    state.counters["ours_cpu_ms"] = o;
    state.counters["sox_cpu_ms"] = s;
    state.counters["sox_startup_cpu_ms"] = start;
    state.counters["sox_conversion_cpu_ms"] = s - start;
    state.counters["ours_per_audio_second_ms"] = o / sourceSeconds;
    state.counters["sox_per_audio_second_ms"] = (s - start) / sourceSeconds;
}
BENCHMARK (BM_ConvertAgainstSox)->Name ("convert/30s_ours_vs_sox")->Iterations (9)->UseRealTime()->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (! findSox().existsAsFile() || ! makeSources())
    {
        std::cerr << "sox is needed to make the source file and to compare with\n";
        workFolder.deleteRecursively();
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    workFolder.deleteRecursively();
    benchmark::Shutdown();
    return 0;
}
