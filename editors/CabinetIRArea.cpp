/*
 * Drives the IR area of a chain editor from the current preset bytes. The masked IR slot number
 * picks the slot name, which load, delete and export buttons show, and the curve, which comes from
 * embedded factory blocks or cached user data. Knob positions are read back from the preset's
 * controller values. Choosing from the cabinet menu, or changing the amplifier, writes the slot
 * and knob bytes into the store and sends them as controllers; updateCabinet and
 * updateDynamicCabinetSpectrum then rebuild the display from those bytes. Asynchronous callbacks
 * check a safe pointer to the owner and a weak copy of alive before they touch the area.
 */
#include "editors/CabinetIRArea.h"

#include "controls/IRCutTables.h"
#include "ui/FileChooserSeam.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/LocalCacheStore.h"
#include "protocol/ZavProtocolEngine.h"

#include <DravonBinaryData.h>

#include <cmath>

namespace
{
// Example: a byte of 69 (64 + 5) masks to 5, so the flag never reaches a slot number.
constexpr int slotNumberMask = 0xBF; // the IR slot number; bit 6 is the module's on/off flag
constexpr int onOffFlag = 64;        // kept as it is when the slot changes
constexpr int knobCount = 3;

// Clamps to the 7-bit controller range: 200 becomes 127 and -3 becomes 0.
juce::uint8 toControllerValue (int value)
{
    return (juce::uint8) juce::jlimit (0, 127, value);
}
} // namespace

CabinetIRArea::CabinetIRArea (const CabinetIRParts& p, const CabinetIRTraits& t, CabinetIRHooks h)
    : parts (p), traits (t), hooks (std::move (h))
{
    // The later code calls every hook without a null check, so all eight must be set.
    jassert (hooks.store && hooks.protocol && hooks.deviceId && hooks.sendController && hooks.linkOpen
             && hooks.placeIRIcon && hooks.sendChainOrder && hooks.reportImportFailure);

    // The protocol's IR export asks for its file through the same dialogs as the import.
    if (auto* protocol = hooks.protocol())
        dravon::FileChooserSeam::connectIRExport (*protocol);
}

CabinetIRArea::~CabinetIRArea()
{
    *alive = false; // a read still running finds the area gone and drops what it read
}

//==============================================================================
int CabinetIRArea::presetByte (int index) const
{
    auto* store = hooks.store();
    const int value = store != nullptr ? store->getBlockByte (DeviceStateStore::Block::currentPreset, index) : -1;
    // A missing store and a negative value from the store both come out as 0, which updateCabinet
    // treats as no IR at all.
    return juce::jmax (0, value);
}

void CabinetIRArea::setPresetByte (int index, juce::uint8 value)
{
    if (auto* store = hooks.store())
        store->setBlockByte (DeviceStateStore::Block::currentPreset, index, value);
}

int CabinetIRArea::getCurrentSlot() const
{
    const int number = presetByte (traits.irModule) & slotNumberMask;
    // Example: a byte of 69 masks to 5, which gives slot 4; a number of 0, or one above slotCount,
    // gives -1.
    return number >= 1 && number <= traits.slotCount ? number - 1 : -1;
}

bool CabinetIRArea::isUserSlot (int slot) const
{
    // Factory slots take the low numbers: with 10 factory slots and 16 slots in all, slots 10 to
    // 15 are user slots.
    return slot >= traits.factoryCount (hooks.deviceId()) && slot < traits.slotCount;
}

