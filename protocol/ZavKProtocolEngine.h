#pragma once

#include <zav_link/zav_link.h>

#include "model/store/KLineStore.h"
#include "protocol/ZavKFraming.h"
#include "protocol/ZavProtocolSupport.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

/*  The device protocol of the K line (K1, K3, K5 in both framings). The four named classes
    (ZavMidiTransmissionK1, ZavMidiTransmissionK3, ZavMidiTransmissionK5, ZavMidiTransmissionK5_V2)
    derive from it and give only their framing, their store and their features; the operations a
    model lacks stay protected here and the model's class makes the ones it has public.

    Requests are queued on the link with a reply matcher and return at once. Matchers run on the
    MIDI input thread; each checks the whole reply (system exclusive, the framing's header, command,
    direction, length, and every preset index, group and count against the request and the store)
    before it changes anything, and answers -1 (not mine, nothing changed) or 0 (taken). Work for
    the user interface is handed to the message thread through a 1 ms one-shot timer.

    Store access follows the store's rule (DeviceStateStore.h): blocks are touched only under the
    store's lock, taken under storeSwitchLock(). Callers must not hold a store lock while calling
    a request of this class.
*/
class ZavKProtocolEngine : public ZavMidi::Listener
{
public:
    using SendData = juce::ZAV_MIDI_IO::SendData;

    // What the model has beyond the requests every K model shares.
    struct Features
    {
        const char* fileExtension;       // ".dravonk1gen2patch"
        const char* allPresetsFileName;  // "DravonK1Gen2AllPatch.dravonk1gen2patch"
        bool hasModuleQuery = false;     // controller-value query 5E after a module switch
        bool versionStartsReads = false; // the accepted version reply queues the start-up reads
    };

    ~ZavKProtocolEngine() override;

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
    void getSticky();
    // System settings, device state, looper, drum, sticky block, all presets, current preset.
    void getStartupReads();

    // Writes: the caller puts the new values into the store block first; the whole block is sent.
    void setSystemSet();
    void setAuxEQ (unsigned char unusedGroup); // always for group 4
    void setSticky();
    void setLoop();
    void setDrum();
    void sendLoadPreset (const PresetRecord* preset, unsigned char slot);
    void resetAllPresetSet();

    //==============================================================================
    // Preset files: the 388-byte channel file and the 2772-byte all-presets file.
    void exportPresetLogic();
    void exportAllPresetLogic();
    // Loads the three presets of a channel file into channel `channel` (0..6), last scene first.
    // The whole file is checked before anything is sent; a bad one is refused with a message.
    juce::Result importPreset (int channel, juce::File& file);

    juce::String getGroupFileName (int group) const;  // "preset<group + 1>" + the extension
    juce::String getAllPresetsFileName() const { return features.allPresetsFileName; }
    juce::String getFileExtension() const { return features.fileExtension; }

    //==============================================================================
    // Reply matchers (-1: not this request's reply, nothing changed; 0: taken).
    int getVersionCheck (const juce::MidiMessage&, const SendData*);
    int getOnePresetCheck (const juce::MidiMessage&, const SendData*);
    int getCurrentPresetCheck (const juce::MidiMessage&, const SendData*);
    int getModuleLinkCheck (const juce::MidiMessage&, const SendData*);
    int getSystemSetCheck (const juce::MidiMessage&, const SendData*);
    int getDeviceStateCheck (const juce::MidiMessage&, const SendData*);
    int getLoopCheck (const juce::MidiMessage&, const SendData*);
    int getDrumCheck (const juce::MidiMessage&, const SendData*);
    int getAuxEQCheck (const juce::MidiMessage&, const SendData*);
    int getStickyCheck (const juce::MidiMessage&, const SendData*);
    int setSystemSetCheck (const juce::MidiMessage&, const SendData*);
    int setAuxEQCheck (const juce::MidiMessage&, const SendData*);
    int setLoopCheck (const juce::MidiMessage&, const SendData*);
    int setDrumCheck (const juce::MidiMessage&, const SendData*);
    int setStickyCheck (const juce::MidiMessage&, const SendData*);
    int sendLoadPresetCheck (const juce::MidiMessage&, const SendData*);
    int resetAllPresetSetCheck (const juce::MidiMessage&, const SendData*);

    // Unsolicited device input: program changes, control changes and the device's notices.
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;

