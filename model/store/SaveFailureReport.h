#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// How a failed save of the program's own files reaches the user: the settings, the parameter
// memory and the IR cache are saved without being asked for, so their callers have no one to
// tell. (Exports report their own failures, to the user who asked for them.)
namespace SaveFailureReport
{
enum class OwnFile
{
    settings,
    parameterMemory,
    irCache
};

// Passes `saved` on. A failure is told once; the same kind is told again only after one of its
// saves has succeeded, so that a full disk gives one message rather than one per file.
juce::Result note (OwnFile kind, const juce::File& file, const juce::Result& saved);

// Set by the program at start (a warning box). Without one the text goes to standard error.
// Called on the thread that saved, which may be the MIDI input thread.
using Reporter = std::function<void (const juce::String& title, const juce::String& message)>;
void setReporter (Reporter reporter);

// The report without a reporter.
void writeToStandardError (const juce::String& title, const juce::String& message);
} // namespace SaveFailureReport