//==============================================================================
void CabinetIRArea::updateCabinet()
{
    const int number = presetByte (traits.irModule) & slotNumberMask;
    // A slot number of 0 leaves the name, the buttons, the knobs and the curve as they were.
    if (number == 0)
        return;

    auto* store = hooks.store();
    const int slot = number - 1;
    // A number above slotCount still refreshes the area, but with an empty name, hidden buttons
    // and the flat curve.
    const bool validSlot = number <= traits.slotCount;

    parts.irNameButton.setButtonText (store != nullptr && validSlot ? store->getIRName ((unsigned char) slot) : juce::String());

    const bool userSlot = validSlot && isUserSlot (slot);
    bool holdsIR = false;
    if (userSlot && store != nullptr)
    {
        _IRNameInfo record;
        // Loading is offered into an empty user slot; delete and export only appear once the
        // cached record is marked used.
        holdsIR = store->copyIRRecord (slot, record) && record.used != 0;
    }

    parts.loadIRButton.setVisible (userSlot);
    parts.deleteIRButton.setVisible (userSlot && holdsIR);
    parts.exportIRButton.setVisible (userSlot && holdsIR);

    for (auto* knob : { &parts.irLevelKnob, &parts.irLowCutKnob, &parts.irHighCutKnob })
    {
        // The knob's component ID holds its controller number; an ID outside 0..255, or a missing
        // store, sets the knob to 0.
        const int controller = knob->getComponentID().getIntValue();
        const int value = store != nullptr && juce::isPositiveAndBelow (controller, 256)
                              ? store->getCurrentPresetMidiCCValue ((unsigned char) controller)
                              : 0;
        knob->setValue ((float) value, false);
    }

    knobUpdateLabelIRLevel();
    knobUpdateLabelIRHighCut();
    knobUpdateLabelIRLowCut();

    const auto curve = curveFor (validSlot ? slot : -1);
    showSamples (curve.data());
}

IRBlock CabinetIRArea::curveFor (int slot) const
{
    IRBlock block {};
    block[0] = 1.0f; // a unit impulse: the flat curve of a slot without samples

    if (slot < 0)
        return block;

    // The embedded resource holds one block per factory slot, in slot order.
    if (! isUserSlot (slot))
    {
        int size = 0;
        const auto* data = BinaryData::getNamedResource (traits.factoryIRResource, size);
        const auto blockBytes = (int) sizeof (IRBlock);

        // Example: slot 2 needs at least three blocks of data; a shorter or missing resource
        // leaves the unit impulse.
        if (data != nullptr && (slot + 1) * blockBytes <= size)
            std::memcpy (block.data(), data + slot * blockBytes, (size_t) blockBytes);

        return block;
    }

    if (auto* store = hooks.store())
    {
        const auto record = store->loadLocalIRData ((unsigned char) slot);
        // An unused record leaves the unit impulse in place.
        if (record.used != 0)
            std::copy (std::begin (record.samples), std::end (record.samples), block.begin());
    }

    return block;
}

void CabinetIRArea::showSamples (const float* samples)
{
    parts.spectrumView.setNewDataRaw (samples);
}

void CabinetIRArea::updateDynamicCabinetSpectrum()
{
    if ((presetByte (traits.irModule) & slotNumberMask) > traits.slotCount)
        return;

    // The knob values are clamped to a byte because they index the cut tables directly.
    auto knobByte = [] (const ZavKnob& knob) { return (juce::uint8) juce::jlimit (0, 255, (int) knob.getValue()); };

    auto& view = parts.spectrumView;
    const auto level = knobByte (parts.irLevelKnob);
    const auto lowCut = knobByte (parts.irLowCutKnob);
    const auto highCut = knobByte (parts.irHighCutKnob);

    // The view's old cuts are compared before they are overwritten, so the table rows are copied
    // only when a cut moves; a level change alone just repaints.
    const bool cutsChanged = lowCut != view.irLowCut || highCut != view.irHighCut;
    view.irLevel = level;
    view.irLowCut = lowCut;
    view.irHighCut = highCut;

    if (cutsChanged)
    {
        const auto copyRow = [] (const float* row, std::vector<float>& target)
        {
            // Copies no more values than the target vector holds, and never more than one table
            // row.
            const auto count = juce::jmin (target.size(), (size_t) CutDBTable::columns);
            std::copy (row, row + count, target.begin());
        };

        copyRow (lowCutDBTable[lowCut], view.lowCutDB);
        copyRow (highCutDBTable[highCut], view.highCutDB);
    }

    view.repaint();
}

//==============================================================================
juce::String CabinetIRArea::levelText (float value)
{
    // Maps 0..100 onto -12..+12 dB: 75 gives +6.0 dB, 50 gives +0.0 dB (zero takes the plus sign),
    // and 0 gives -12.0 dB.
    const double db = juce::jlimit (0.0, 1.0, (double) value / 100.0) * 24.0 - 12.0;
    return juce::String::formatted (db < 0.0 ? "%.1f dB" : "+%.1f dB", db);
}

juce::String CabinetIRArea::lowCutText (float value)
{
    // Maps 0..100 onto 20..300 Hz: 50 gives 0.5 * 280 + 20 = 160 Hz.
    return juce::String::formatted ("%.0f Hz", std::round ((double) value / 100.0 * 280.0 + 20.0));
}

