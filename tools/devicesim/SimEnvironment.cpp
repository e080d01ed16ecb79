/*
 * Turns environment variables into a running simulated amp. startFromEnvironment reads
 * DRAVON_SIMULATE and the optional log, script and reply-delay variables. It reports each bad
 * value on the error stream and falls back to a default for it, then builds one SimulatedAmp on
 * the chosen virtual cable. The amp lives in a single function-local slot that environmentAmp
 * reads and stopFromEnvironment empties. Starting again replaces whatever amp that slot holds.
 */
#include "SimEnvironment.h"

#include "model/store/LocalFiles.h"

#include <iostream>

namespace dravon::sim
{
namespace
{
// A function-local static, so the amp outlives every call and is destroyed by stopFromEnvironment
// or at program exit.
std::unique_ptr<SimulatedAmp>& runningAmp()
{
    static std::unique_ptr<SimulatedAmp> amp;
    return amp;
}

juce::File fileFromVariable (const juce::String& path)
{
    // A relative path is taken from the current working directory.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

// Reads and parses the script file; problems go to `errors`, the good lines are kept.
std::vector<ScriptStep> loadScript (const juce::String& path, std::ostream& errors)
{
    juce::MemoryBlock text;
    if (! LocalFiles::readWhole (fileFromVariable (path), text))
    {
        errors << "DRAVON_SIMULATE_SCRIPT: cannot read \"" << path << "\"; the amp plays no script.\n";
        // An empty step list: the amp still starts, only without a script.
        return {};
    }
    auto parsed = parseScript (text.toString().toStdString());
    for (const auto& e : parsed.errors)
        errors << "DRAVON_SIMULATE_SCRIPT: " << e << " (skipped)\n";
    return std::move (parsed.steps);
}

// The reply delay in milliseconds; 0 when unset or not a whole number in range (reported).
int replyDelayFrom (const juce::String& text, std::ostream& errors)
{
    if (text.isEmpty())
        return 0;
    const auto value = text.getIntValue();
    // Examples: "250" gives 250; "-5" and "2.5" fail the digit test, "123456" fails the length
    // test and "20000" fails the range test.
    if (! text.containsOnly ("0123456789") || text.length() > 5 || value > longestReplyDelayMs)
    {
        errors << "DRAVON_SIMULATE_REPLY_DELAY: \"" << text << "\" is not a number of milliseconds"
               << " from 0 to " << longestReplyDelayMs << "; the amp answers at once.\n";
        return 0;
    }
    return value;
}
} // namespace

bool startFromEnvironment()
{
    EnvironmentSource source;
    source.variable = [] (const char* name) { return juce::SystemStats::getEnvironmentVariable (name, {}); };
    source.cable = [] () -> dravon::VirtualCable& { return dravon::MidiPorts::useVirtualCable(); };
    return startFromEnvironment (source);
}

bool startFromEnvironment (const EnvironmentSource& source)
{
    auto& errors = source.errors != nullptr ? *source.errors : std::cerr;
    // Trimmed and upper-cased because findModel compares case-sensitively, so "k5_v1" finds K5_V1;
    // an unset or blank variable means no simulation and no message.
    const auto code = source.variable ("DRAVON_SIMULATE").trim().toUpperCase();
    if (code.isEmpty())
        return false;

    const auto* model = findModel (code.toStdString());
    if (model == nullptr)
    {
        errors << "DRAVON_SIMULATE: \"" << code << "\" is not a model code (R6, R9, J4, J7, K1, K3, K5,"
               << " K5_V1); starting without the simulated amplifier.\n";
        return false;
    }

    SimOptions options;
    options.recordTraffic = false; // the log file is the record here
    const auto logPath = source.variable ("DRAVON_SIMULATE_LOG").trim();
    if (logPath.isNotEmpty())
    {
        options.logFile = fileFromVariable (logPath);
        // A temporary TrafficLog is built only to ask isOpen(); on failure the path is cleared so
        // the amp gets no log file.
        if (! TrafficLog (options.logFile).isOpen())
        {
            errors << "DRAVON_SIMULATE_LOG: cannot write \"" << logPath << "\"; nothing is logged.\n";
            options.logFile = juce::File();
        }
    }
    const auto scriptPath = source.variable ("DRAVON_SIMULATE_SCRIPT").trim();
    if (scriptPath.isNotEmpty())
        options.script = loadScript (scriptPath, errors);
    options.replyDelayMs = replyDelayFrom (source.variable ("DRAVON_SIMULATE_REPLY_DELAY").trim(), errors);

    auto& amp = runningAmp();
    // The previous amp, if any, is deleted before the new one is constructed, so the two never
    // exist together.
    amp.reset();
    amp = std::make_unique<SimulatedAmp> (source.cable(), model->code, std::move (options));
    return true;
}

SimulatedAmp* environmentAmp()
{
    return runningAmp().get();
}

void stopFromEnvironment()
{
    runningAmp().reset();
}
} // namespace dravon::sim
