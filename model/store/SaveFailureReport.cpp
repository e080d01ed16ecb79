/*
 * Reports a failed save of the program's own files once per run of failures. A set of the kinds
 * that are failing now, guarded by one mutex, decides whether a failure is new, and a success
 * removes its kind again. The installed reporter is copied under the lock and called after the
 * lock is released, so a reporter that saves or installs a reporter does not block on the same
 * mutex. Standard error is used when no reporter is installed.
 */
#include "SaveFailureReport.h"

#include "model/TranslatedText.h"

#include <iostream>
#include <mutex>
#include <set>

namespace SaveFailureReport
{
namespace
{
std::mutex reportLock;
Reporter installedReporter;
std::set<OwnFile> failing;

// Whole sentences, so that each translates as one.
const char* messageOf (OwnFile kind)
{
    switch (kind)
    {
        case OwnFile::settings:        return "The settings could not be saved in %1: %2.";
        case OwnFile::parameterMemory: return "The parameter memory could not be saved in %1: %2.";
        case OwnFile::irCache:         return "The copy of an IR could not be saved in %1: %2.";
    }
    return "%1: %2.";
}
} // namespace

juce::Result note (OwnFile kind, const juce::File& file, const juce::Result& saved)
{
    Reporter reporter;
    {
        const std::lock_guard<std::mutex> sl (reportLock);
        if (saved.wasOk())
        {
            failing.erase (kind);
            return saved;
        }
        // insert gives false when this kind has already failed since its last success, so this
        // failure stays silent.
        if (! failing.insert (kind).second)
            return saved;
        reporter = installedReporter;
    }

    const auto title = juce::translate ("Save the editor's data.");
    const auto message = dravon::translatedText (messageOf (kind), { file.getFullPathName(), saved.getErrorMessage() });
    if (reporter != nullptr)
        reporter (title, message);
    else
        writeToStandardError (title, message);
    return saved;
}

void writeToStandardError (const juce::String& title, const juce::String& message)
{
    std::cerr << title << " " << message << std::endl;
}

void setReporter (Reporter reporter)
{
    const std::lock_guard<std::mutex> sl (reportLock);
    installedReporter = std::move (reporter);
}
} // namespace SaveFailureReport
