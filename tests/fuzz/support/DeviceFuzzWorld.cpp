#include "DeviceFuzzWorld.h"

#include "model/catalogue/ModelerConfig.h"
#include "protocol/ZavProtocolCommon.h"
#include "protocol/DeferredStepQueue.h"
#include "protocol/ZavProtocolSupport.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace juce
{
// JUCE's Linux message loop: dispatches what is pending and returns false when nothing was.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace dravon::fuzz
{
std::uint8_t makeOp (RecordWrap wrap, int requestSelector, bool longPayload)
{
    return (std::uint8_t) ((wrap & 0x03) | ((requestSelector & maxRequestSelector) << 2) | (longPayload ? longLength : 0));
}

std::vector<DeviceRecord> parseRecords (const std::uint8_t* data, std::size_t size)
{
    std::vector<DeviceRecord> records;
    std::size_t at = 0;
    while (at + 3 <= size)
    {
        DeviceRecord r;
        r.op = data[at];
        r.arg = data[at + 1];
        std::size_t length = data[at + 2];
        at += 3;
        if ((r.op & longLength) != 0)
        {
            if (at + 2 > size)
                break;
            length |= (std::size_t) data[at] << 8 | (std::size_t) data[at + 1] << 16;
            length &= 0xFFFF;
            at += 2;
        }
        if (at + length > size)
            break;
        r.bytes.assign (data + at, data + at + length);
        at += length;
        records.push_back (std::move (r));
    }
    return records;
}

void appendRecord (Bytes& input, std::uint8_t op, std::uint8_t arg, const Bytes& bytes)
{
    const bool isLong = bytes.size() > 255;
    op = (std::uint8_t) ((op & ~longLength) | (isLong ? longLength : 0));
    input.push_back (op);
    input.push_back (arg);
    input.push_back ((std::uint8_t) (bytes.size() & 0xFF));
    if (isLong)
    {
        input.push_back ((std::uint8_t) ((bytes.size() >> 8) & 0xFF));
        input.push_back (0);
    }
    input.insert (input.end(), bytes.begin(), bytes.end());
}

Bytes messageOf (const DeviceRecord& record, const protocol::KFraming& framing)
{
    const auto wrap = record.op & 0x03;
    if (wrap >= wrapRaw)
        return record.bytes;

    const auto& other = &framing == &protocol::KFraming::first() ? protocol::KFraming::second() : protocol::KFraming::first();
    const auto& id = wrap == wrapOwnId ? framing.id : other.id;

    Bytes m;
    m.reserve (record.bytes.size() + id.size() + 2);
    m.push_back (0xF0);
    m.insert (m.end(), id.begin(), id.end());
    m.insert (m.end(), record.bytes.begin(), record.bytes.end());
    m.push_back (0xF7);
    return m;
}

//==============================================================================
// Deferred protocol steps in the order their timers would have fired: by due time (a virtual
// clock that only moves forward as steps run), then in the order they were handed over.
struct DeviceFuzzWorld::StepQueue
{
    void add (std::function<void()> step, int delayMs)
    {
        const std::lock_guard<std::mutex> sl (lock);
        const auto due = now + (std::uint64_t) juce::jmax (1, delayMs);
        pending.emplace (std::make_pair (due, serial++), std::move (step));
    }

    // Takes the earliest step; false when there is none.
    bool takeNext (std::function<void()>& step)
    {
        const std::lock_guard<std::mutex> sl (lock);
        if (pending.empty())
            return false;
        auto first = pending.begin();
        now = juce::jmax (now, first->first.first);
        step = std::move (first->second);
        pending.erase (first);
        return true;
    }

    // Drops what is left (each step still counts itself done).
    void clear()
    {
        std::multimap<std::pair<std::uint64_t, std::uint64_t>, std::function<void()>> dropped;
        {
            const std::lock_guard<std::mutex> sl (lock);
            dropped.swap (pending);
        }
    }

    std::mutex lock;
    std::multimap<std::pair<std::uint64_t, std::uint64_t>, std::function<void()>> pending;
    std::uint64_t now = 0, serial = 0;
};

DeviceFuzzWorld::DeviceFuzzWorld() : steps (std::make_shared<StepQueue>())
{
    // The stores' local files go to a folder of this process, in memory where the system has
    // such a folder: the stores write (and sync) their files as replies arrive.
    const juce::File memory ("/dev/shm");
    home = (memory.isDirectory() ? memory : juce::File::getSpecialLocation (juce::File::tempDirectory))
               .getChildFile ("dravon-fuzz-" + juce::String (juce::Time::getCurrentTime().toMilliseconds())
                              + "-" + juce::String (juce::Random::getSystemRandom().nextInt()));
    home.createDirectory();
    ::setenv ("XDG_CONFIG_HOME", home.getFullPathName().toRawUTF8(), 1);

    juce::MessageManager::getInstance();
    dravon::MidiPorts::setBackend (cable);
    amp = cable->plug ("ZAV QTA-R9", "ZAV QTA-R9");

    auto delays = ZavMidi::defaultTimerDelays();
    delays.pollStartDelay = 1000000000; // no polling: the ports are opened here, by hand
    ZAV_MIDI_IO_Manager::sharedMidiIO = std::make_unique<juce::ZAV_MIDI_IO> (delays);
    io = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
    io->setMidiInput (amp->getInputIdentifier(), nullptr);
    io->setMidiOutput (amp->getOutputIdentifier());
    Singleton<ZavMidi>::GetInstancePtr();

    dravon::protocol::setRefusalHandler ([] (const juce::String&, const juce::String&) {});
    dravon::protocol::setDeferredStepQueue ([queue = steps] (std::function<void()> step, int delayMs)
    {
        queue->add (std::move (step), delayMs);
    });

    for (auto& model : deviceFuzzModels())
    {
        ModelerConfig::GetInstancePtr()->setDeviceID (model.deviceId);
        model.createStore();
    }
    select (deviceFuzzModels().front(), false);
    runPendingWork();
}

DeviceFuzzWorld::~DeviceFuzzWorld()
{
    dravon::protocol::setDeferredStepQueue ({});
    home.deleteRecursively();
}

void DeviceFuzzWorld::select (const DeviceFuzzModel& model, bool freshStore)
{
    // R6 and R9 share one store class, which keeps the model it was made for.
    const bool storeOfOtherModel = currentModel != nullptr && currentModel->createStore == model.createStore
                                   && currentModel->deviceId != model.deviceId;
    if (freshStore || storeOfOtherModel)
    {
        ModelerConfig::GetInstancePtr()->setDeviceID (model.deviceId);
        model.createStore();
    }
    if (currentModel != &model)
        activate (model);
    currentModel = &model;
}

void DeviceFuzzWorld::queueRequest (int index, std::uint8_t arg)
{
    io->removeAllMsgInList();
    currentModel->queueRequest (index % currentModel->requestCount, arg);
}

void DeviceFuzzWorld::deliver (const Bytes& message)
{
    if (message.empty())
        return;
    io->handleIncomingMidiMessage (nullptr, juce::MidiMessage (message.data(), (int) message.size()));
    runPendingWork();
}

void DeviceFuzzWorld::runPendingWork()
{
    constexpr int maxSteps = 20000;
    for (int done = 0; done < maxSteps;)
    {
        bool ranAny = false;
        std::function<void()> step;
        while (done < maxSteps && steps->takeNext (step))
        {
            step();
            step = nullptr;
            ++done;
            ranAny = true;
        }
        for (int i = 0; i < 1000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
            ranAny = true;
        if (! ranAny)
            return;
    }
    steps->clear();
}

void DeviceFuzzWorld::run (const std::uint8_t* data, std::size_t size, bool honourFreshStore)
{
    const auto& model = deviceFuzzModel (size > 0 ? data[0] : 0);
    const bool freshStore = honourFreshStore && size > 1 && (data[1] & 0x01) != 0;
    select (model, freshStore);

    // The link's sending thread is held off for the whole input: what it would send goes to an
    // amp that never answers anyway, and waking it for every request (and waiting for its lock)
    // would cost more than the input itself. Replies are still matched: this thread holds the lock.
    const juce::ZAV_MIDI_IO::ScopedQueueBatch holdSender (*io);

    const auto records = size > 2 ? parseRecords (data + 2, size - 2) : std::vector<DeviceRecord> {};
    for (const auto& record : records)
    {
        const int selector = (record.op >> 2) & maxRequestSelector;
        if (selector != keepQueue)
        {
            queueRequest (selector - 1, record.arg);
            runPendingWork();
        }
        deliver (messageOf (record, model.framing));
    }

    // The next input starts with an empty queue.
    io->removeAllMsgInList();
    runPendingWork();
}
} // namespace dravon::fuzz
