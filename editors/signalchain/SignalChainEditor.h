#pragma once

#include "controls/TextButtonWithIcon.h"
#include "controls/ZavCustomMenu.h"
#include "controls/ZavSpectrumComponent.h"
#include "controls/ZavToggle.h"
#include "editors/ZavMainEditorBase.h"
#include "editors/signalchain/SignalChainEditorAccess.h"
#include "editors/signalchain/SignalChainEditorProfile.h"

#include <array>
#include <memory>

class CabinetIRArea;
class TypeParameterMemory;

/*  The signal-chain editor of models R6, R9, J7 and J4: the signal chain as a strip of module
    icons, the selected module's type and parameter row, the IR area, the preset buttons, the
    patch level and the buttons of the side panels. Every edit goes into the current preset of
    the model's store and out to the device at once.

    ZavMainEditorBase does what every editor does (side panels, notifications, the chain icons'
    gestures, the knob row's edits, the preset buttons, the shared layout steps); the pieces do
    most of the rest: ChainStrip, ParameterRow and TypeParameterMemory (the selected module's
    parameters), CabinetIRArea (the IR), PresetButtonBank. This class owns the children, lays
    them out, and adds what only this family has: the IR area, the speaker and web-page buttons,
    the parameter memory of each type. What a model line differs in comes from its
    SignalChainEditorProfile; MainContentComponent (R6/R9, editors/r/), MainComponentJ7 and
    MainComponentJ4 (editors/j/) are this class with their own profile. Message thread only.

    Building the editor sends nothing and writes nothing into the store.
*/
class SignalChainEditor : public ZavMainEditorBase
{
public:
    static constexpr int editorWidth = 976;
    static constexpr int editorHeight = 794;
    static constexpr int sidePanelKinds = SidePanelKindCount;
    static constexpr int rowControls = 7;
    static constexpr int presetButtonCount = 7;

    explicit SignalChainEditor (SignalChainEditorProfile profile);
    ~SignalChainEditor() override;

    bool keyPressed (const juce::KeyPress&) override;

    // Controls: the IR knobs have rules of their own; the patch level.
    void zavKnobValueChanged (ZavKnob*) override;
    void zavFaderValueChanged (ZavFaderComponent*) override;

    //==============================================================================
    void updateCurrentPreset (bool unused = false) override;

    // The type's remembered parameters (else the catalogue's defaults) for the module shown,
    // sent when `send`.
    void initEffectPara (bool send);
    static void effectSelectCallback (int result, SignalChainEditor* editor);
    static void eqSelectCallback (int result, SignalChainEditor* editor);

    // The address the web-page button opens.
    static juce::URL webPageAddress();

    //==============================================================================
    // State read by the pieces and by tests.
    CabinetIRArea& getIRArea() noexcept { return *irArea; }
    PresetButtonBank& getPresetButtons() noexcept { return *presetBank; }
    const juce::Font& getBoldLabelFont() const noexcept { return boldFont; }
    const juce::Font& getPlainLabelFont() const noexcept { return plainFont; }
    const SignalChainEditorProfile& getProfile() const noexcept { return profile; }
    const SignalChainEditorAccess& getAccess() const noexcept { return access; }

private:
    void createChildren();
    void createPieces();
    void moduleTypeChangedOnDevice (int module);
    void fitBackground();

    // ZavMainEditorBase
    DeviceStateStore* presetStore() const override;
    void storeAndSend (int controller, int value) override;
    void sendControlChange (int controller, int value) override;
    int panelDeviceId (SidePanelKind kind) const override;
    void requestTuner() override;
    void lineButtonClicked (juce::Button*) override;
    void savePreset() override;
    void typeBannerClicked() override;
    void sendSystemSettings() override;
    PresetFiles presetFiles() const override;
    void importAllPresets (juce::File& file) override;
    int moduleShownFor (int iconModule) const override;
    void iconDoubleClicked (juce::Component& icon, int module) override;
    void handleLineNotification (int id, void* data, int size) override;
    void moduleByteChangedOnDevice (int controller) override;
    void knobFollowedDevice (ZavKnob& knob) override;
    TypeMenuRules typeMenuRules() const override;
    ChainLimits layOutChildren() override;

    const SignalChainEditorProfile profile;
    const SignalChainEditorAccess access;
    // Type of each module (1..9) as the screen last showed it, so that a control change from
    // the device re-derives parameters only when a module's type really changed.
    std::array<int, 10> shownTypes {};

public:
    //==============================================================================
    // Children, in the order they are created and stacked (a later one is drawn above).
    ZavCustomMenu popupMenu { 5 };

    std::unique_ptr<juce::ImageComponent> editorBackgroundImage;
    std::unique_ptr<juce::ImageComponent> irHighCutShadow, irLowCutShadow, irLevelShadow;
    std::unique_ptr<juce::Label> irHighCutLabel, irLowCutLabel, irLevelLabel;
    std::unique_ptr<ZavKnob> irHighCutKnob, irLowCutKnob, irLevelKnob;
    std::array<std::unique_ptr<juce::ImageComponent>, rowControls> knobShadowImages;
    std::array<std::unique_ptr<ZavKnob>, rowControls> paramKnobs;
    std::array<std::unique_ptr<juce::Label>, rowControls> paramLabelComponents;
    std::unique_ptr<juce::ImageButton> settingsButton;
    std::unique_ptr<juce::TextButtonWithIcon> irNameButton;
    std::unique_ptr<ZavSpectrumComponent> spectrumView;
    std::unique_ptr<juce::ImageButton> loadIRButton, deleteIRButton, exportIRButton, saveButton;
    std::unique_ptr<juce::ImageComponent> chainStripImage;
    std::unique_ptr<juce::ImageComponent> compIcon, irIcon, eqIcon, gateIcon, ampIcon, efxIcon, reverbIcon;
    std::unique_ptr<juce::ImageButton> presetExportButton, presetImportButton, drumLoopButton;
    std::unique_ptr<juce::ImageComponent> delayIcon, modIcon;
    std::unique_ptr<ZavToggle> segmentToggleA;
    std::array<std::unique_ptr<ZavToggle>, presetButtonCount> presetButtonToggles;
    std::unique_ptr<ZavToggle> editBoxToggle;
    std::unique_ptr<juce::ImageButton> bluetoothButton, typeNameButton;
    std::unique_ptr<ZavToggle> segmentToggleB;
    std::unique_ptr<ZavPlistButton> segmentButton;
    std::unique_ptr<juce::Label> typeNameLabel;
    std::unique_ptr<juce::ImageButton> resetAllButton;
    std::unique_ptr<juce::ImageComponent> titleImage;
    std::unique_ptr<ZavFaderComponent> patchLevelFader;
    std::unique_ptr<juce::ImageButton> speakerButton, webPageButton, tunerButton;

    // Not owning: the row's shadows and labels (knobList holds the seven knobs of the row, then
    // IR level, low cut, high cut).
    juce::Array<juce::Component*> knobShadows;
    juce::Array<juce::Label*> paramLabels;

private:
    // The family's own pieces hold references to the children, so they are declared after them
    // (and go first); ZavMainEditorBase holds the others.
    std::unique_ptr<TypeParameterMemory> typeMemory;
    std::unique_ptr<CabinetIRArea> irArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SignalChainEditor)
};
