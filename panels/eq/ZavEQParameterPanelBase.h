#pragma once

#include <zav_link/zav_link.h>

#include "controls/ZavCustomMenu.h"
#include "controls/ZavEQFaderComponent.h"
#include "controls/ZavPlistButton.h"
#include "panels/eq/EQPanelLayout.h"

#include <array>
#include <functional>
#include <memory>

class DeviceStateStore;
struct EffectConfig;

/*  The equaliser overlay that a main editor lays over itself: one vertical fader per band of the
    current EQ type (with a gain scale and the band's name), a type button that names the type and
    opens a menu of the EQ types, a reset button, a three-position high-pass switch for types that
    have one, and a close surface over the rest of the editor.

    Every band value lives in the current preset of the model's store: the panel reads it there,
    writes each change there and sends it at once as a control change; control changes from the
    device (NotifyDeviceCC) move the faders without sending anything back.

    The models differ in the vertical layout (EQPanelLayout), the store, and what happens when the
    shown type really changes (bandsWillShow). The named classes of each model are thin:
    ZavEQParameterPanel (R6/R9), ZavEQParameterPanelK1, K3 and K5.

    HOW AN EDITOR USES IT (message thread only)
      - opening: make the panel (panels::makeEQParameterPanel), add it at the editor's size, then
        updateInfo (chosen type number - 1);
      - every layout of the editor while it is open: give it the editor's size, then
        updateInfo (getEQType()). Neither sends anything by itself;
      - the close surface calls CommonCode::closeSecondPanel, so the editor deletes the panel.
*/
class ZavEQParameterPanelBase : public juce::Component,
                                public juce::ZavMessageManagerListener,
                                public ZavEQFaderComponent::Listener,
                                public ZavPlistButton::Listener,
                                public juce::Button::Listener
{
public:
    using StoreGetter = std::function<DeviceStateStore*()>;
    static constexpr int bandCount = EQPanelLayout::bandCount;
    static constexpr int firstBandEntry = 31; // controller-table entry of the band at offset 0

    ~ZavEQParameterPanelBase() override;

    // Shows EQ type `type` + 1 of the catalogue (1 counts as 2, which is shown as "10-Band"):
    // the type's name, one control per element with the preset's value and controller number,
    // spread across the panel's present width. A type the catalogue lacks hides every band.
    void updateInfo (unsigned char type);
    // The type shown, as catalogue type number - 1 (0 "6-Band", 2 "10-Band").
    juce::uint8 getEQType() const noexcept { return eqType; }

    // The fader's gain (0..100 -> -15..+15 dB) in a bubble tip to its right.
    void showdBInfo (ZavEQFaderComponent* fader);

    // The type menu's answer (item id = type number; 0 when closed without a choice).
    static void eqSelectCallback (int result, ZavEQParameterPanelBase* panel);
    // Fills the type menu for the shown type (the type button shows it); tests read it.
    bool buildTypeMenu();

    void paint (juce::Graphics&) override;
    void resized() override;

    void handleNotification (int id, void* data, int size) override;
    void zavEQFaderValueChanged (ZavEQFaderComponent*) override;
    void zavPlistButtonValueChanged (ZavPlistButton*) override;
    void buttonClicked (juce::Button*) override;

    //==============================================================================
    ZavCustomMenu typeMenu { 5 };

    // Not owning: the band children in band order.
    juce::Array<ZavEQFaderComponent*> faderArray;
    juce::Array<juce::ImageComponent*> scaleImageArray;
    juce::Array<juce::Label*> bandLabelArray;

    // Children, in stacking order (a later one lies above).
    std::unique_ptr<juce::ImageButton> closeButton;  // the whole panel, under everything
    std::unique_ptr<juce::Component> frameShield;    // takes clicks inside the frame
    std::unique_ptr<juce::ImageButton> typeButton;
    std::unique_ptr<juce::Label> typeNameLabel;
    std::array<std::unique_ptr<ZavEQFaderComponent>, bandCount> bandFaders;
    std::array<std::unique_ptr<juce::ImageComponent>, bandCount> scaleImages;
    std::array<std::unique_ptr<juce::Label>, bandCount> bandLabels;
    std::unique_ptr<ZavPlistButton> hpfButton;
    std::unique_ptr<juce::ImageButton> resetButton;

protected:
    ZavEQParameterPanelBase (const EQPanelLayout& layout, StoreGetter store);

    // Runs in updateInfo before the bands are shown, with the type about to show and whether it
    // differs from the type shown before (the first call after construction is no change).
    virtual void bandsWillShow (juce::uint8 type, bool typeChanged);

    DeviceStateStore* store() const;
    // Byte of the current preset / controller in controller-table entry `entry`; -1 when absent.
    int presetByte (int index) const;
    int controllerAt (int entry) const;
    static void sendController (int controller, int value);

private:
    void createFrameControls();
    void createBandStrip();
    void setUpLabel (juce::Label& label);
    void showTypeMenu();
    void placeShownControls (const juce::Array<juce::Component*>& shown, const EffectConfig& config);

    const EQPanelLayout& layout;
    StoreGetter storeGetter;
    juce::uint8 eqType = 0;
    bool shownOnce = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavEQParameterPanelBase)
};
