#pragma once

#include "controls/TextButtonWithIcon.h"
#include "controls/ZavCustomMenu.h"
#include "controls/ZavFaderComponent.h"
#include "controls/ZavKnob.h"
#include "controls/ZavPlistButton.h"
#include "controls/ZavSpectrumComponent.h"
#include "controls/ZavToggle.h"
#include "editors/SidePanels.h"
#include "editors/signalchain/SignalChainEditorAccess.h"
#include "editors/signalchain/SignalChainEditorProfile.h"
#include "editors/ZavMainEditorBase.h"
#include "model/catalogue/ModuleType.h"
#include "model/store/StoreRecords.h"

#include <array>
#include <memory>

class CabinetIRArea;
class ChainStrip;
class ChainStripDevice;
class ParameterRow;
class PresetButtonBank;
class TypeParameterMemory;

/*  The signal-chain editor of models R6, R9, J7 and J4: the signal chain as a strip of module
    icons, the selected module's type and parameter row, the IR area, the preset buttons, the
    patch level and the buttons of the side panels. Every edit goes into the current preset of
    the model's store and out to the device at once.

    The shared pieces do most of the work: ChainStrip (order and on/off look of the icons),
    ParameterRow and TypeParameterMemory (the selected module's parameters), CabinetIRArea (the
    IR), PresetButtonBank (the preset buttons). This class owns the children, lays them out,
    routes the events to the pieces and handles the notifications. What a model line differs in
    comes from its SignalChainEditorProfile; MainContentComponent (R6/R9), MainComponentJ7 and
    MainComponentJ4 are this class with their own profile. Message thread only.

    Building the editor sends nothing and writes nothing into the store.
*/
class SignalChainEditor : public ZavMainEditorBase,
                             public ZavKnob::Listener,
                             public ZavFaderComponent::Listener,
                             public ZavPlistButton::Listener,
                             public juce::Button::Listener
{
public:
    static constexpr int editorWidth = 976;
    static constexpr int editorHeight = 794;
    static constexpr int sidePanelKinds = SidePanelKindCount;
    static constexpr int rowControls = 7;
    static constexpr int presetButtonCount = 7;

    explicit SignalChainEditor (SignalChainEditorProfile profile);
    ~SignalChainEditor() override;

    //==============================================================================
    // juce::Component
    void paint (juce::Graphics&) override {}
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;

    // Bus
    void handleNotification (int id, void* data, int size) override;

    // Controls
    void zavKnobValueChanged (ZavKnob*) override;
    void zavKnobMouseEnter (ZavKnob*) override;
    void zavFaderValueChanged (ZavFaderComponent*) override;
    void zavPlistButtonValueChanged (ZavPlistButton*) override;
    void buttonClicked (juce::Button*) override;

    //==============================================================================
    // Display.
    void updateCurrentPreset (bool unused = false);
    void updateKnobInfo();
    void updateKnobPosition();
    void updateEffectInfo();
    void updateCurrentEffectType (int module);
    void updateEffectEnabled();
    void updatePresetState();

    // Edits.
    void initEffectPara (bool send);
    // The module type menu and the EQ type menu, filled for the present state (shown by the
    // clicks; tests read them).
    void buildTypeMenu();
    bool buildEQTypeMenu();
    static void effectSelectCallback (int result, SignalChainEditor* editor);
    static void eqSelectCallback (int result, SignalChainEditor* editor);

    // Side panels.
    juce::Component* getPanel (SidePanelKind kind) const noexcept { return getSidePanel ((int) kind); }
    bool isAnyPanelOpen() const noexcept;

    // The address the web-page button opens.
    static juce::URL webPageAddress();

    //==============================================================================
    // State read by the pieces and by tests.
    int getCurrentModule() const noexcept { return currentModule; }
    juce::uint8 getCurrentType() const noexcept { return currentType; }
    ChainStrip& getChainStrip() noexcept { return *chainStrip; }
    ParameterRow& getParameterRow() noexcept { return *parameterRow; }
    CabinetIRArea& getIRArea() noexcept { return *irArea; }
    PresetButtonBank& getPresetButtons() noexcept { return *presetButtons; }
    juce::Array<juce::Component*> getChainIcons() const;
    const juce::Font& getBoldLabelFont() const noexcept { return boldLabelFont; }
    const juce::Font& getPlainLabelFont() const noexcept { return plainLabelFont; }
    // Embedded picture number the title, the type banner and each icon show (0 for none).
    int getTitlePicture() const noexcept { return titlePicture; }
    int getBannerPicture() const noexcept { return bannerPicture; }
    const SignalChainEditorProfile& getProfile() const noexcept { return profile; }
    const SignalChainEditorAccess& getAccess() const noexcept { return access; }

private:
    void createChildren();
    void setUpKnob (ZavKnob& knob, const juce::Image& filmstrip);
    void createPieces();
    void selectModule (int module);
    void toggleModule (juce::Component* icon);
    void storeAndSend (int controller, int value);
    void showEditTip (ZavKnob& knob, int placement);
    void clickPresetButton (int index);
    void savePreset();
    void importPresetFile();
    void openPresetFile (const juce::File& file);
    void togglePanel (SidePanelKind kind);
    bool openPanel (SidePanelKind kind, const juce::File& file = {});
    void handleDeviceControlChange (int controller, int value);
    void layOutSidePanels();
    void fitBackground();
    void moduleTypeChangedOnDevice (int module);

    const SignalChainEditorProfile profile;
    const SignalChainEditorAccess access;
    // Type of each module (1..9) as the screen last showed it, so that a control change from
    // the device re-derives parameters only when a module's type really changed.
    std::array<int, 10> shownTypes {};

    juce::Font boldLabelFont, plainLabelFont;
    int currentModule = AMP;
    juce::uint8 currentType = 1;
    int titlePicture = 0;
    int bannerPicture = 0;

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

    // Not owning: every knob (the seven of the row, then IR level, low cut, high cut), the row's
    // shadows and labels.
    juce::Array<ZavKnob*> knobList;
    juce::Array<juce::Component*> knobShadows;
    juce::Array<juce::Label*> paramLabels;

private:
    // The pieces hold references to the children, so they are declared after them (and go first).
    std::unique_ptr<ChainStripDevice> chainDevice;
    std::unique_ptr<ChainStrip> chainStrip;
    std::unique_ptr<ParameterRow> parameterRow;
    std::unique_ptr<TypeParameterMemory> typeMemory;
    std::unique_ptr<PresetButtonBank> presetButtons;
    std::unique_ptr<CabinetIRArea> irArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SignalChainEditor)
};
