#pragma once

#include "controls/ZavCustomMenu.h"
#include "controls/ZavFaderComponent.h"
#include "controls/ZavKnob.h"
#include "controls/ZavPlistButton.h"
#include "controls/ZavToggle.h"
#include "editors/SidePanels.h"
#include "editors/ZavMainEditorBase.h"
#include "editors/k/KEditorTraits.h"
#include "model/catalogue/ModuleType.h"
#include "model/store/StoreRecords.h"

#include <array>
#include <memory>

class ChainStrip;
class CoverPicture;
class ChainStripDevice;
class KLineStore;
class ParameterRow;
class PresetButtonBank;

/*  The main editor of the K line (K1, K3, K5): the signal chain as a strip of module icons, the
    selected module's type and knob row, seven channel buttons with three scene buttons (21
    presets), the patch level and the buttons of the side panels. Every edit goes into the
    current preset of the model's store and out to the amp at once; what the amp reports arrives
    as a notification and is shown without being sent back.

    One implementation for the three models: the model's KEditorTraits give what differs (knob
    count, chain modules, layout factors, menu rules, store, protocol, pictures). The shared
    pieces do the chain strip (ChainStrip), the knob row (ParameterRow) and the channel buttons
    (PresetButtonBank). Message thread only. Building the editor sends nothing and writes nothing.
*/
class ZavEQParameterPanelBase;

