#pragma once

#include <zav_link/zav_link.h>

#include "controls/ZavFaderComponent.h"
#include "controls/ZavKnob.h"
#include "controls/ZavPlistButton.h"
#include "editors/ChainStripTraits.h"
#include "editors/SidePanels.h"
#include "model/catalogue/ModuleType.h"
#include "model/store/StoreRecords.h"
#include "ui/ZavPanelHost.h"

#include <functional>
#include <memory>
#include <vector>

class ChainStrip;
class ChainStripDevice;
class DeviceStateStore;
class ParameterRow;
class PresetButtonBank;
class ZavCustomMenu;
class ZavToggle;
struct ParameterRowTraits;
struct PresetButtonBankTraits;

/*  What every model's main editor does alike, for both editor families: the signal-chain editor
    of R6, R9, J7 and J4 (SignalChainEditor) and the K-line editor (KLineEditor). It is the editor
    on screen (CommonCode's parentComponent), listens on the notification bus and keeps one owning
    slot per side panel kind; it owns the pieces both families build (ChainStrip, ParameterRow,
    PresetButtonBank) and holds the steps they take alike:

    - the side panels: which button opens or closes which panel, export closing all first, the
      import button choosing a file, the tuner asking the amp for its values, the version-error
      panel (ZavMainEditorBasePanels.cpp);
    - the notifications and the control changes the amp reports by itself
      (ZavMainEditorBaseEvents.cpp);
    - the chain icons' mouse gestures and the knob row's edits, the preset buttons
      (ZavMainEditorBaseEdits.cpp);
    - the refreshes of the module shown, the menus of types, the shared steps of the layout
      (ZavMainEditorBaseDisplay.cpp).

    A family creates its own children (their names and stacking order are its own), points
    `controls` at those that every editor has, and answers the hooks below with what it does
    differently. Message thread only.
*/
class ZavMainEditorBase : public juce::Component,
                          public juce::ZavMessageManagerListener,
                          public ZavPanelHost,
                          public ZavKnob::Listener,
                          public ZavFaderComponent::Listener,
                          public ZavPlistButton::Listener,
                          public juce::Button::Listener
{
public:
    // `panelKinds` counts the editor's side panels, the version-error panel (the last slot) among them.
    ZavMainEditorBase (int width, int height, int panelKinds);
    ~ZavMainEditorBase() override;

    //==============================================================================
    // Side panels.

    // Deletes every open side panel and clears its slot.
    void closePanel() override;

    // Opens the settings panel of the model this editor was built for, in the SidePanelKind slot,
    // unless it is open, and returns it.
    juce::Component* openSettingPanel();

    // The device id of the model this editor was built for (it stays when the device goes away).
    int getModelDeviceId() const noexcept { return modelDeviceId; }

    int getPanelKindCount() const noexcept { return (int) sidePanels.size(); }
    int getVersionErrorSlot() const noexcept { return getPanelKindCount() - 1; }
    juce::Component* getSidePanel (int kind) const noexcept;
    juce::Component* getPanel (SidePanelKind kind) const noexcept { return getSidePanel ((int) kind); }
    bool isAnyPanelOpen() const noexcept;

    //==============================================================================
    // juce::Component
    void paint (juce::Graphics&) override {}
    // The family's places (layOutChildren), then what follows from them in every editor.
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    // Bus
    void handleNotification (int id, void* data, int size) override;

    // Controls (the patch level fader's edit is each family's own)
    void zavKnobValueChanged (ZavKnob*) override;
    void zavKnobMouseEnter (ZavKnob*) override;
    void zavPlistButtonValueChanged (ZavPlistButton*) override;
    void buttonClicked (juce::Button*) override;

    //==============================================================================
    // Refreshes: they read the store and send nothing.
    virtual void updateCurrentPreset (bool unused = false) = 0;
    virtual void updatePresetState();
    virtual void updateKnobInfo();
    void updateKnobPosition();
    void updateEffectInfo();
    void updateCurrentEffectType (int module);
    void updateEffectEnabled();
    void updateHeadLink();

    // The module type menu and the EQ type menu, filled for the present state (shown by the
    // clicks; tests read them).
    void buildTypeMenu();
    bool buildEQTypeMenu();

    // Opens the preset file the import dialog chose, by its size: a file of all presets goes to
    // the amp, a file of one preset (K: one channel) opens the import panel.
    void openPresetFile (const juce::File& file);

    //==============================================================================
    // State read by the pieces and by tests.
    int getCurrentModule() const noexcept { return currentModule; }
    juce::uint8 getCurrentType() const noexcept { return currentType; }
    ChainStrip& getChainStrip() noexcept { return *chainStrip; }
    ParameterRow& getParameterRow() noexcept { return *parameterRow; }
    juce::Array<juce::Component*> getChainIcons() const;
    // Embedded picture number the title and the type banner show (0 for none).
    int getTitlePicture() const noexcept { return titlePicture; }
    int getBannerPicture() const noexcept { return bannerPicture; }

    // Not owning: every knob of the editor, the knob row's first (the family adds its others).
    juce::Array<ZavKnob*> knobList;

protected:
    //==============================================================================
    // What the family builds.

    // The children every editor has, whatever the family calls them; pointed at the family's own
    // before setUpSharedControls.
    struct Controls
    {
        ZavCustomMenu* menu = nullptr;                       // the type and EQ menus
        juce::Button* settings = nullptr;
        juce::Button* save = nullptr;
        juce::Button* presetExport = nullptr;
        juce::Button* presetImport = nullptr;
        juce::Button* drumLoop = nullptr;
        juce::Button* bluetooth = nullptr;
        juce::Button* resetAll = nullptr;
        juce::Button* tuner = nullptr;
        juce::ImageButton* typeBanner = nullptr;             // shows the module's banner, opens the type menu
        juce::Label* typeName = nullptr;
        juce::ImageComponent* title = nullptr;
        ZavToggle* switchToggle = nullptr;                   // the knob row's switch
        ZavToggle* twoChoiceToggle = nullptr;
        ZavPlistButton* choiceButton = nullptr;              // the knob row's three-position button
        ZavToggle* editBox = nullptr;                        // the preset buttons' edit mode
        ZavFaderComponent* patchLevel = nullptr;
    };

    // The knob row's slots and the preset buttons, for the pieces.
    struct PieceControls
    {
        juce::Array<ZavKnob*> rowKnobs;
        juce::Array<juce::Component*> rowShadows;
        juce::Array<juce::Label*> rowLabels;
        juce::Array<ZavToggle*> presetButtons;
    };

    // The patch level listens; the knob row's switches start hidden; the choice button starts on
    // the effect pictures, hidden; the edit box starts off.
    void setUpSharedControls();
    // A knob of the editor: the row's look (EditorChildren::setUpKnob), this editor listening;
    // added to knobList.
    void setUpKnob (ZavKnob& knob, const juce::Image& filmstrip);
    // The chain strip (over the store, with `sendChainOrder` writing the order to the amp), the
    // knob row and the preset buttons, which look their pictures up by name through
    // `presetPictures` (CommonCode's lookup without one). The family registers its chain icons
    // afterwards.
    void createPieces (const ChainStripTraits& chain, std::function<void()> sendChainOrder,
                       const ParameterRowTraits& row, const PresetButtonBankTraits& presets,
                       const PieceControls& pieceControls,
                       std::function<juce::Image (const juce::String&)> presetPictures = {});
    // The pieces hold references to the family's children: its destructor calls this first.
    void releasePieces();
    // The title picture `picture`, centred.
    void showTitle (int picture);

    // For a constructor that fails part way: the editor CommonCode named before this one is
    // named again.
    void restorePreviousEditor();

    //==============================================================================
    // The store and the link.

    // The model's store once it exists and is initialised, else null.
    virtual DeviceStateStore* presetStore() const = 0;
    // Copy of the current preset (all zero without a store).
    PresetRecord currentPreset() const;
    // Controller number in controller-table entry `entry`, -1 without a store.
    int controllerAt (int entry) const;
    // An edit of the current preset: stored and sent as a control change, by the family's rules.
    virtual void storeAndSend (int controller, int value) = 0;
    // One control change on the family's way to the link.
    virtual void sendControlChange (int controller, int value) = 0;
    // The controller number a control carries in its component id; -1 when it carries none (a
    // control not yet filled must never write preset byte 0 through controller 0).
    static int controllerOf (const juce::Component& control);
    void showEditTip (ZavKnob& knob);

    //==============================================================================
    // Side panels.

    // Puts `panel` in its slot (deleting what was there), shows it at the editor's size.
    void showSidePanel (int kind, std::unique_ptr<juce::Component> panel);
    // Firmware too old: shows the version-error panel, or, while it shows, closes every panel.
    void toggleVersionErrorPanel();
    // Closes every panel when `kind` is open, else opens it.
    void togglePanel (SidePanelKind kind);
    // Opens the panel of `kind` built for panelDeviceId; false where that model has none.
    bool openPanel (SidePanelKind kind, const juce::File& file = {});
    // The device id a panel of `kind` is built for.
    virtual int panelDeviceId (SidePanelKind kind) const = 0;
    // The tuner button: the request of the amp's tuner values once the panel shows.
    virtual void requestTuner() = 0;
    // The buttons only the family has (IR, speaker, scenes...).
    virtual void lineButtonClicked (juce::Button*) {}
    // Open panels keep their corner and take the editor's size; the EQ panel spreads its bands
    // out for the new width (this sends nothing).
    void layOutSidePanels();

    //==============================================================================
    // Presets.

    virtual void savePreset() = 0;
    // The type banner was clicked: the family shows its type menu.
    virtual void typeBannerClicked() = 0;
    // The preset a click on preset button `k` recalls (K: the channel's remembered scene).
    virtual int presetForButton (int k) const { return k; }
    // Sends the system block after an edit of the preset enable bits.
    virtual void sendSystemSettings() = 0;
    // Sends program change `preset`, shows it on the buttons and recalls it from the store.
    void selectPreset (int preset);
    // Makes the stored preset `preset` the current one, then tells every screen.
    void recallPreset (int preset);

    // What a family's preset files are: the pattern the import dialog offers, the sizes of a file
    // of all presets and of one preset (K: one channel); any other size is refused with a message.
    struct PresetFiles
    {
        juce::String pattern;
        juce::int64 allPresetsSize = 0;
        juce::int64 onePresetSize = 0;
    };
    virtual PresetFiles presetFiles() const = 0;
    // Hands a file of all presets to the amp (the protocol refuses a bad file with its own message).
    virtual void importAllPresets (juce::File& file) = 0;

    //==============================================================================
    // What the family shows differently.

    // The module whose parameters a click on a chain icon of `module` shows; 0 for none.
    virtual int moduleShownFor (int iconModule) const = 0;
    // The type banner of `module` (embedded picture number); 0 where the module has none, and the
    // banner shown stays.
    virtual int bannerOf (int module) const;
    // A double click on a chain icon (an EQ or cabinet menu).
    virtual void iconDoubleClicked (juce::Component& icon, int module) = 0;
    // Notifications the family handles beyond the shared ones (and a control-change notification
    // that is not one: the IR area's slot refresh).
    virtual void handleLineNotification (int, void*, int) {}
    // A module byte changed on the amp (`controller` in the module range), before the refresh.
    virtual void moduleByteChangedOnDevice (int /*controller*/) {}
    // A knob that followed the amp's value.
    virtual void knobFollowedDevice (ZavKnob&) {}
    // The rules of the type menu.
    struct TypeMenuRules
    {
        bool ampAcceptsSecondName = false;     // an amplifier with only its second name listed counts
        bool keepsItemsWithoutTypeNames = false; // a module without type names leaves the menu as it was
    };
    virtual TypeMenuRules typeMenuRules() const = 0;
    // The steps of every updateCurrentPreset once the current type is known: the preset buttons,
    // the knob row, the type's name, the chain's on/off pictures, the type banner.
    void refreshShownPreset();
    // Places every child for the present size (fonts included); returns the chain strip's limits
    // in pixels: the first icon's left edge and the last one's centre.
    struct ChainLimits { int left = 0, right = 0; };
    virtual ChainLimits layOutChildren() = 0;
    // The knob row's switch, two-choice toggle and choice button share one place.
    void placeRowSwitches (juce::Rectangle<int> place);

    Controls controls;
    int currentModule = AMP;
    juce::uint8 currentType = 1;
    int bannerPicture = 0;
    int titlePicture = 0;
    // The embedded fonts, their heights set by the layout.
    juce::Font boldFont, plainFont;

    std::unique_ptr<ChainStripDevice> chainDevice;
    std::unique_ptr<ChainStrip> chainStrip;
    std::unique_ptr<ParameterRow> parameterRow;
    std::unique_ptr<PresetButtonBank> presetBank;

private:
    void selectModule (int iconModule);
    void toggleModule (juce::Component* icon);
    void editEnableBits();
    void clickPresetButton (juce::Button& button, int k);
    void importPresetFile();
    void handleDeviceControlChange (int controller, int value);

    std::vector<std::unique_ptr<juce::Component>> sidePanels;
    juce::Component::SafePointer<juce::Component> previousEditor;
    const int modelDeviceId;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavMainEditorBase)
};
