/*
 * Finds the sox tool on the search path and runs it as a child process, and resolves recording
 * names in a fixed system sound folder. runSox looks the executable up again on each call. When no
 * sox is found, soxExecutable returns a default File, so starting the process and runSox both
 * fail.
 */
#include "SoxTool.h"

#include <iostream>

namespace dravon::audio::test
{
juce::File soxExecutable()
{
    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", "/usr/bin:/bin");

    // Folders are tried in PATH order, and the first one holding a regular file named sox wins.
    // Relative entries are skipped because juce::File expects an absolute path.
    for (const auto& folder : juce::StringArray::fromTokens (path, ":", {}))
    {
        if (! juce::File::isAbsolutePath (folder))
            continue;

        const auto candidate = juce::File (folder).getChildFile ("sox");

        if (candidate.existsAsFile())
            return candidate;
    }

    return {};
}

bool runSox (const juce::StringArray& arguments)
{
    juce::StringArray command { soxExecutable().getFullPathName() };
    command.addArray (arguments);

    juce::ChildProcess process;

    if (! process.start (command, juce::ChildProcess::wantStdErr))
        return false;

    // Only stderr is captured, and it is read to the end before the 30 s wait. A timeout or a
    // non-zero exit prints the arguments together with sox's own messages.
    const auto messages = process.readAllProcessOutput();

    if (process.waitForProcessToFinish (30000) && process.getExitCode() == 0)
        return true;

    std::cerr << "sox " << arguments.joinIntoString (" ") << " failed: " << messages << "\n";
    return false;
}

juce::File realRecording (const juce::String& name)
{
    return juce::File ("/usr/share/sounds/freedesktop/stereo").getChildFile (name);
}
} // namespace dravon::audio::test