class KLineEditor : public ZavMainEditorBase,
                    public ZavKnob::Listener,
                    public ZavFaderComponent::Listener,
                    public ZavPlistButton::Listener,
                    public juce::Button::Listener
{
public:
    static constexpr int editorWidth = 976;
    static constexpr int editorHeight = 440;
    static constexpr int maxKnobs = 8;
    static constexpr int channelCount = 7;
    static constexpr int sceneCount = 3;
    static constexpr int presetCount = channelCount * sceneCount;

    // What a button says, for a few seconds, where the amp as it is served now lacks its command.
    static constexpr const char* sceneCopyMissingText = "Scene copy is not available on this device.";
    static constexpr const char* tunerMissingText = "The tuner is not available on this device.";
    static constexpr int missingCommandTipMs = 3000;

    explicit KLineEditor (const KEditorTraits& traits);
    ~KLineEditor() override;

    const KEditorTraits& getTraits() const noexcept { return traits; }

    //==============================================================================
    // juce::Component
    void paint (juce::Graphics&) override {}
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;

    void handleNotification (int id, void* data, int size) override;

    void zavKnobValueChanged (ZavKnob*) override;
    void zavKnobMouseEnter (ZavKnob*) override;
    void zavFaderValueChanged (ZavFaderComponent*) override;
    void zavPlistButtonValueChanged (ZavPlistButton*) override;
    void buttonClicked (juce::Button*) override;

    //==============================================================================
    // Refreshes (read the store; send nothing).
    void updateCurrentPreset (bool unused = false);
    void updatePresetState();
    void updateHeadLink();
    void updateEffectEnabled();
    void updateCurrentEffectType (int module);
    void updateKnobInfo();
    void updateKnobPosition();
    void updateEffectInfo();

    // Menus: filled for the present state by the build functions (tests read them), answered by
    // the static callbacks (a null editor or a result below 1 does nothing).
    void buildTypeMenu();
    bool buildEQTypeMenu();
    void buildCopySceneMenu();
    void showCopyAmpParaMenu();
    static void effectSelectCallback (int result, KLineEditor* editor);
    static void eqSelectCallback (int result, KLineEditor* editor);
    static void copySceneParaCallback (int result, KLineEditor* editor);

    // Opens the preset file the import dialog chose (by its size).
    void openPresetFile (const juce::File& file);

    juce::Component* getPanel (SidePanelKind kind) const noexcept { return getSidePanel ((int) kind); }
    bool isAnyPanelOpen() const noexcept;

    //==============================================================================
    int getCurrentModule() const noexcept { return currentModule; }
    juce::uint8 getCurrentType() const noexcept { return currentType; }
    ChainStrip& getChainStrip() noexcept { return *chainStrip; }
    ParameterRow& getParameterRow() noexcept { return *parameterRow; }
    juce::Array<juce::Component*> getChainIcons() const;
    ZavCustomMenu& getMenu() noexcept { return customMenu; }
    int getBannerPicture() const noexcept { return bannerPicture; }
    int getTitlePicture() const noexcept { return titlePicture; }

private:
    void createChildren();
    void createPieces();
    void setUpKnob (ZavKnob& knob, const juce::Image& filmstrip);
    KLineStore* store() const;
    PresetRecord currentPreset() const;
    int controllerAt (int entry) const;
    void storeAndSend (int controller, int value);
    void selectModule (int module);
    void toggleModule (juce::Component* icon);
    void savePreset();
    static bool hasCommand (const std::function<bool()>& has) { return ! has || has(); }
    void tellCommandMissing (juce::Component& button, const char* text);
    void importPresetFile();
    void clickChannelButton (int index);
    void clickSceneButton (int index);
    void recallPreset (int preset);
    void togglePanel (SidePanelKind kind);
    bool openPanel (SidePanelKind kind, const juce::File& file = {});
    void handleDeviceControlChange (int controller, int value);
    void readBackModuleValues();
    void setChoicePictures();
    void layOutSidePanels();
    // Hands the EQ type (0 six-band, 2 ten-band) to the open EQ panel; the EQ panel is wired in
    // here once it exists.
    // Shows EQ layout type `eqLayoutType` in the open EQ panel (0 six bands, 2 ten bands).
    void updateEQPanelInfo (int eqLayoutType);
    ZavEQParameterPanelBase* eqPanel() const;

    const KEditorTraits& traits;
    juce::Font boldFont, plainFont;
    int currentModule = AMP;
    juce::uint8 currentType = 1;
    int bannerPicture = 0;
    int titlePicture = 0;

public:
    //==============================================================================
    // Children, in the order they are created and stacked.
    ZavCustomMenu customMenu { 5 };

    std::unique_ptr<CoverPicture> backgroundImage;
    std::unique_ptr<juce::Label> emptyLabel, volumeLabel;
    std::array<std::unique_ptr<juce::ImageComponent>, maxKnobs> knobBacks;
    std::array<std::unique_ptr<ZavKnob>, maxKnobs> knobs;
    std::array<std::unique_ptr<juce::Label>, maxKnobs> knobLabels;
    std::unique_ptr<juce::ImageButton> settingButton, saveButton;
    std::unique_ptr<juce::ImageComponent> chainBackImage;
    std::array<std::unique_ptr<juce::ImageComponent>, lastModule + 1> moduleIcons; // by module number
    std::unique_ptr<juce::ImageButton> exportButton, importButton, drumLoopButton;
    std::unique_ptr<ZavToggle> ampSegmentToggle;
    std::array<std::unique_ptr<ZavToggle>, channelCount> channelButtons;
    std::unique_ptr<ZavToggle> listEditButton;
    std::unique_ptr<juce::ImageButton> bluetoothButton, effectTypeButton;
    std::unique_ptr<ZavToggle> effectSegmentToggle;
    std::unique_ptr<ZavPlistButton> segmentButton;
    std::unique_ptr<juce::Label> typeNameLabel;
    std::unique_ptr<juce::ImageButton> resetAllButton;
    std::unique_ptr<juce::ImageComponent> titleImage;
    std::unique_ptr<ZavFaderComponent> patchLevelFader;
    std::unique_ptr<juce::Label> presetLabel, patchLevelLabel, proSceneLabel;
    std::array<std::unique_ptr<ZavToggle>, sceneCount> sceneButtons;
    std::unique_ptr<juce::ImageButton> copySceneButton, tunerButton;

    // Not owning: the knob row's slots in order (knobCount entries each).
    juce::Array<ZavKnob*> knobList;
    juce::Array<juce::Component*> knobBackList;
    juce::Array<juce::Label*> knobLabelList;

private:
    std::unique_ptr<ChainStripDevice> chainDevice;
    std::unique_ptr<ChainStrip> chainStrip;
    std::unique_ptr<ParameterRow> parameterRow;
    std::unique_ptr<PresetButtonBank> channelBank;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KLineEditor)
};
