/*
 * Shows file dialogs for the editors, or hands each request to an installed override handler
 * instead of opening a window. A real dialog returns from launchAsync at once, so it is kept in a
 * static list until it answers. The answer reads the result, takes the dialog out of the list and
 * defers its deletion, then calls done. connectIRExport sends the protocol engine's IR save
 * request down the same launch path.
 */
#include "editors/FileChooserSeam.h"

#include "protocol/ZavProtocolEngine.h"

#include <memory>
#include <vector>

namespace dravon
{
namespace
{
// Function-local static, made on first use; an empty handler means no override is installed.
FileChooserSeam::Handler& overrideHandler()
{
    static FileChooserSeam::Handler handler;
    return handler;
}

// Dialogs still on screen; each is dropped once it has answered.
std::vector<std::unique_ptr<juce::FileChooser>>& openDialogs()
{
    static std::vector<std::unique_ptr<juce::FileChooser>> dialogs;
    return dialogs;
}

// Finds the dialog by address; a dialog not in the list is left alone.
void forget (const juce::FileChooser* dialog)
{
    auto& dialogs = openDialogs();
    for (auto it = dialogs.begin(); it != dialogs.end(); ++it)
    {
        if (it->get() == dialog)
        {
            // The dialog is still inside its own callback: delete it once that has returned.
            auto finished = std::shared_ptr<juce::FileChooser> (std::move (*it));
            dialogs.erase (it);
            // The posted lambda holds the only remaining owner, so the dialog is destroyed after
            // that message has run.
            juce::MessageManager::callAsync ([finished] {});
            return;
        }
    }
}
} // namespace

void FileChooserSeam::launch (const FileChooserRequest& request, FileChooserDone done)
{
    // Without a callback nothing is shown and no override is called.
    if (done == nullptr)
        return;

    if (auto handler = overrideHandler())
    {
        handler (request, std::move (done));
        return;
    }

    auto dialog = std::make_unique<juce::FileChooser> (request.title, request.initialLocation, request.patterns,
                                                       false); // JUCE's own dialog: no native one here
    auto* shown = dialog.get();
    openDialogs().push_back (std::move (dialog));

    shown->launchAsync (request.flags, [done = std::move (done)] (const juce::FileChooser& chooser)
    {
        // Read before forget passes the dialog on to deferred deletion.
        const auto chosen = chooser.getResult();
        forget (&chooser);
        done (chosen);
    });
}

void FileChooserSeam::setOverride (Handler handler)
{
    overrideHandler() = std::move (handler);
}

bool FileChooserSeam::hasOverride()
{
    return overrideHandler() != nullptr;
}

int FileChooserSeam::openDialogCount()
{
    return (int) openDialogs().size();
}

void FileChooserSeam::connectIRExport (ZavProtocolEngine& engine)
{
    engine.irFileChooser = [] (const juce::File& proposed, std::function<void (const juce::File&)> done)
    {
        FileChooserRequest request;
        request.title = juce::translate ("Save As IR File");
        request.initialLocation = proposed;
        request.patterns = "*.wav";
        request.flags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                        | juce::FileBrowserComponent::warnAboutOverwriting;
        launch (request, std::move (done));
    };
}

// Saves the current handler first, so nested overrides are undone in reverse order as each is
// destroyed.
FileChooserSeam::ScopedOverride::ScopedOverride (Handler handler)
    : previous (overrideHandler())
{
    setOverride (std::move (handler));
}

FileChooserSeam::ScopedOverride::~ScopedOverride()
{
    setOverride (std::move (previous));
}
} // namespace dravon
