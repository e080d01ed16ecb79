#pragma once

#include <zav_link/zav_link.h>

#include "model/store/LocalCacheStore.h"
#include "controls/ZavFFT.h"
#include "protocol/ZavPresetFile.h"
#include "protocol/ZavProtocolSupport.h"
#include "protocol/ZavSysExCodec.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

/*  The device protocol shared by models J7, J4, R6 and R9. The named classes
    (ZavMidiTransmissionJ7, ZavMidiTransmissionJ4, ZavMidiTransmission) derive from it and add
    only what their model does differently: the device-state reply, the controller rows of the
    device blocks, file names, and the operations only their model has.

    Requests are queued on the link with a reply matcher and return at once. Matchers run on the
    MIDI input thread; each checks the whole reply (system exclusive, header, command, direction,
    length, and every slot, offset, group or count against the request and the store's sizes)
    before it changes anything, and answers -1 (not mine, nothing changed) or 0 (taken). Work for
    the user interface is handed to the message thread through a 1 ms one-shot timer.

    Store access follows the store's rule (DeviceStateStore.h): blocks are touched only under the
    store's lock, itself taken under storeSwitchLock() so a model switch never replaces a store
    under a matcher. Callers must not hold a store lock while calling a request of this class.
*/
class ZavProtocolEngine : public ZavMidi::Listener
{
public:
    using SendData = juce::ZAV_MIDI_IO::SendData;

    ~ZavProtocolEngine() override;

    // Adds this object to ZavMidi's receivers of unsolicited MIDI.
    void registerListener();

    //==============================================================================
    // Reads (each queues one request; the reply fills the store).
    void getVersion();
    void getSystemSet();
    void getDeviceState();
    void getLoop();
    void getDrum();
    void getPreset (unsigned char slot);
    void getAllPreset();
    void getCurrentPreset();
    void getModuleLink();
    void getAuxEQ (unsigned char group);
    void getTuner();

    // Writes: the caller puts the new values into the store block first; the whole block is sent.
    void setSystemSet();
    void setDrum();
    void setTuner();
    void sendLoadPreset (const PresetRecord* preset, unsigned char slot);
    void sendSavePreset();
    void resetAllPresetSet();

    //==============================================================================
    // IR slots: names, download (to the local cache or a WAV file), upload, delete.
    void exportIR (unsigned short slot, bool toWav);
    void loadIR (unsigned char slot, const float* samples);
    void getIRCrcAndName (unsigned char slot);
    void getAllIRCrcAndName();
    void setIRCrcAndName (unsigned char slot, const juce::String& name);
    void setIRCrcAndName_ImportPreset (unsigned char slot, const juce::String& name);
    void deleteIR (unsigned char slot);

    // One IR download in progress: its own slot, samples and end step, so downloads started at
    // the same time (cache refresh, user export) never mix.
    struct IRDownload
    {
        unsigned short slot = 0;
        bool toWav = false;
        std::array<float, dravon::protocol::irSamplesPerSlot> samples {};
    };

    // Asks the user where to save an exported IR (proposed file) and calls back with the choice
    // (a non-existent File when cancelled). Replaceable for tests; the default is an asynchronous
    // save dialog titled "Save As IR File".
    using IRFileChooser = std::function<void (const juce::File& proposed, std::function<void (const juce::File&)> done)>;
    IRFileChooser irFileChooser;

    // Folder in which the IR export proposes its file (the desktop unless changed).
    juce::File irExportFolder = juce::File::getSpecialLocation (juce::File::userDesktopDirectory);

    //==============================================================================
    // Preset files.
    void exportPresetLogic();
    void exportAllPresetLogic();
    // Validates the whole file before anything is sent; a bad file is refused with a message.
    juce::Result importAllPresetList (juce::File& file);
    void importAllPresetLogic();

    juce::String getSinglePresetFileName (int index) const;
    virtual juce::String getAllPresetsFileName() const = 0;
    dravon::protocol::PresetFileLimits getPresetFileLimits() const;

    //==============================================================================
    // Reply matchers (-1: not this request's reply, nothing changed; 0: taken).
    int getVersionCheck (const juce::MidiMessage&, const SendData*);
    int getSystemSetCheck (const juce::MidiMessage&, const SendData*);
    int setSystemSetCheck (const juce::MidiMessage&, const SendData*);
    int getDeviceStateCheck (const juce::MidiMessage&, const SendData*);
    int getLoopCheck (const juce::MidiMessage&, const SendData*);
    int setLoopCheck (const juce::MidiMessage&, const SendData*);
    int getDrumCheck (const juce::MidiMessage&, const SendData*);
    int setDrumCheck (const juce::MidiMessage&, const SendData*);
    int getOnePresetCheck (const juce::MidiMessage&, const SendData*);
    int getCurrentPresetCheck (const juce::MidiMessage&, const SendData*);
    int getModuleLinkCheck (const juce::MidiMessage&, const SendData*);
    int getAuxEQCheck (const juce::MidiMessage&, const SendData*);
    int setAuxEQCheck (const juce::MidiMessage&, const SendData*);
    int getTunerCheck (const juce::MidiMessage&, const SendData*);
    int setTunerCheck (const juce::MidiMessage&, const SendData*);
    int sendLoadPresetCheck (const juce::MidiMessage&, const SendData*);
    int sendSavePresetCheck (const juce::MidiMessage&, const SendData*);
    int resetAllPresetSetCheck (const juce::MidiMessage&, const SendData*);
    int exportIR_Check (const juce::MidiMessage&, const SendData*, const std::shared_ptr<IRDownload>& download);
    int loadIR_Check (const juce::MidiMessage&, const SendData*);
    int getIRCrcAndNameCheck (const juce::MidiMessage&, const SendData*);
    int setIRCrcAndNameCheck (const juce::MidiMessage&, const SendData*);
    int setIRCrcAndName_ImportPresetCheck (const juce::MidiMessage&, const SendData*);
    int deleteIRCheck (const juce::MidiMessage&, const SendData*);