    //==============================================================================
    // Import and export state (message thread only).
    std::function<void()> chainStep;           // next step of an all-presets import
    juce::String exportFolder;                 // target folder of an export, ending in "/"
    juce::Array<int> exportQueue;              // channels still to export, taken from the end
    bool singleImport = false;                 // a channel file is being imported
    juce::int16 importIndex = 0;               // next record of an all-presets import, -1 when ended
    juce::HeapBlock<juce::uint8> importBuffer; // the all-presets file being imported

    static constexpr int requestWaitMs = 1000;
    static constexpr int resetAllWaitMs = 30000;

protected:
    ZavKProtocolEngine (const dravon::protocol::KFraming& framing, Features features);

    // The model's store when it exists (without creating it); called under storeSwitchLock().
    virtual KLineStore* findStore() const = 0;

    // A version reply of another length than the framing's: -1 unless the model takes it.
    virtual int otherVersionReply (const juce::MidiMessage&) { return -1; }
    // Called on the input thread when a version reply of the framing's length was taken.
    virtual void versionReplyTaken() {}

    //==============================================================================
    // First-framing operations; K1, K3 and K5 make them public, the second framing lacks them.
    void getTuner();
    void setTuner();
    void sendSavePreset (unsigned char slot);
    void setCurrentPreset (unsigned char slot);
    void setModuleLink();
    void getCCValue (juce::Array<int> list); // [count, controller 1, ..., controller count]
    // Validates the whole file before anything is sent; a bad file is refused with a message.
    juce::Result importAllPresetList (juce::File& file);
    void importAllPresetLogic();

    int getTunerCheck (const juce::MidiMessage&, const SendData*);
    int setTunerCheck (const juce::MidiMessage&, const SendData*);
    int sendSavePresetCheck (const juce::MidiMessage&, const SendData*);
    int setCurrentPresetCheck (const juce::MidiMessage&, const SendData*);
    int getCCValueCheck (const juce::MidiMessage&, const SendData*);

    juce::Array<int> getCCValueList() const;

    //==============================================================================
    using Matcher = int (ZavKProtocolEngine::*) (const juce::MidiMessage&, const SendData*);

    void queueRequest (const std::vector<juce::uint8>& frame, Matcher matcher, int waitMs = requestWaitMs);

    // Holds storeSwitchLock() and the store's lock for its lifetime; false when there is no
    // initialised store.
    class StoreAccess
    {
    public:
        explicit StoreAccess (const ZavKProtocolEngine& engine);
        explicit operator bool() const noexcept { return store != nullptr; }
        KLineStore* operator->() const noexcept { return store; }
        KLineStore& operator*() const noexcept { return *store; }

    private:
        const juce::ScopedLock switchLock;
        KLineStore* store = nullptr;
        std::optional<juce::ScopedLock> storeLock;
    };

    // Message-thread work `delayMs` from now; skipped if this object is gone by then.
    void defer (std::function<void()> step, int delayMs = 1) const;
    void postLater (int notificationId) const;

    static juce::ZAV_MIDI_IO* link();

    const dravon::protocol::KFraming& framing;
    const Features features;

private:
    int acknowledge (const juce::MidiMessage&, juce::uint8 command, std::function<void()> messageThreadStep = {});
    bool storeBlockFromReply (const juce::MidiMessage&, juce::uint8 command, DeviceStateStore::Block block,
                              int size, bool sevenBitRule, int notification);
    int requestByte (const SendData* request, int dataIndex) const;
    void queuePresetWrite (juce::uint8 command, unsigned char slot, const PresetRecord& preset, Matcher matcher);
    std::vector<juce::uint8> blockForWrite (DeviceStateStore::Block block, int paddedSize, bool sevenBitRule) const;
    void completePresetLoad (int slot);
    void runProgramStep (int program);
    void runControllerStep (int controller, int value);
    void queryModuleParameters (int controller);
    void handleDeviceNotice (const juce::uint8* notice);
    bool isPresetIndex (int index) const;

    mutable juce::CriticalSection ccValueLock; // ccValueList is read by the input thread
    juce::Array<int> ccValueList;

    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>> (true);

    // Routes the K5 editor's requests to the framing the connected K5 speaks.
    friend class ZavK5Router;

    JUCE_DECLARE_NON_COPYABLE (ZavKProtocolEngine)
};
