#pragma once

#include <zav_link/zav_link.h>

#include "model/store/DeviceStateStore.h"
#include "protocol/ZavKFraming.h"
#include "protocol/ZavProtocolSupport.h"
#include "protocol/ZavSysExCodec.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

/*  What every protocol object of the program does the same way, whatever the model: the request
    queue and its reply matchers, the reads, the block writes, and the decoding of unsolicited
    device input (program changes, control changes, notices of changed blocks). ZavProtocolEngine
    (J7, J4, R6/R9) and ZavKProtocolEngine (K1, K3, K5) derive from it and add their own requests.

    Frames are built and checked in the framing given at construction. Matchers run on the MIDI
    input thread; each checks the whole reply before it changes anything and answers -1 (not mine,
    nothing changed) or 0 (taken). Work for the user interface is handed to the message thread
    through a one-shot timer.

    Store access follows the store's rule (DeviceStateStore.h): blocks are touched only under the
    store's lock, taken under storeSwitchLock(). Callers must not hold a store lock while calling
    a request of this class.
*/
class ZavProtocolCommon : public ZavMidi::Listener
{
public:
    using SendData = juce::ZAV_MIDI_IO::SendData;

    ~ZavProtocolCommon() override;

    const dravon::protocol::KFraming& getFraming() const noexcept { return framing; }

    // Adds this object to ZavMidi's receivers of unsolicited MIDI.
    void registerListener();

    //==============================================================================
    // Reads (each queues one request; the reply fills the store).
    void getVersion();
    void getPreset (unsigned char index);
    void getAllPreset();
    void getCurrentPreset();
    void getModuleLink();
    void getSystemSet();
    void getDeviceState();
    void getLoop();
    void getDrum();
    void getAuxEQ (unsigned char group);

    // Sends the stored preset to the device as preset `slot` (and makes it current).
    void sendLoadPreset (const PresetRecord* preset, unsigned char slot);
    void resetAllPresetSet();
    // The reset-all request of a panel that waits for it: `stillWanted` is asked before every
    // resend (the request is dropped once it answers false), and `acknowledged` runs on the
    // message thread after the device answered, in place of closing whatever side panel is open.
    void resetAllPresetSet (std::function<bool()> stillWanted, std::function<void()> acknowledged);

    //==============================================================================
    // Reply matchers (-1: not this request's reply, nothing changed; 0: taken).
    int getVersionCheck (const juce::MidiMessage&, const SendData*);
    int getOnePresetCheck (const juce::MidiMessage&, const SendData*);
    int getCurrentPresetCheck (const juce::MidiMessage&, const SendData*);
    int getModuleLinkCheck (const juce::MidiMessage&, const SendData*);
    int getSystemSetCheck (const juce::MidiMessage&, const SendData*);
    int getLoopCheck (const juce::MidiMessage&, const SendData*);
    int getDrumCheck (const juce::MidiMessage&, const SendData*);
    int setSystemSetCheck (const juce::MidiMessage&, const SendData*);
    int setLoopCheck (const juce::MidiMessage&, const SendData*);
    int setDrumCheck (const juce::MidiMessage&, const SendData*);
    int resetAllPresetSetCheck (const juce::MidiMessage&, const SendData*);
    bool isResetAllReply (const juce::MidiMessage&) const;
    // The model's own replies to the shared requests.
    virtual int getDeviceStateCheck (const juce::MidiMessage&, const SendData*) = 0;
    virtual int getAuxEQCheck (const juce::MidiMessage&, const SendData*) = 0;
    virtual int setAuxEQCheck (const juce::MidiMessage&, const SendData*) = 0;
    virtual int sendLoadPresetCheck (const juce::MidiMessage&, const SendData*) = 0;

    // Unsolicited device input: program changes, control changes and the device's notices.
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) final;

    //==============================================================================
    juce::String exportFolder;                 // target folder of a preset export, ending in "/"
    juce::int16 importIndex = 0;               // next record of an all-presets import, -1 when ended
    juce::HeapBlock<juce::uint8> importBuffer; // the all-presets file being imported
    size_t importBufferBytes = 0;              // its size, so the next file of that size reuses it

    static constexpr int requestWaitMs = 1000;
    static constexpr int resetAllWaitMs = 30000;

