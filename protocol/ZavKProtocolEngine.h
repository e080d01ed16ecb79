#pragma once

#include "model/store/KLineStore.h"
#include "protocol/ZavProtocolCommon.h"

#include <functional>

/*  The device protocol of the K line (K1, K3, K5 in both framings): the shared protocol in the
    model's framing plus the sticky block, the scene copy, the controller-value query and the
    channel preset files. The four named classes (ZavMidiTransmissionK1, ZavMidiTransmissionK3,
    ZavMidiTransmissionK5, ZavMidiTransmissionK5_V2) derive from it and give only their framing,
    their store and their features. Every K model has every operation here but the controller-value
    query, which stays protected: K3 and both K5 classes make it public, K1 lacks it.

    Requests are queued on the link with a reply matcher and return at once; see
    ZavProtocolCommon for the matcher, thread and store rules.
*/
class ZavKProtocolEngine : public ZavProtocolCommon
{
public:
    // What the model has beyond the requests every K model shares.
    struct Features
    {
        const char* fileExtension;       // ".dravonk1gen2patch"
        const char* allPresetsFileName;  // "DravonK1Gen2AllPatch.dravonk1gen2patch"
        bool hasModuleQuery = false;     // the decoder asks a switched module's values (5E)
        bool versionStartsReads = false; // the accepted version reply queues the start-up reads
    };

    ~ZavKProtocolEngine() override;

    //==============================================================================
    // Reads (each queues one request; the reply fills the store).
    void getSticky();
    // System settings, device state, looper, drum, sticky block, all presets, current preset.
    void getStartupReads();

    using ZavProtocolCommon::getTuner;

    // Writes: the caller puts the new values into the store block first; the whole block is sent.
    using ZavProtocolCommon::setSystemSet;
    using ZavProtocolCommon::setAuxEQ;
    using ZavProtocolCommon::setLoop;
    using ZavProtocolCommon::setDrum;
    using ZavProtocolCommon::setTuner;
    using ZavProtocolCommon::setModuleLink;
    void setSticky();
    // Sends the current preset as stored preset `slot` (save) or as the edited scene `slot` (the
    // scene copy).
    void sendSavePreset (unsigned char slot);
    void setCurrentPreset (unsigned char slot);

    //==============================================================================
    // Preset files: the 388-byte channel file and the 2772-byte all-presets file.
    void exportPresetLogic();
    void exportAllPresetLogic();
    // Loads the three presets of a channel file into channel `channel` (0..6), last scene first.
    // The whole file is checked before anything is sent; a bad one is refused with a message.
    juce::Result importPreset (int channel, juce::File& file);
    // Validates the whole file before anything is sent; a bad file is refused with a message.
    juce::Result importAllPresetList (juce::File& file);
    void importAllPresetLogic();

    juce::String getGroupFileName (int group) const;  // "preset<group + 1>" + the extension
    juce::String getAllPresetsFileName() const { return features.allPresetsFileName; }
    juce::String getFileExtension() const { return features.fileExtension; }

    //==============================================================================
    // Reply matchers (-1: not this request's reply, nothing changed; 0: taken).
    int getDeviceStateCheck (const juce::MidiMessage&, const SendData*) override;
    int getAuxEQCheck (const juce::MidiMessage&, const SendData*) override;
    int getStickyCheck (const juce::MidiMessage&, const SendData*);
    int setAuxEQCheck (const juce::MidiMessage&, const SendData*) override;
    int setStickyCheck (const juce::MidiMessage&, const SendData*);
    int sendLoadPresetCheck (const juce::MidiMessage&, const SendData*) override;
    using ZavProtocolCommon::getTunerCheck;
    using ZavProtocolCommon::setTunerCheck;
    int sendSavePresetCheck (const juce::MidiMessage&, const SendData*);
    int setCurrentPresetCheck (const juce::MidiMessage&, const SendData*);

    //==============================================================================
    // Import and export state (message thread only).
    std::function<void()> chainStep;           // next step of an all-presets import
    juce::Array<int> exportQueue;              // channels still to export, taken from the end
    bool singleImport = false;                 // a channel file is being imported

protected:
    ZavKProtocolEngine (const dravon::protocol::KFraming& framing, Features features);

    // The model's store when it exists (without creating it); called under storeSwitchLock().
    KLineStore* findStore() const override = 0;

    //==============================================================================
    // The controller-value read (5E); K1 has none, the others make it public.
    void getCCValue (juce::Array<int> list); // [count, controller 1, ..., controller count]
    int getCCValueCheck (const juce::MidiMessage&, const SendData*);

    juce::Array<int> getCCValueList() const;

    //==============================================================================
    void rereadAfterReset() override { getStartupReads(); }
    void firmwareAccepted() override;
    bool applyModelControllerRow (DeviceStateStore& store, int controller, juce::uint8 value, int& notification) const override;
    std::array<int, 4> getTunerControllerSlots() const override { return { 112, 113, 114, 115 }; }
    void controllerValueStored (int controller) override;
    void handleModelNotice (int command, int subCode) override;

    const Features features;

private:
    using Matcher = int (ZavKProtocolEngine::*) (const juce::MidiMessage&, const SendData*);

    // Sends the current preset as preset `slot` with `command` (stored preset or scene).
    void writeCurrentPresetAs (juce::uint8 command, unsigned char slot, Matcher matcher);
    // The preset of a preset-write acknowledgement answering `request`, or -1.
    int acknowledgedPresetSlot (const juce::MidiMessage&, const SendData* request) const;
    void completePresetLoad (int slot);

    mutable juce::CriticalSection ccValueLock; // ccValueList is read by the input thread
    juce::Array<int> ccValueList;

    JUCE_DECLARE_NON_COPYABLE (ZavKProtocolEngine)
};
