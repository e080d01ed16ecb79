#include "ui/FileChooserSeam.h"

#include "ui/CommonCode.h"
#include "protocol/ZavProtocolEngine.h"

#include <map>
#include <memory>
#include <vector>

namespace dravon
{
namespace
{
FileChooserSeam::Handler& overrideHandler()
{
    static FileChooserSeam::Handler handler;
    return handler;
}

// The folder last chosen in, per kind of file (the dialog's patterns). Message thread only.
std::map<juce::String, juce::File>& chosenFolders()
{
    static std::map<juce::String, juce::File> folders;
    return folders;
}

void rememberFolderOf (const FileChooserRequest& request, const juce::File& chosen)
{
    if (chosen == juce::File())
        return;

    const auto folder = chosen.isDirectory() ? chosen : chosen.getParentDirectory();
    if (folder.isDirectory())
        chosenFolders()[request.patterns] = folder;
}

// The dialogs on screen, owned here until they answer or the window's teardown closes them.
// JUCE's own dialog lives inside its juce::FileChooser (FileChooser::NonNative holds the
// FileChooserDialogBox as a member), yet is made modal with "delete when dismissed": the modal
// manager deletes whatever it still holds when JUCE shuts down. A chooser must therefore be gone
// before then; deleting it takes its box out of the modal manager first. Message thread only.
std::vector<std::unique_ptr<juce::FileChooser>>& openDialogs()
{
    static std::vector<std::unique_ptr<juce::FileChooser>> dialogs;
    return dialogs;
}

void forget (const juce::FileChooser* dialog)
{
    auto& dialogs = openDialogs();
    for (auto it = dialogs.begin(); it != dialogs.end(); ++it)
    {
        if (it->get() == dialog)
        {
            // The dialog is still inside its own callback: delete it once that has returned. Its
            // box is gone already (JUCE deletes it before calling back), so deleting the chooser
            // later, or at once when the message cannot be posted any more, touches no component.
            auto finished = std::shared_ptr<juce::FileChooser> (std::move (*it));
            dialogs.erase (it);
            juce::MessageManager::callAsync ([finished] {});
            return;
        }
    }
}
} // namespace

juce::File FileChooserSeam::startLocation (const FileChooserRequest& request)
{
    const auto& given = request.initialLocation;
    const bool givenIsFolder = given.isDirectory();
    // A proposed file name (save dialogs) travels with whichever folder is chosen.
    const auto proposedName = given != juce::File() && ! givenIsFolder ? given.getFileName() : juce::String();
    const auto inFolder = [&proposedName] (const juce::File& folder)
    {
        return proposedName.isEmpty() ? folder : folder.getChildFile (proposedName);
    };

    const auto& remembered = chosenFolders();
    const auto it = request.keepsInitialLocation ? remembered.end() : remembered.find (request.patterns);
    if (it != remembered.end() && it->second.isDirectory())
        return inFolder (it->second);

    if (givenIsFolder)
        return given;
    if (given != juce::File() && given.getParentDirectory().isDirectory())
        return given;

    return inFolder (juce::File::getSpecialLocation (juce::File::userHomeDirectory));
}

void FileChooserSeam::forgetChosenFolders()
{
    chosenFolders().clear();
}

void FileChooserSeam::launch (const FileChooserRequest& request, FileChooserDone done)
{
    if (done == nullptr)
        return;

    auto resolved = request;
    resolved.initialLocation = startLocation (request);

    auto answer = [resolved, done = std::move (done)] (const juce::File& chosen)
    {
        rememberFolderOf (resolved, chosen);
        done (chosen);
    };

    if (auto handler = overrideHandler())
    {
        handler (resolved, std::move (answer));
        return;
    }

    auto dialog = std::make_unique<juce::FileChooser> (resolved.title, resolved.initialLocation, resolved.patterns,
                                                       false); // JUCE's own dialog: no native one here
    auto* shown = dialog.get();
    openDialogs().push_back (std::move (dialog));

    shown->launchAsync (resolved.flags, [answer = std::move (answer)] (const juce::FileChooser& chooser)
    {
        const auto chosen = chooser.getResult();
        forget (&chooser);
        answer (chosen);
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

void FileChooserSeam::closeOpenDialogs()
{
    // Taken out first, so that nothing deleted here finds itself in the list; a chooser deleted
    // before it answers never calls back.
    auto closing = std::move (openDialogs());
    openDialogs().clear();
    closing.clear();
}

void FileChooserSeam::connectIRExport (ZavProtocolEngine& engine)
{
    engine.irFileChooser = [] (const juce::File& proposed, std::function<void (const juce::File&)> done)
    {
        FileChooserRequest request;
        request.title = "Save As IR File";
        request.initialLocation = proposed;
        request.patterns = "*.wav";
        request.flags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                        | juce::FileBrowserComponent::warnAboutOverwriting;
        request.keepsInitialLocation = true;
        launch (request, std::move (done));
    };
}

FileChooserSeam::ScopedOverride::ScopedOverride (Handler handler)
    : previous (overrideHandler())
{
    setOverride (std::move (handler));
}

FileChooserSeam::ScopedOverride::~ScopedOverride()
{
    setOverride (std::move (previous));
}
void FileChooserSeam::choosePresetFileToImport (juce::Component& owner, const juce::String& patterns,
                                                std::function<void (const juce::File&)> open)
{
    FileChooserRequest request;
    request.title = "Import the Preset data.";
    request.initialLocation = juce::File (Singleton<CommonCode>::GetInstancePtr()->getLastFileChooserDirectory());
    request.patterns = patterns;
    request.flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;

    launch (request, [owner = juce::Component::SafePointer<juce::Component> (&owner), open = std::move (open)] (const juce::File& chosen)
    {
        if (owner != nullptr && chosen != juce::File())
            open (chosen);
    });
}
} // namespace dravon
