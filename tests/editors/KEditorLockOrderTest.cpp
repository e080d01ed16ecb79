#include "KEditorTestSupport.h"

#include "protocol/ZavProtocolSupport.h"

#include <atomic>
#include <thread>

using namespace dravon;
using namespace dravon::test;

namespace
{
using KEditorLockOrder = KEditorFixture;

// A reply matcher holds the store-switch lock and then takes the store's lock. Saving must not
// hold the store's lock while its request waits for the switch lock, or the two threads would
// wait for each other for ever. Here a helper thread plays the matcher: it holds the switch lock
// while the editor saves, and tries for the store's lock; it gives up (and lets go) after a while,
// so a fault shows as a failure instead of a hang.
TEST_F (KEditorLockOrder, SavingNeverHoldsTheStoreWhileWaitingForTheSwitchLock)
{
    setCurrentPresetNumber (2);
    ASSERT_TRUE (connection->settle());

    std::atomic<bool> holding { false }, gotStore { false };
    std::thread matcher ([&] {
        const juce::ScopedLock switchLock (protocol::storeSwitchLock());
        holding = true;
        // Long enough for the save to reach the switch lock.
        juce::Thread::sleep (200);
        for (int i = 0; i < 100 && ! gotStore; ++i)
        {
            if (store->getLock().tryEnter())
            {
                gotStore = true;
                store->getLock().exit();
            }
            else
            {
                juce::Thread::sleep (10);
            }
        }
    });
    while (! holding)
        std::this_thread::yield();

    click (*editor->saveButton);
    matcher.join();
    EXPECT_TRUE (gotStore);
    ASSERT_TRUE (connection->settle());
}
} // namespace
