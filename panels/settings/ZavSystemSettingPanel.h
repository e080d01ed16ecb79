#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <zav_link/zav_link.h>

#include "ui/CustomLookAndFeel.h"
#include "ui/ZavButtonLanguage.h"
#include "controls/ZavImageLanguage.h"
#include "controls/ZavKnob.h"
#include "controls/ZavSettingVolumeComponent.h"
#include "controls/ZavToggle.h"
#include "panels/settings/SettingPanelBackend.h"
#include "panels/settings/SettingPanelConfig.h"

#include <optional>

/*  The system settings panel of every model: laid over the whole editor, it shows and edits the
    device's USB audio settings (routing mode, loopback, recording and playback levels, dry/wet;
    Cab Sim and Sticky Mode on the K line), picks the link's MIDI ports and the interface
    language, and shows the versions. The model's named class (ZavSettingPanelJ7, ...) chooses
    the configuration (what is on screen and where) and the backend (store and sending).

    Edits reach the device at once: a toggle writes its bits into the store's block and sends the
    block; the dragged knob and faders queue their values and the 50 ms timer sends the newest
    one. OK sends what is still queued and closes; Cancel, or a click outside the frame, drops the
    queue, writes back the values the device had when the panel first saw them, sends them and
    closes. Closing goes through CommonCode::closeSecondPanel(), which deletes the panel.

    A block is snapshot (for Cancel) and sent only once the device's own copy has arrived in the
    store: before that the store holds initial bytes that must never reach the device.
    Message thread only; the blocks are read and written through the store's locked operations.
*/
class ZavSystemSettingPanel : public juce::Component,
                              public juce::ZavMessageManagerListener,
                              public ZavKnob::Listener,
                              public ZavSettingVolumeComponent::Listener,
                              public juce::Timer,
                              public juce::Button::Listener,
                              public juce::ComboBox::Listener
{
public:
    // System block bytes the panel edits.
    static constexpr int cabSimByte = 0x04;
    static constexpr int recordingByte = 0x0F;
    static constexpr int playbackByte = 0x10;
    static constexpr int routingByte = 0x11; // bits 0-3 routing (0 Dry Out, 1 Normal, 2 Reamp), bit 4 loopback
    static constexpr int dryWetByte = 0x12;
    // Controller-table slots of the dragged controls on the K line.
    static constexpr int recordingSlot = 86, playbackSlot = 87, dryWetSlot = 89;

    ZavSystemSettingPanel (const dravon::settings::SettingPanelConfig& config, std::unique_ptr<SettingPanelBackend> backend);
    ~ZavSystemSettingPanel() override;

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    void handleNotification (int id, void* data, int size) override;
    void zavKnobValueChanged (ZavKnob*) override;
    void zavKnobMouseEnter (ZavKnob*) override;
    void volumeValueChanged (ZavSettingVolumeComponent*) override;
    void timerCallback() override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    // Writes the snapshot back into the store and sends it (nothing for a block without one).
    void logicCancel();
    // Lists the system's MIDI ports again and selects the link's open ones, notifying nobody.
    void updateDeviceList();

    // Dry/wet, recording and playback values that wait for the timer.
    bool hasPendingEdits() const noexcept;
    // The level text of a value 0..100: -12.0dB .. 12.0dB.
    static juce::String levelText (int value);

    // The children, for the editor's tests and the GUI checks (null when this model has none).
    juce::Component* getChild (dravon::settings::Child which) const;
    ZavToggle* toggle (dravon::settings::Child which) const;
    juce::Label* label (dravon::settings::Child which) const;
    ZavKnob& getDryWetKnob() const { return *dryWetKnob; }
    ZavSettingVolumeComponent& getRecordingLevelSlider() const { return *recordingLevelSlider; }
    ZavSettingVolumeComponent& getPlaybackLevelSlider() const { return *playbackLevelSlider; }
    juce::ComboBox& getMidiInputBox() const { return *midiInputBox; }
    juce::ComboBox& getMidiOutputBox() const { return *midiOutputBox; }
    juce::ComboBox& getLanguageBox() const { return *languageBox; }
    juce::Button* button (dravon::settings::Child which) const;
    ZavImageLanguage& getSettingImage() const { return *settingImage; }
    bool hasSystemSnapshot() const noexcept { return savedSystem.has_value(); }
    bool hasStickySnapshot() const noexcept { return savedStickyMode.has_value(); }
    const dravon::settings::SettingPanelConfig& getConfig() const noexcept { return config; }

private:
    struct SystemSnapshot
    {
        juce::uint8 routing, dryWet, playback, recording, loopback, cabSim;
    };

    void createChildren();
    void createChild (dravon::settings::Child which);
    juce::Label* makeLabel (const juce::String& name, const juce::String& text, juce::Justification justification);
    void styleChildren();
    void composeVersionTexts();
    void takeSnapshots();
    void refresh();
    void close();

    // Store edits: bits `mask` of system byte `index` become `value`; false without the block.
    bool writeSystemBits (int index, juce::uint8 mask, juce::uint8 value);
    bool writeStickyMode (juce::uint8 value);
    void sendSystemBlock();
    void sendStickyBlock();
    void sendQueued();
    void chooseRouting (int mode, bool loopbackAllowed);
    void showDryWetHint (int value);
    void openControllerList();
    static bool linkIsOpen();

    const dravon::settings::SettingPanelConfig& config;
    std::unique_ptr<SettingPanelBackend> backend;

    juce::Array<juce::MidiDeviceInfo> midiInputDevices, midiOutputDevices;
    std::optional<SystemSnapshot> savedSystem;
    std::optional<juce::uint8> savedStickyMode;

    juce::NormalisableRange<float> levelRange { 0.0f, 100.0f, 1.0f };
    juce::NormalisableRange<float> decibelRange { -12.0f, 12.0f, 0.1f };
    CustomLookAndFeel panelLookAndFeel;
    juce::Array<juce::uint8> pendingDryWet, pendingRecordingLevel, pendingPlaybackLevel;
    juce::Font boldFont, plainFont;

    std::unique_ptr<juce::Component> frameComponent;
    std::unique_ptr<ZavImageLanguage> settingImage;
    std::unique_ptr<ZavToggle> reampToggle, normalToggle, dryOutToggle, loopbackToggle;
    std::unique_ptr<juce::Label> titleLabel, routingModeLabel, normalLabel, reampLabel, dryOutLabel, loopbackLabel,
                                 appVersionLabel, firmwareVersionLabel, midiLabel, midiInputLabel, midiOutputLabel,
                                 aboutLabel, dryWetLabel, recordingValueLabel, playbackValueLabel, usbSettingsLabel,
                                 recordingLevelLabel, playbackLevelLabel, languageLabel;
    std::unique_ptr<juce::ImageButton> resendButton;
    std::unique_ptr<juce::ComboBox> midiInputBox, midiOutputBox, languageBox;
    std::unique_ptr<ZavKnob> dryWetKnob;
    std::unique_ptr<ZavSettingVolumeComponent> recordingLevelSlider, playbackLevelSlider;
    std::unique_ptr<ZavButtonLanguage> refreshButton, listButton, cancelButton, okButton;
    std::unique_ptr<ZavToggle> cabSimToggle, stickyOffToggle, stickyOnToggle;
    std::unique_ptr<juce::Label> cabSimLabel, stickyModeLabel, stickyOnLabel, stickyOffLabel;

    // Children in creation order (the destructor deletes them in this order too).
    std::vector<juce::Component*> childOrder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavSystemSettingPanel)
};
