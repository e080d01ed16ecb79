#pragma once

#include "model/store/LocalCacheStore.h"
#include "model/audio/ZavFFT.h"
#include "protocol/ZavPresetFile.h"
#include "protocol/ZavProtocolCommon.h"
#include "protocol/ZavSysExCodec.h"

#include <array>
#include <functional>
#include <memory>

/*  The device protocol of models J7, J4, R6 and R9: the shared protocol in the first framing plus
    the IR slots, the preset files with their IR data, the preset save and the equaliser replies
    with their group. The named classes (ZavMidiTransmissionJ7, ZavMidiTransmissionJ4,
    ZavMidiTransmission) derive from it and add only what their model does differently: the
    device-state reply, the controller rows of the device blocks, file names, and the operations
    only their model has.

    Requests are queued on the link with a reply matcher and return at once; see
    ZavProtocolCommon for the matcher, thread and store rules.
*/
class ZavProtocolEngine : public ZavProtocolCommon
{
public:
    ~ZavProtocolEngine() override;

    using ZavProtocolCommon::getTuner;
    using ZavProtocolCommon::setSystemSet;
    using ZavProtocolCommon::setDrum;
    using ZavProtocolCommon::setTuner;
    void sendSavePreset();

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
    // Loads the preset of a one-preset file into preset `slot` (0..6), with the user IR it
    // carries (IR name, samples, local cache). The whole file is checked before anything is sent
    // (size, a complete read, its preset index, an IR slot that is a user slot); a bad file is
    // refused with a message.
    juce::Result importPreset (int slot, juce::File& file);

    juce::String getSinglePresetFileName (int index) const;
    virtual juce::String getAllPresetsFileName() const = 0;
    dravon::protocol::PresetFileLimits getPresetFileLimits() const;

    //==============================================================================
    // Reply matchers (-1: not this request's reply, nothing changed; 0: taken).
    using ZavProtocolCommon::getTunerCheck;
    using ZavProtocolCommon::setTunerCheck;
    int getDeviceStateCheck (const juce::MidiMessage&, const SendData*) override;
    int getAuxEQCheck (const juce::MidiMessage&, const SendData*) override;
    int setAuxEQCheck (const juce::MidiMessage&, const SendData*) override;
    int sendLoadPresetCheck (const juce::MidiMessage&, const SendData*) override;
    int sendSavePresetCheck (const juce::MidiMessage&, const SendData*);
    int exportIR_Check (const juce::MidiMessage&, const SendData*, const std::shared_ptr<IRDownload>& download);
    int loadIR_Check (const juce::MidiMessage&, const SendData*);
    int getIRCrcAndNameCheck (const juce::MidiMessage&, const SendData*);
    int setIRCrcAndNameCheck (const juce::MidiMessage&, const SendData*);
    int setIRCrcAndName_ImportPresetCheck (const juce::MidiMessage&, const SendData*);
    int deleteIRCheck (const juce::MidiMessage&, const SendData*);

    //==============================================================================
    // The next step of a running all-presets import; the preset-write acknowledgement takes it
    // out and runs it (message thread only).
    std::function<void()> nextLogic;
    juce::ZavFFT spectrumFFT;              // borrowed by the editors for the IR import
    juce::Array<int> exportIndexList;      // preset slots still to export
    bool isSingleImport = false;           // a single-preset import runs (set by the import panel)

    static constexpr int irNumberLimit = 36; // IR numbers up to this are factory cabinets

protected:
    ZavProtocolEngine();

    //==============================================================================
    // What the model classes provide.

    // The model's store when it exists (without creating it); called under storeSwitchLock().
    LocalCacheStore* findStore() const override = 0;
    virtual juce::String getSinglePresetExtension() const = 0;
    // Copies the device-state reply into the block; the reply is at least
    // getDeviceStateReplyLength() bytes long.
    virtual void storeDeviceState (LocalCacheStore& store, const juce::uint8* reply) const = 0;
    virtual int getDeviceStateReplyLength() const = 0;

    //==============================================================================
    // Helpers for the model classes.
    using Matcher = int (ZavProtocolEngine::*) (const juce::MidiMessage&, const SendData*);

    // The store with the IR cache and parameter memory of these models, under both locks.
    class StoreAccess : public LockedStore<LocalCacheStore>
    {
    public:
        explicit StoreAccess (const ZavProtocolEngine& engine)
            : LockedStore ([&engine] { return engine.findStore(); }) {}
    };

    // The group byte of an equaliser reply (a read names the group in effect, whatever group it
    // asked; a write acknowledgement may carry one); a group other than 4 is kept in
    // deviceStateData[stateByte].
    static void rememberEQGroup (DeviceStateStore& store, juce::uint8 group, int stateByte);

    void rereadAfterReset() override;

private:
    void setIRNameRecord (unsigned char slot, const juce::String& name, Matcher matcher);
    void finishIRDownload (const std::shared_ptr<IRDownload>& download);
    void exportIRWavFile (const std::shared_ptr<IRDownload>& download);
    void queueFullReread();
    void resetParameterMemory();
    bool buildPresetFileRecord (int slot, juce::uint8* record) const;
    void completePresetLoad (int slot);
    // Sends one checked record: its IR name and samples when it carries IR data, then the preset.
    void sendPresetFileRecord (dravon::protocol::PresetFileRecordView record, unsigned char slot);

    std::unique_ptr<juce::FileChooser> activeChooser;
    // The last all-presets file read for import: the next one (of the same size) is read into
    // the same memory instead of a fresh megabyte.
    juce::MemoryBlock allPresetsFileData;

    JUCE_DECLARE_NON_COPYABLE (ZavProtocolEngine)
};