protected:
    explicit ZavProtocolCommon (const dravon::protocol::KFraming& framing);

    //==============================================================================
    // Requests not every model has; the model classes make public the ones they have.
    void getTuner();
    void setTuner();
    void setSystemSet();
    void setLoop();
    void setDrum();
    void setAuxEQ (unsigned char unusedGroup); // always for group 4
    // Sends current-preset bytes 89..99 (the module order) as they stand; the device does not answer.
    void setModuleLink();

    int getTunerCheck (const juce::MidiMessage&, const SendData*);
    int setTunerCheck (const juce::MidiMessage&, const SendData*);

    //==============================================================================
    // What the protocol classes provide.

    // The model's store when it exists (without creating it); called under storeSwitchLock().
    virtual DeviceStateStore* findStore() const = 0;
    // Reads again what a reset or the device's re-read request replaced.
    virtual void rereadAfterReset() = 0;
    // Controller rows of the model's own blocks (after the shared rows); returns true when a row
    // held, with the notification to post (0 for none).
    virtual bool applyModelControllerRow (DeviceStateStore& store, int controller, juce::uint8 value, int& notification) const = 0;
    // Parameter slots whose controllers carry the live tuner values (signal, note, string, cents).
    virtual std::array<int, 4> getTunerControllerSlots() const = 0;

    // A version reply of another length than the framing's: -1 unless the model takes it.
    virtual int otherVersionReply (const juce::MidiMessage&) { return -1; }
    // Called on the input thread when a version reply of the framing's length was taken.
    virtual void versionReplyTaken() {}
    // Called on the input thread when the taken version reply names a firmware recent enough.
    virtual void firmwareAccepted() {}
    // Called on the message thread after a control change was stored into the current preset.
    virtual void controllerValueStored (int /*controller*/) {}
    // A device notice of a block the shared notices do not cover.
    virtual void handleModelNotice (int /*command*/, int /*subCode*/) {}

    //==============================================================================
    // Helpers for the protocol classes.

    // Queues a request with a matcher of this object (or none).
    template <typename Engine>
    void queueRequest (const std::vector<juce::uint8>& frame,
                       int (Engine::*matcher) (const juce::MidiMessage&, const SendData*),
                       int waitMs = requestWaitMs)
    {
        juce::ZAV_MIDI_IO::CheckCallback check;
        if (matcher != nullptr)
            check = [self = static_cast<Engine*> (this), matcher] (const juce::MidiMessage& m, SendData* d) { return (self->*matcher) (m, d); };
        queueRequest (frame, std::move (check), waitMs);
    }

    void queueRequest (const std::vector<juce::uint8>& frame, juce::ZAV_MIDI_IO::CheckCallback matcher, int waitMs = requestWaitMs);

    // Sends a preset record (preset byte 127 gives way to the closing F7).
    template <typename Engine>
    void queuePresetWrite (juce::uint8 command, unsigned char slot, const PresetRecord& preset,
                           int (Engine::*matcher) (const juce::MidiMessage&, const SendData*))
    {
        queueRequest (presetWriteFrame (command, slot, preset), matcher);
    }

    // Writes a whole store block (see blockForWrite) with `command`; nothing without a store.
    template <typename Engine>
    void queueBlockWrite (juce::uint8 command, DeviceStateStore::Block block, int paddedSize, bool sevenBitRule,
                          int (Engine::*matcher) (const juce::MidiMessage&, const SendData*))
    {
        const auto data = blockForWrite (block, paddedSize, sevenBitRule);
        if (! data.empty())
            queueRequest (framing.frame (command, dravon::protocol::dirWrite, data.data(), (int) data.size()), matcher);
    }

    // Keeps a checked all-presets file for the import chain and shows the import progress.
    void beginAllPresetsImport (const void* image, size_t size, int presetCount);

    // Holds storeSwitchLock() and the store's lock for its lifetime; false when there is no
    // initialised store. `find` names the store under the switch lock.
    template <typename Store>
    class LockedStore
    {
    public:
        template <typename Find>
        explicit LockedStore (Find&& find) : switchLock (dravon::protocol::storeSwitchLock())
        {
            Store* candidate = find();
            if (candidate != nullptr && candidate->isInitialised())
            {
                storeLock.emplace (candidate->getLock());
                store = candidate;
            }
        }

        explicit operator bool() const noexcept { return store != nullptr; }
        Store* operator->() const noexcept { return store; }
        Store& operator*() const noexcept { return *store; }

    private:
        const juce::ScopedLock switchLock;
        Store* store = nullptr;
        std::optional<juce::ScopedLock> storeLock;
    };

    class StoreAccess : public LockedStore<DeviceStateStore>
    {
    public:
        explicit StoreAccess (const ZavProtocolCommon& engine)
            : LockedStore ([&engine] { return engine.findStore(); }) {}
    };

    // The store block for a write: the 7-bit rule applied when asked, zero-padded to
    // `paddedSize`; empty when there is no store or no such block.
    std::vector<juce::uint8> blockForWrite (DeviceStateStore::Block block, int paddedSize, bool sevenBitRule) const;

    // Message-thread work `delayMs` from now; skipped if this object is gone by then.
    void defer (std::function<void()> step, int delayMs = 1) const;
    void postLater (int notificationId) const;
    void postLater (int notificationId, std::vector<juce::uint8> payload) const;

    // Takes a write acknowledgement of `command`, handing `messageThreadStep` to the message thread.
    int acknowledge (const juce::MidiMessage&, juce::uint8 command, std::function<void()> messageThreadStep = {});
    // Takes a data reply of `command` carrying exactly one block of `size` bytes into the store.
    bool storeBlockFromReply (const juce::MidiMessage&, juce::uint8 command, DeviceStateStore::Block block,
                              int size, bool sevenBitRule, int notification);
    // Data byte `dataIndex` of the request the matcher answers, or -1 when unknown.
    int requestByte (const SendData* request, int dataIndex) const;
    bool isPresetIndex (int index) const;

    static juce::ZAV_MIDI_IO* link();

    const dravon::protocol::KFraming& framing;

private:
    std::vector<juce::uint8> presetWriteFrame (juce::uint8 command, unsigned char slot, const PresetRecord& preset) const;
    // Re-reads the device, then on the message thread refreshes the editor and runs `finish`
    // (empty: closes every side panel).
    void rereadAndRefreshPanels (std::function<void()> finish = {});
    void runProgramStep (int program);
    void runControllerStep (int controller, int value);
    void handleDeviceNotice (const juce::uint8* notice);

    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>> (true);

    JUCE_DECLARE_NON_COPYABLE (ZavProtocolCommon)
};

// The process-wide instance of T when it exists, without creating it.
template <typename T>
T* existingInstance() noexcept
{
    return Singleton<T>::HasInstance() ? Singleton<T>::GetInstancePtr() : nullptr;
}