juce::String CabinetIRArea::highCutText (float value)
{
    // 5000 * 4^(v / 100), computed as 10 to the power log10(5000) + v * log10(4) / 100. The
    // exponent is a float, the power is taken in double and the result held as a float; so 79
    // reads 14949 Hz, where the same sum in double throughout would read 14948 Hz.
    const float exponent = value * 0.0060206009f + 3.6989701f;
    const auto hertz = (float) std::pow (10.0, (double) exponent);
    return juce::String::formatted ("%.0f Hz", (double) hertz);
}

void CabinetIRArea::knobUpdateLabelIRLevel()
{
    parts.irLevelLabel.setText (levelText (parts.irLevelKnob.getValue()), juce::dontSendNotification);
}

void CabinetIRArea::knobUpdateLabelIRLowCut()
{
    parts.irLowCutLabel.setText (lowCutText (parts.irLowCutKnob.getValue()), juce::dontSendNotification);
}

void CabinetIRArea::knobUpdateLabelIRHighCut()
{
    parts.irHighCutLabel.setText (highCutText (parts.irHighCutKnob.getValue()), juce::dontSendNotification);
}

bool CabinetIRArea::isIRKnob (const ZavKnob* knob) const noexcept
{
    // Matches by pointer identity; any other knob gives false.
    return knob == &parts.irLevelKnob || knob == &parts.irLowCutKnob || knob == &parts.irHighCutKnob;
}

void CabinetIRArea::updateLabelFor (const ZavKnob* knob)
{
    if (knob == &parts.irLevelKnob)
        knobUpdateLabelIRLevel();
    else if (knob == &parts.irLowCutKnob)
        knobUpdateLabelIRLowCut();
    else if (knob == &parts.irHighCutKnob)
        knobUpdateLabelIRHighCut();
}

//==============================================================================
void CabinetIRArea::buildCabinetMenu()
{
    auto& menu = parts.popupMenu;
    // The menu is shared with the editor's other menus, so it is emptied and rebuilt each time it
    // is shown.
    menu.clear();

    auto* store = hooks.store();
    const int current = presetByte (traits.irModule) & slotNumberMask;
    const int factory = traits.factoryCount (hooks.deviceId());

    for (int slot = 0; slot < traits.slotCount; ++slot)
    {
        const auto text = store != nullptr ? store->getIRName ((unsigned char) slot)
                                           : juce::String (slot + 1) + ".--------";
        // Item IDs are slot + 1, which matches the preset numbering and keeps 0 free for a
        // dismissed menu; the current slot is ticked.
        menu.addItem (slot + 1, text, true, slot + 1 == current);

        // The separator follows the last factory slot; with no factory slots, slot + 1 never
        // equals 0, so no separator is added.
        if (slot + 1 == factory)
            menu.addSeparator();
    }
}

void CabinetIRArea::showCabParamMenu (juce::Component* target)
{
    buildCabinetMenu();

    juce::Component::SafePointer<juce::Component> owner (&parts.owner);
    std::weak_ptr<bool> areaAlive = alive;

    parts.popupMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (target),
                                   [this, owner, areaAlive] (int result)
                                   {
                                       // The answer arrives after this call has returned; alive is
                                       // owned by the area, so the weak copy expires once the area
                                       // is destroyed.
                                       if (owner == nullptr || areaAlive.expired())
                                           return;

                                       // The click that opened the menu gave the name box the
                                       // keyboard focus; kept, its focus colour looks stuck.
                                       releaseNameBoxFocus();

                                       cabinetMenuSelected (result);
                                   });
}

void CabinetIRArea::releaseNameBoxFocus()
{
    auto& box = parts.irNameButton;
    // Only focus held by the box itself counts, not focus held by a child.
    if (! box.hasKeyboardFocus (false))
        return;

    // Back to the window, which takes the keys of the whole program, when it wants them.
    auto* window = box.getTopLevelComponent();
    if (window != nullptr && window != &box && window->getWantsKeyboardFocus())
        window->grabKeyboardFocus();
    else
        box.giveAwayKeyboardFocus();
}

