#include "DeviceSeedWriter.h"

#include "model/catalogue/DeviceIds.h"
#include "protocol/ZavSysExCodec.h"
#include "tools/devicesim/AmpCore.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>

namespace dravon::fuzz
{
namespace
{
// What the editor sent to the amp, as the link's sending thread hands it over.
class SentMessages
{
public:
    void add (const juce::MidiMessage& m)
    {
        const std::lock_guard<std::mutex> sl (lock);
        queue.emplace_back (m.getRawData(), m.getRawData() + m.getRawDataSize());
        changed.notify_all();
    }

    bool next (Bytes& message, int timeoutMs)
    {
        std::unique_lock<std::mutex> sl (lock);
        if (! changed.wait_for (sl, std::chrono::milliseconds (timeoutMs), [this] { return ! queue.empty(); }))
            return false;
        message = std::move (queue.front());
        queue.pop_front();
        return true;
    }

    void clear()
    {
        const std::lock_guard<std::mutex> sl (lock);
        queue.clear();
    }

private:
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Bytes> queue;
};

// A message in the record form that rebuilds it in the model's framing.
void appendMessage (Bytes& input, const Bytes& message, const protocol::KFraming& framing, int selector, std::uint8_t arg)
{
    const auto& id = framing.id;
    const bool ownFrame = message.size() >= id.size() + 2 && message.front() == 0xF0 && message.back() == 0xF7
                          && std::equal (id.begin(), id.end(), message.begin() + 1);
    if (ownFrame)
        appendRecord (input, makeOp (wrapOwnId, selector, false), arg,
                      Bytes (message.begin() + 1 + (std::ptrdiff_t) id.size(), message.end() - 1));
    else
        appendRecord (input, makeOp (wrapRaw, selector, false), arg, message);
}

bool save (const juce::File& folder, const juce::String& name, const Bytes& input)
{
    return folder.getChildFile (name).replaceWithData (input.data(), input.size());
}

// One request and everything the amp answers to it and to what follows from it.
Bytes requestSeed (DeviceFuzzWorld& world, SentMessages& sent, sim::AmpCore& amp, std::uint8_t modelIndex,
                   int request, std::uint8_t arg)
{
    const auto& model = *world.current();
    Bytes input { modelIndex, 0x00 };
    sent.clear();
    world.queueRequest (request, arg);
    world.runPendingWork();

    // Long flows (a connection read, an IR download) are cut short to keep the corpus small.
    constexpr std::size_t maxSeedBytes = 14000;
    int replies = 0;
    Bytes message;
    while (input.size() < maxSeedBytes && sent.next (message, 150))
    {
        std::vector<Bytes> answers;
        amp.receive (message, answers);
        for (auto& answer : answers)
        {
            appendMessage (input, answer, model.framing, replies == 0 ? request + 1 : keepQueue, arg);
            ++replies;
            world.deliver (answer);
        }
    }
    if (replies == 0)
        appendRecord (input, makeOp (wrapRaw, request + 1, false), arg, {});

    world.link().removeAllMsgInList();
    world.runPendingWork();
    return input;
}

// The player's input from the amp: program changes, control changes of the shared rows, the
// tuner and the resync controllers, and a notice of each block.
Bytes unsolicitedSeed (const DeviceFuzzModel& model, std::uint8_t modelIndex)
{
    using namespace dravon::protocol;
    Bytes input { modelIndex, 0x00 };
    auto raw = [&input] (const Bytes& m) { appendRecord (input, makeOp (wrapRaw, keepQueue, false), 0, m); };

    raw ({ 0xC0, 0x01 });
    for (int cc : { 0, 3, 7, 11, 12, 20, 71, 72, 108, 109, 112, 113, 114, 115 })
        raw ({ 0xB0, (std::uint8_t) cc, 0x40 });
    raw ({ 0xB0, 125, 0x02 });
    raw ({ 0xB0, 127, 0x01 });

    const std::pair<std::uint8_t, std::uint8_t> notices[] = {
        { cmdStoredPreset, 0x00 }, { cmdModuleLink, 0x02 }, { cmdSystemSet, 0x02 }, { cmdDeviceState, 0x02 },
        { cmdDrum, 0x02 }, { cmdLoop, 0x02 }, { cmdLoop, 0x03 }, { cmdDrum, 0x03 }, { cmdSticky, 0x02 } };
    for (auto [command, subCode] : notices)
    {
        Bytes body { 0x70, cmdNotification, dirData, command, subCode, 0x01, 0x02, 0x03, 0x00, 0x00, 0x00 };
        appendRecord (input, makeOp (wrapOwnId, keepQueue, false), 0, body);
    }
    raw ({ 0xB0, 127, 127 });
    juce::ignoreUnused (model);
    return input;
}
} // namespace

int writeDeviceSeeds (DeviceFuzzWorld& world, const juce::File& folder)
{
    constexpr std::size_t sharedSeedBytes = 4000;
    folder.createDirectory();
    SentMessages sent;
    world.device()->setReceiver ([&sent] (const juce::MidiMessage& m) { sent.add (m); });

    int written = 0;
    const auto& models = deviceFuzzModels();
    for (std::uint8_t index = 0; index < models.size(); ++index)
    {
        const auto& model = models[index];
        const auto& traits = sim::traitsOf ((sim::ModelCode) model.simModel);
        const auto stem = fileNameOf (model);

        for (int request = 0; request < model.requestCount; ++request)
        {
            // Every request starts from a fresh store and a factory-fresh amp.
            world.select (model, true);
            sim::AmpCore amp (traits, sim::makeFactoryState (traits, true));
            const std::uint8_t arg = request == 0 ? 0 : 3;
            auto input = requestSeed (world, sent, amp, index, request, arg);
            // R6 and J4 answer like R9 and J7: their long flows are left to those.
            if (input.size() > sharedSeedBytes && (model.deviceId == DeviceIdR6 || model.deviceId == DeviceIdJ4))
                continue;
            written += save (folder, stem + "-request-" + juce::String (request).paddedLeft ('0', 2), input) ? 1 : 0;
        }
        written += save (folder, stem + "-from-amp", unsolicitedSeed (model, index)) ? 1 : 0;
    }

    world.device()->setReceiver ({});
    return written;
}

void writeSeedsIfAsked (DeviceFuzzWorld& world)
{
    const char* folder = std::getenv (seedFolderVariable);
    if (folder == nullptr || *folder == 0)
        return;

    const int written = writeDeviceSeeds (world, juce::File::getCurrentWorkingDirectory().getChildFile (folder));
    std::cout << written << " seeds written to " << folder << std::endl;
    std::_Exit (written > 0 ? 0 : 1);
}
} // namespace dravon::fuzz