    // Unsolicited device input: program changes, control changes and 15-byte notifications.
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;

    //==============================================================================
    // The next step of a running all-presets import; the preset-write acknowledgement takes it
    // out and runs it (message thread only).
    std::function<void()> nextLogic;
    juce::ZavFFT spectrumFFT;              // borrowed by the editors for the IR import
    juce::String exportFolder;             // target folder of a preset export, ending in "/"
    juce::Array<int> exportIndexList;      // preset slots still to export
    bool isSingleImport = false;           // a single-preset import runs (set by the import panel)
    juce::int16 importIndex = 0;           // next record of an all-presets import, -1 when ended
    juce::HeapBlock<juce::uint8> importBuffer; // the all-presets file being imported

    static constexpr int irNumberLimit = 36; // IR numbers up to this are factory cabinets
    static constexpr int requestWaitMs = 1000;
    static constexpr int resetAllWaitMs = 30000;

protected:
    ZavProtocolEngine();

    // Present on J7 and R6/R9 only; their classes make them public.
    void setLoop();
    void setAuxEQ (unsigned char group);

    //==============================================================================
    // What the model classes provide.

    // The model's store when it exists (without creating it); called under storeSwitchLock().
    virtual LocalCacheStore* findStore() const = 0;
    virtual juce::String getSinglePresetExtension() const = 0;
    // Copies the device-state reply into the block; the reply is at least
    // getDeviceStateReplyLength() bytes long.
    virtual void storeDeviceState (LocalCacheStore& store, const juce::uint8* reply) const = 0;
    virtual int getDeviceStateReplyLength() const = 0;
    // Controller rows of the model's device-state and speaker blocks (after the shared rows);
    // returns true when a row held, with the notification to post (0 for none).
    virtual bool applyModelControllerRow (LocalCacheStore& store, int controller, juce::uint8 value, int& notification) const = 0;
    // Parameter slots whose controllers carry the live tuner values (signal, note, string, cents).
    virtual std::array<int, 4> getTunerControllerSlots() const = 0;

    //==============================================================================
    // Helpers for the model classes.
    using Matcher = int (ZavProtocolEngine::*) (const juce::MidiMessage&, const SendData*);

    // Queues a request with a matcher of this object (or none).
    void queueRequest (const std::vector<juce::uint8>& frame, Matcher matcher, int waitMs = requestWaitMs);
    void queueRequest (const std::vector<juce::uint8>& frame, juce::ZAV_MIDI_IO::CheckCallback matcher, int waitMs = requestWaitMs);

    // Holds storeSwitchLock() and the store's lock for its lifetime; false when there is no
    // initialised store.
    class StoreAccess
    {
    public:
        explicit StoreAccess (const ZavProtocolEngine& engine);
        explicit operator bool() const noexcept { return store != nullptr; }
        LocalCacheStore* operator->() const noexcept { return store; }
        LocalCacheStore& operator*() const noexcept { return *store; }

    private:
        const juce::ScopedLock switchLock;
        LocalCacheStore* store = nullptr;
        std::optional<juce::ScopedLock> storeLock;
    };

    // Copy of a store block, empty when there is no store or no such block.
    juce::MemoryBlock copyStoreBlock (DeviceStateStore::Block block) const;
    // The block with the 7-bit rule applied to every byte.
    static std::vector<juce::uint8> sevenBitBlock (const juce::MemoryBlock& block);

    // Message-thread work one millisecond from now; skipped if this object is gone by then.
    void defer (std::function<void()> step, int delayMs = 1) const;
    void postLater (int notificationId) const;
    void postLater (int notificationId, std::vector<juce::uint8> payload) const;

    // The group byte of an equaliser reply (read requests echo it; write acknowledgements may
    // carry it); a group other than 4 is kept in deviceStateData[stateByte].
    static void rememberEQGroup (LocalCacheStore& store, juce::uint8 group, int stateByte);

    // Byte `index` of the request the matcher answers, or -1 when unknown.
    static int requestByte (const SendData* request, int index);

    static juce::ZAV_MIDI_IO* link();

private:
    int acknowledge (const juce::MidiMessage&, juce::uint8 command, std::function<void()> messageThreadStep = {});
    void setIRNameRecord (unsigned char slot, const juce::String& name, Matcher matcher);
    void finishIRDownload (const std::shared_ptr<IRDownload>& download);
    void exportIRWavFile (const std::shared_ptr<IRDownload>& download);
    void queueFullReread();
    void resetParameterMemory();
    void runProgramStep (int program);
    void runControllerStep (int controller, int value);
    void handleDeviceNotification (const juce::uint8* data);
    bool buildPresetFileRecord (int slot, juce::uint8* record) const;
    void completePresetLoad (int slot);

    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>> (true);
    std::unique_ptr<juce::FileChooser> activeChooser;

    JUCE_DECLARE_NON_COPYABLE (ZavProtocolEngine)
};
