#include "editors/IRFileReads.h"

#include <mutex>
#include <thread>

namespace IRFileReads
{
namespace
{
std::mutex readLock;
Read installedRead;

Read currentRead()
{
    const std::lock_guard<std::mutex> sl (readLock);
    return installedRead != nullptr ? installedRead : Read (&IRImport::readFile);
}
} // namespace

void start (const juce::File& chosen, std::function<void (IRImportResult&)> done)
{
    // The thread owns everything it uses: nobody needs to outlive it, so nobody waits for it.
    std::thread ([read = currentRead(), chosen, done = std::move (done)]
    {
        auto result = std::make_shared<IRImportResult> (read (chosen));
        juce::MessageManager::callAsync ([result, done] { done (*result); });
    }).detach();
}

void setRead (Read read)
{
    const std::lock_guard<std::mutex> sl (readLock);
    installedRead = std::move (read);
}
} // namespace IRFileReads
