#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class ZavProtocolEngine;

namespace dravon
{
// What the program asks of a file dialog.
struct FileChooserRequest
{
    juce::String title;           // the same words in every interface language
    juce::File initialLocation;   // folder or proposed file; empty: see FileChooserSeam::startLocation
    juce::String patterns;        // e.g. "*.wav"; also names the kind of file for the folder memory
    int flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
    // Opens at initialLocation even when this kind of file was last chosen elsewhere (the IR
    // export proposes the desktop every time).
    bool keepsInitialLocation = false;

    bool isSave() const noexcept { return (flags & juce::FileBrowserComponent::saveMode) != 0; }
};

// Called once on the message thread with the chosen file, or with juce::File() when cancelled.
using FileChooserDone = std::function<void (const juce::File& chosen)>;

// Every file dialog of the editors goes through here. There are no modal loops in this build and
// no native chooser on Linux, so the dialog is JUCE's own, shown asynchronously. Tests install an
// override that answers with a path (or cancels) instead of showing anything.
class FileChooserSeam
{
public:
    using Handler = std::function<void (const FileChooserRequest&, FileChooserDone)>;

    // Shows the dialog (or asks the override) and returns at once; `done` runs later.
    // The request reaches the dialog with its start location resolved (startLocation).
    static void launch (const FileChooserRequest& request, FileChooserDone done);

    // Asks for a preset file to import, starting in the folder the last file was chosen in.
    // `open` runs with the chosen file only when one was chosen and `owner` still exists.
    static void choosePresetFileToImport (juce::Component& owner, const juce::String& patterns,
                                          std::function<void (const juce::File&)> open);

    // Where a dialog opens: the folder last chosen in for the same kind of file (the same
    // patterns) during this session unless the request keeps its location, otherwise the
    // request's own folder when it exists, otherwise the user's home folder; never the process's
    // working folder. A proposed file keeps its name in whichever folder is chosen.
    static juce::File startLocation (const FileChooserRequest& request);

    // Forgets the folders chosen in so far (tests).
    static void forgetChosenFolders();

    // Replaces every dialog by `handler` until cleared (an empty handler restores the dialog).
    // Message thread only.
    static void setOverride (Handler handler);
    static bool hasOverride();

    // Dialogs shown and not answered yet (the real ones only).
    static int openDialogCount();

    // Closes every dialog still on screen without answering it: its `done` never runs. The
    // window's teardown calls it first, while JUCE is still running; JUCE's shutdown would
    // otherwise delete a dialog still on screen that its chooser deletes as well.
    static void closeOpenDialogs();

    // The protocol's IR export asks where to save through this seam as well.
    static void connectIRExport (ZavProtocolEngine& engine);

    // Installs an override for its lifetime, then restores the previous one.
    class ScopedOverride
    {
    public:
        explicit ScopedOverride (Handler handler);
        ~ScopedOverride();

    private:
        Handler previous;
        JUCE_DECLARE_NON_COPYABLE (ScopedOverride)
    };
};
} // namespace dravon
