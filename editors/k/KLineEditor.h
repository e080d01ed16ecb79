#pragma once

#include "controls/ZavCustomMenu.h"
#include "controls/ZavToggle.h"
#include "editors/ZavMainEditorBase.h"
#include "editors/k/KEditorTraits.h"

#include <array>
#include <memory>

class CoverPicture;
class KLineStore;

/*  The main editor of the K line (K1, K3, K5): the signal chain as a strip of module icons, the
    selected module's type and knob row, seven channel buttons with three scene buttons (21
    presets), the patch level and the buttons of the side panels. Every edit goes into the
    current preset of the model's store and out to the amp at once; what the amp reports arrives
    as a notification and is shown without being sent back.

    ZavMainEditorBase does what every editor does (side panels, notifications, the chain icons'
    gestures, the knob row's edits, the channel buttons as preset buttons, the shared layout
    steps). This class owns the children, lays them out and adds what only the K line has: the
    scene buttons and the scene copy, the amplifier's own choice pictures, the EQ panel opened
    from the EQ type menu, the amp's read-back of a new type's values, and the commands an amp
    may lack. One implementation for the three models: the model's KEditorTraits (one row each
    in KLineModels.cpp) give what differs. Message thread only. Building the editor sends
    nothing and writes nothing.
*/
class ZavEQParameterPanelBase;

class KLineEditor : public ZavMainEditorBase
{
public:
    static constexpr int editorWidth = 976;
    static constexpr int editorHeight = 440;
    static constexpr int maxKnobs = 8;
    static constexpr int channelCount = 7;
    static constexpr int sceneCount = 3;
    static constexpr int presetCount = channelCount * sceneCount;

    explicit KLineEditor (const KEditorTraits& traits);
    ~KLineEditor() override;

    const KEditorTraits& getTraits() const noexcept { return traits; }

    bool keyPressed (const juce::KeyPress&) override;
    void zavFaderValueChanged (ZavFaderComponent*) override;

    //==============================================================================
    // Refreshes (read the store; send nothing).
    void updateCurrentPreset (bool unused = false) override;
    // The channel buttons, and the scene buttons of the current channel.
    void updatePresetState() override;
    // The knob row, and the choice button's pictures for the module shown.
    void updateKnobInfo() override;

    // Menus: filled for the present state by the build functions (tests read them), answered by
    // the static callbacks (a null editor or a result below 1 does nothing).
    void buildCopySceneMenu();
    void showCopyAmpParaMenu();
    static void effectSelectCallback (int result, KLineEditor* editor);
    static void eqSelectCallback (int result, KLineEditor* editor);
    static void copySceneParaCallback (int result, KLineEditor* editor);

    //==============================================================================
    ZavCustomMenu& getMenu() noexcept { return customMenu; }

private:
    void createChildren();
    void createPieces();
    // The pictures this model shows for shared ones: its own where its screen differs (traits).
    EditorChildren::ButtonPictures modelPictures (const EditorChildren::ButtonPictures& shared) const;
    EditorChildren::TogglePictures modelPictures (const EditorChildren::TogglePictures& shared) const;
    juce::Image modelPicture (const juce::String& sharedIdentifier) const;
    KLineStore* store() const;
    void clickSceneButton (int index);
    void readBackModuleValues();
    void setChoicePictures();
    // Shows EQ layout type `eqLayoutType` in the open EQ panel (0 six bands, 2 ten bands).
    void updateEQPanelInfo (int eqLayoutType);
    ZavEQParameterPanelBase* eqPanel() const;

    // ZavMainEditorBase
    DeviceStateStore* presetStore() const override;
    void storeAndSend (int controller, int value) override;
    void sendControlChange (int controller, int value) override;
    int panelDeviceId (SidePanelKind kind) const override;
    void requestTuner() override;
    void lineButtonClicked (juce::Button*) override;
    void savePreset() override;
    void typeBannerClicked() override;
    int presetForButton (int k) const override;
    void sendSystemSettings() override;
    PresetFiles presetFiles() const override;
    void importAllPresets (juce::File& file) override;
    int moduleShownFor (int iconModule) const override;
    int bannerOf (int module) const override;
    void iconDoubleClicked (juce::Component& icon, int module) override;
    TypeMenuRules typeMenuRules() const override;
    ChainLimits layOutChildren() override;

    const KEditorTraits& traits;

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

    // Not owning: the knob row's slots in order (knobCount entries each; knobList holds the knobs).
    juce::Array<juce::Component*> knobBackList;
    juce::Array<juce::Label*> knobLabelList;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KLineEditor)
};
