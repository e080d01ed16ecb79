#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controls/TextButtonWithIcon.h"
#include "controls/ZavCustomMenu.h"
#include "controls/ZavKnob.h"
#include "controls/ZavSpectrumComponent.h"
#include "editors/CabinetIRAreaTraits.h"
#include "editors/IRImport.h"
#include "model/store/StoreRecords.h"

#include <map>
#include <memory>

// The editor's children that make up the IR area; the editor owns and places them.
struct CabinetIRParts
{
    juce::Component& owner;                 // the editor: menus and dialogs answer only while it exists
    juce::TextButtonWithIcon& irNameButton;
    ZavSpectrumComponent& spectrumView;
    ZavKnob& irLevelKnob;                   // component IDs: the controller numbers as decimal text
    ZavKnob& irLowCutKnob;
    ZavKnob& irHighCutKnob;
    juce::Label& irLevelLabel;
    juce::Label& irLowCutLabel;
    juce::Label& irHighCutLabel;
    juce::Button& loadIRButton;
    juce::Button& deleteIRButton;
    juce::Button& exportIRButton;
    ZavCustomMenu& popupMenu;               // the editor's one menu, shared with its other menus
};

// The IR area of a signal-chain editor: the cabinet menu, the slot name, the three IR knobs with
// their labels, the response curve with its cut offsets, the amplifier's linked cabinet, and the
// import, delete and export of user IR slots. The preset bytes are the truth; the display is
// rebuilt from them. Message thread only.
class CabinetIRArea
{
public:
    CabinetIRArea (const CabinetIRParts& parts, const CabinetIRTraits& traits, CabinetIRHooks hooks);
    ~CabinetIRArea();

    //==============================================================================
    // Display.
    void updateCabinet();
    void updateDynamicCabinetSpectrum();
    void knobUpdateLabelIRLevel();
    void knobUpdateLabelIRLowCut();
    void knobUpdateLabelIRHighCut();

    // True for the three IR knobs; updateLabelFor rewrites the label of one of them.
    bool isIRKnob (const ZavKnob* knob) const noexcept;
    void updateLabelFor (const ZavKnob* knob);

    // Label texts of a knob value (0..100).
    static juce::String levelText (float value);    // -12 dB .. +12 dB
    static juce::String lowCutText (float value);   // 20 Hz .. 300 Hz
    static juce::String highCutText (float value);  // 5000 Hz .. 20000 Hz

    //==============================================================================
    // Cabinet menu.
    void buildCabinetMenu();                         // fills the shared menu
    void showCabParamMenu (juce::Component* target); // builds and shows it next to target
    void cabinetMenuSelected (int result);           // the menu's answer (0 or less: dismissed)
    void releaseNameBoxFocus();                      // when the menu closes: the box looks normal again

    // The amplifier type changed: its linked cabinet with its values, then the chain rule.
    void changeAmp (juce::uint8 ampType, bool sendChainOrder);

    //==============================================================================
    // User IR slots (the load, delete and export buttons).
    void loadIRClicked();
    void deleteIRClicked();
    void exportIRClicked();

    // Handles the IR notifications (spectrum data, name acknowledged, local IR data, deleted, and
    // the 2-byte IR-refreshed form of NotifyDeviceCC). Returns false for anything else, the
    // 4-byte control change among them.
    bool handleNotification (int id, const void* data, int size);

    //==============================================================================
    // 0-based slot of the current IR, or -1 when the preset names none within the slots.
    int getCurrentSlot() const;
    bool isUserSlot (int slot) const;

    const IRPendingImports& getPendingImports() const noexcept { return pendingImports; }
    const CabinetIRTraits& getTraits() const noexcept { return traits; }

private:
    void sendKnobValues();
    void applyRememberedValues (int irType);
    void setIRType (int irType);
    void placeIRForAmp();
    void showSamples (const float* samples);
    IRBlock curveFor (int slot) const;
    bool canImportInto (int slot) const;
    void importChosenFile (const juce::File& chosen, int slot);  // reads the file off the message thread
    void uploadImported (IRImportResult& read, int slot, int readNumber); // back on the message thread
    int presetByte (int index) const;
    void setPresetByte (int index, juce::uint8 value);

    CabinetIRParts parts;
    const CabinetIRTraits& traits;
    CabinetIRHooks hooks;
    IRPendingImports pendingImports;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);
    // Reads run side by side; the last file chosen for a slot is the one it gets.
    int readsStarted = 0;
    std::map<int, int> latestReadOfSlot; // slot -> number of the last read started for it

    JUCE_DECLARE_NON_COPYABLE (CabinetIRArea)
};