void CabinetIRArea::cabinetMenuSelected (int result)
{
    // A result of 0 means the menu was dismissed; numbers above slotCount are ignored as well.
    if (result <= 0 || result > traits.slotCount)
        return;

    // The new type goes out first, keeping the on/off bit; the knob bytes are written, sent, and
    // then everything is redrawn.
    setIRType (result);

    if (auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr())
    {
        if (auto* type = catalogue->getEffectConfig ((_imodule_t) traits.irModule, result))
        {
            for (int i = 0; i < knobCount; ++i)
                setPresetByte (traits.knobPresetBytes[(size_t) i],
                               toControllerValue (i < type->values.size() ? type->values[i] : 0));

            // Values remembered for this type override the catalogue defaults written just above.
            applyRememberedValues (result);
        }
    }

    // The knob values are sent even when the catalogue or the type entry is missing; they then
    // carry the old bytes.
    sendKnobValues();
    updateCabinet();
    updateDynamicCabinetSpectrum();
}

void CabinetIRArea::setIRType (int irType)
{
    auto* store = hooks.store();
    if (store == nullptr)
        return;

    // The controller number comes from the controller table; a negative entry means nothing is
    // stored or sent.
    const int controller = store->getBlockByte (DeviceStateStore::Block::midiCCTable, traits.typeEntry);
    if (controller < 0)
        return;

    // Example: a current byte of 67 (64 | 3) with irType 5 gives 64 | 5 = 69, so the module stays
    // on.
    const auto value = (juce::uint8) ((presetByte (traits.irModule) & onOffFlag) | irType);
    store->setCurrentPresetMidiCCValue ((unsigned char) controller, value);
    hooks.sendController (controller, value);
}

void CabinetIRArea::applyRememberedValues (int irType)
{
    auto* store = hooks.store();
    // Returns when the store has too few remembered-value slots for the row bytes read below.
    if (store == nullptr || store->getParaFollowValueSlots (traits.irModule) < traits.followFirstValueByte + knobCount - 1)
        return;

    // The row pointer is read under the store's lock, which is held until the loop ends.
    const DeviceStateStore::ScopedLockType lock (store->getLock());
    const auto* row = store->getParaFollowRow (traits.irModule, irType);
    if (row == nullptr)
        return;

    for (int i = 0; i < knobCount; ++i)
    {
        const auto remembered = row[traits.followFirstValueByte + i];
        // A remembered byte of 255 is skipped, so the preset byte keeps its current value.
        if (remembered < 255)
            setPresetByte (traits.knobPresetBytes[(size_t) i], remembered);
    }
}

void CabinetIRArea::sendKnobValues()
{
    auto* store = hooks.store();
    if (store == nullptr)
        return;

    for (int i = 0; i < knobCount; ++i)
    {
        // Knobs whose table entry is negative are not sent; the sent values are clamped to 0..127.
        const int controller = store->getBlockByte (DeviceStateStore::Block::midiCCTable, traits.knobEntries[(size_t) i]);
        if (controller >= 0)
            hooks.sendController (controller, toControllerValue (presetByte (traits.knobPresetBytes[(size_t) i])));
    }
}

//==============================================================================
void CabinetIRArea::changeAmp (juce::uint8 ampType, bool sendChainOrder)
{
    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
    auto* amp = catalogue != nullptr ? catalogue->getAmpConfig (ampType) : nullptr;
    if (amp == nullptr)
        return;

    // The cabinet index uses the same 1-based numbering as the preset's slot numbers.
    const int cabinet = catalogue->getCabinetIndex (amp->linkName);
    if (cabinet < 1 || cabinet > traits.slotCount)
        return;

    for (int i = 0; i < knobCount; ++i)
        setPresetByte (traits.knobPresetBytes[(size_t) i], toControllerValue (amp->linkValues[(size_t) i]));

    // The remembered values override the amplifier's link values before anything is sent.
    applyRememberedValues (cabinet);
    setIRType (cabinet);
    sendKnobValues();

    placeIRForAmp();

    if (sendChainOrder)
        hooks.sendChainOrder();

    // The notification goes out after the controllers and the chain order have been sent.
    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
}

void CabinetIRArea::placeIRForAmp()
{
    // With the defaults, the mask 0xBE clears bits 0 and 6, so amp bytes 28, 29, 92 and 93 all
    // mask to 28 and place the IR before the amp.
    const int masked = presetByte (traits.ampModule) & traits.irFirstAmpMask;
    hooks.placeIRIcon (masked == traits.irFirstAmpType);
}
