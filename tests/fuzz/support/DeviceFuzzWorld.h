#pragma once

#include "DeviceFuzzModels.h"

#include <zav_link/zav_link.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

/*  The editor's side of the cable, driven by hand for the device-message fuzz targets: the real
    link with its ports open on a virtual device nobody answers from, every protocol object and
    store, and a message thread that is the fuzzer's own thread. Nothing waits on a clock: the
    steps the protocol hands to the message thread go to a queue of ours and run at once, and
    JUCE's message queue is emptied directly.

    An input is:
        byte 0     the model and framing (see deviceFuzzModels())
        byte 1     flags: bit 0 gives the model a fresh store first
        records    op, arg, length (one byte; two more, little-endian, when op bit 7 is set), bytes
    op bits 0..1 say how the bytes become a message: 0 F0 <the model's id> <bytes> F7, 1 the same
    with the other framing's id, 2 and 3 the bytes as they are. op bits 2..6: 0 leaves the link's
    queue as it is; n > 0 empties it and queues request (n - 1) of the model with `arg`, so the
    message meets that request's reply check first. Then the message arrives as from the amp, and
    everything it handed to the message thread runs.
*/
namespace dravon::fuzz
{
using Bytes = std::vector<std::uint8_t>;

struct DeviceRecord
{
    std::uint8_t op = 0;
    std::uint8_t arg = 0;
    Bytes bytes;
};

enum RecordWrap : std::uint8_t
{
    wrapOwnId = 0,
    wrapOtherId = 1,
    wrapRaw = 2
};

constexpr std::uint8_t keepQueue = 0;
constexpr int maxRequestSelector = 31;
constexpr std::uint8_t longLength = 0x80;

// Builds an op byte.
std::uint8_t makeOp (RecordWrap wrap, int requestSelector, bool longPayload);

// Splits an input into its records; a truncated last record is dropped.
std::vector<DeviceRecord> parseRecords (const std::uint8_t* data, std::size_t size);
// The reverse: appends one record.
void appendRecord (Bytes& input, std::uint8_t op, std::uint8_t arg, const Bytes& bytes);

// The message a record stands for, in the model's framing.
Bytes messageOf (const DeviceRecord& record, const protocol::KFraming& framing);

class DeviceFuzzWorld
{
public:
    DeviceFuzzWorld();
    ~DeviceFuzzWorld();

    // Runs one input. `honourFreshStore` false ignores the input's fresh-store flag (screens
    // hold on to the store they were built with).
    void run (const std::uint8_t* data, std::size_t size, bool honourFreshStore = true);

    // Makes the model current (store, catalogue, protocol listener) unless it is already.
    void select (const DeviceFuzzModel& model, bool freshStore);

    // Empties the link's queue and queues one request of the current model.
    void queueRequest (int index, std::uint8_t arg);
    // Hands one message to the link as from the amp, then runs the deferred work.
    void deliver (const Bytes& message);

    // Runs the protocol's deferred steps and JUCE's pending messages until none is left (or a
    // bound is hit, so a chain that keeps re-queuing itself ends the input).
    void runPendingWork();

    juce::ZAV_MIDI_IO& link() { return *io; }
    std::shared_ptr<dravon::VirtualDevice> device() const { return amp; }
    const DeviceFuzzModel* current() const { return currentModel; }

private:
    std::shared_ptr<dravon::VirtualCable> cable = std::make_shared<dravon::VirtualCable>();
    std::shared_ptr<dravon::VirtualDevice> amp;
    juce::ZAV_MIDI_IO* io = nullptr;
    const DeviceFuzzModel* currentModel = nullptr;
    juce::File home;

    struct StepQueue;
    std::shared_ptr<StepQueue> steps;
};
} // namespace dravon::fuzz
