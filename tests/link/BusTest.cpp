// The notification bus: order, registrations, and listeners that come and go during a delivery.

#include <gtest/gtest.h>
#include <zav_link/zav_link.h>

#include <functional>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

// Logs each delivery as "name:notification", adding "+data" for numbered posts with a payload.
// onCall runs after logging, so tests can change registrations in the middle of a delivery.
class Probe : public juce::ZavMessageManagerListener
{
public:
    Probe (std::string n, Log& l) : name (std::move (n)), log (l) {}
    // The bus outlives each test, so a probe never stays registered past its own lifetime.
    ~Probe() override { juce::ZavMessageManager::getInstance()->remove (this); }

    void handleNotification (juce::String s, void*, int) override
    {
        log.push_back (name + ":" + s.toStdString());
        if (onCall)
            onCall();
    }

    void handleNotification (int id, void* data, int size) override
    {
        // For example, id 13 with &key and a size of 4 logs "a:13+data".
        log.push_back (name + ":" + std::to_string (id) + (data == nullptr && size == 0 ? "" : "+data"));
        if (onCall)
            onCall();
    }

    void listen() { juce::ZavMessageManager::getInstance()->addListener (this); }
    void leave()  { juce::ZavMessageManager::getInstance()->remove (this); }

    std::string name;
    Log& log;
    std::function<void()> onCall;
};

void post (int id) { juce::ZavMessageManager::postNotification (id, nullptr, 0); }
} // namespace

TEST (Bus, PostWithoutListenersCreatesTheBus)
{
    // Deleting the bus first means the post alone must bring it back.
    juce::ZavMessageManager::deleteInstance();
    post (NotifyPresetChanged);
    EXPECT_NE (juce::ZavMessageManager::manager.load(), nullptr);
}

TEST (Bus, DeliversInRegistrationOrderWithPayload)
{
    Log log;
    Probe a ("a", log), b ("b", log), c ("c", log);
    a.listen(); b.listen(); c.listen();

    post (NotifyPresetChanged);
    int key = 65;
    juce::ZavMessageManager::postNotification (NotifyKeyPressed, &key, (int) sizeof key);

    // NotifyPresetChanged logs as 1 and NotifyKeyPressed as 13; each post reaches every listener
    // before the next one starts.
    EXPECT_EQ (log, (Log { "a:1", "b:1", "c:1", "a:13+data", "b:13+data", "c:13+data" }));
}

TEST (Bus, DoubleRegistrationIsCalledTwiceAndOneRemoveTakesBoth)
{
    Log log;
    Probe a ("a", log);
    a.listen(); a.listen();
    post (NotifySystemSetChanged);
    // Two registrations give two calls, and one leave removes both, so the log stays at two
    // entries.
    EXPECT_EQ (log, (Log { "a:4", "a:4" }));

    a.leave();
    post (NotifySystemSetChanged);
    EXPECT_EQ (log.size(), 2u);
}

TEST (Bus, RemovalDuringDeliverySkipsNobodyAndCallsNoRemovedListener)
{
    struct Case
    {
        const char* name;
        int remover;            // index of the listener that removes
        std::vector<int> gone;  // whom it removes
        Log expected;
    };

    // NotifyModuleLinkChanged logs as 2. A listener removed before its turn is skipped, while one
    // that already ran, or removed itself, does not stop the rest.
    const std::vector<Case> cases {
        { "self", 0, { 0 }, { "p0:2", "p1:2", "p2:2" } },
        { "a later one", 0, { 2 }, { "p0:2", "p1:2" } },
        { "an earlier one", 1, { 0 }, { "p0:2", "p1:2", "p2:2" } },
        { "self and the next", 1, { 1, 2 }, { "p0:2", "p1:2" } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Log log;
        std::vector<std::unique_ptr<Probe>> probes;
        for (int i = 0; i < 3; ++i)
        {
            probes.push_back (std::make_unique<Probe> ("p" + std::to_string (i), log));
            probes.back()->listen();
        }

        // Captures by reference; `c` and `probes` outlive the post that runs this.
        probes[(size_t) c.remover]->onCall = [&]
        {
            for (auto g : c.gone)
                probes[(size_t) g]->leave();
        };

        post (NotifyModuleLinkChanged);
        EXPECT_EQ (log, c.expected);
    }
}

TEST (Bus, ListenerAddedDuringDeliveryIsCalledInIt)
{
    Log log;
    Probe a ("a", log), late ("late", log);
    a.listen();
    // onCall is cleared so `late` is registered only once.
    a.onCall = [&] { late.listen(); a.onCall = nullptr; };

    post (NotifyDrumLoopChanged);
    EXPECT_EQ (log, (Log { "a:14", "late:14" }));
}

TEST (Bus, NestedPostRunsToCompletionFirst)
{
    Log log;
    Probe a ("a", log), b ("b", log);
    a.listen(); b.listen();
    bool once = true;
    // exchange lets the nested post happen only once; the expected log shows its whole delivery
    // (a:21, b:21) finishing before b gets 1.
    a.onCall = [&] { if (std::exchange (once, false)) post (NotifyConnectionState); };

    post (NotifyPresetChanged);
    EXPECT_EQ (log, (Log { "a:1", "a:21", "b:21", "b:1" }));
}

TEST (Bus, NamesArriveExactlyAsPostedAndCompareCaseSensitively)
{
    Log log;
    Probe a ("a", log);
    a.listen();
    // A literal spelled differently from the constant: the first entry must differ and the second
    // must match.
    juce::ZavMessageManager::postNotification ("midi device change", nullptr, 0);
    juce::ZavMessageManager::postNotification (juce::String (ZavNotificationName::midiDeviceChange), nullptr, 0);

    ASSERT_EQ (log.size(), 2u);
    EXPECT_NE (log[0], "a:" + std::string (ZavNotificationName::midiDeviceChange));
    EXPECT_EQ (log[1], "a:" + std::string (ZavNotificationName::midiDeviceChange));
}
