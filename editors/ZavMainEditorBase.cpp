/*
 * Builds the state that every main editor shares. The constructor makes the editor CommonCode's
 * parentComponent and a listener on the notification bus. createPieces builds the chain strip, the
 * knob row and the preset buttons over a store callback. releasePieces leaves the bus first, then
 * frees the pieces and closes the panels. The store helpers give an all-zero preset or -1 while
 * presetStore returns null.
 */
#include "editors/ZavMainEditorBase.h"

#include "controls/ZavToggle.h"
#include "editors/ChainStrip.h"
#include "editors/EditorChildren.h"
#include "editors/EditorPictures.h"
#include "editors/ParameterRow.h"
#include "editors/PresetButtonBank.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/DeviceStateStore.h"
#include "ui/CommonCode.h"
#include "ui/EmbeddedFonts.h"
#include "ui/EmbeddedImages.h"

// Construction, the pieces and the store access every main editor shares.

using dravon::EmbeddedImages::findByNumber;

namespace
{
juce::Font embeddedFont (juce::Typeface::Ptr typeface)
{
    // Without the embedded typeface a default font is used; either way the height starts at 14
    // until the layout sets it.
    juce::Font font = typeface != nullptr ? juce::Font (typeface) : juce::Font (14.0f);
    font.setHeight (14.0f);
    return font;
}
} // namespace

ZavMainEditorBase::ZavMainEditorBase (int width, int height, int panelKinds)
    : boldFont (embeddedFont (dravon::EmbeddedFonts::latinBold())),
      plainFont (embeddedFont (dravon::EmbeddedFonts::latinPlain())),
      sidePanels ((size_t) juce::jmax (1, panelKinds)),
      modelDeviceId (Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID())
{
    // Overlays (hints, progress) and closeSecondPanel reach the editor on screen through this.
    auto* common = Singleton<CommonCode>::GetInstancePtr();
    // The editor named before this one is kept, so restorePreviousEditor can name it again.
    previousEditor = common->parentComponent;
    common->parentComponent = this;

    juce::ZavMessageManager::getInstance()->addListener (this);
    setSize (width, height);
}

ZavMainEditorBase::~ZavMainEditorBase()
{
    releasePieces();
    // CommonCode::parentComponent is a SafePointer: it stops naming this editor by itself.
}

void ZavMainEditorBase::releasePieces()
{
    // Nothing may reach the editor while it goes.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);

    presetBank.reset();
    parameterRow.reset();
    // The chain strip holds a reference to chainDevice, so it has to go before chainDevice does.
    chainStrip.reset();
    chainDevice.reset();

    closePanel();
}

void ZavMainEditorBase::restorePreviousEditor()
{
    Singleton<CommonCode>::GetInstancePtr()->parentComponent = previousEditor;
}

//==============================================================================
void ZavMainEditorBase::setUpSharedControls()
{
    controls.patchLevel->addListener (this);

    controls.switchToggle->setVisible (false);
    controls.twoChoiceToggle->setVisible (false);

    auto& choice = *controls.choiceButton;
    choice.addListener (this);
    const auto& pictures = EditorPictures::choiceButton;
    // The three pictures come from EditorPictures::choiceButton, looked up by embedded number.
    choice.setPlistImage (findByNumber (pictures[0]), findByNumber (pictures[1]), findByNumber (pictures[2]));
    choice.setIndex (0);
    choice.setVisible (false);

    // Without a notification, no click handler runs while the editor is set up.
    controls.editBox->setToggleState (false, juce::dontSendNotification);
}

void ZavMainEditorBase::setUpKnob (ZavKnob& knob, const juce::Image& filmstrip)
{
    EditorChildren::setUpKnob (knob, filmstrip, this);
    knobList.add (&knob);
}

void ZavMainEditorBase::createPieces (const ChainStripTraits& chain, std::function<void()> sendChainOrder,
                                      const ParameterRowTraits& row, const PresetButtonBankTraits& presets,
                                      const PieceControls& pieceControls,
                                      std::function<juce::Image (const juce::String&)> presetPictures)
{
    // The lambda asks presetStore on every call, so the pieces reach the store once it exists and
    // get null before that.
    auto store = [this] { return presetStore(); };

    chainDevice = std::make_unique<ChainStripStoreDevice> (store, std::move (sendChainOrder));
    chainStrip = std::make_unique<ChainStrip> (*this, chain, *chainDevice);

    const ParameterRow::Controls rowControls { this, pieceControls.rowKnobs, pieceControls.rowShadows, pieceControls.rowLabels,
                                               controls.switchToggle, controls.twoChoiceToggle, controls.choiceButton };
    parameterRow = std::make_unique<ParameterRow> (rowControls, row, ParameterRowSource::withStore (store));

    const PresetButtonBank::Controls buttons { pieceControls.presetButtons, controls.editBox };
    // The bank calls resized after it changes pictures, because the buttons take their pictures'
    // sizes.
    presetBank = std::make_unique<PresetButtonBank> (buttons, presets, store, [this] { resized(); }, std::move (presetPictures));
}

void ZavMainEditorBase::showTitle (int picture)
{
    titlePicture = picture;
    controls.title->setImage (findByNumber (picture), juce::RectanglePlacement::centred);
}

juce::Array<juce::Component*> ZavMainEditorBase::getChainIcons() const
{
    // Needs createPieces to have run, because chainStrip is used without a check.
    return chainStrip->getChainIcons();
}

//==============================================================================
PresetRecord ZavMainEditorBase::currentPreset() const
{
    auto* store = presetStore();
    return store != nullptr ? store->copyCurrentPreset() : PresetRecord {};
}

int ZavMainEditorBase::controllerAt (int entry) const
{
    auto* store = presetStore();
    // Reads the controller number from the store's controller table at `entry`.
    return store != nullptr ? store->getBlockByte (DeviceStateStore::Block::midiCCTable, entry) : -1;
}

int ZavMainEditorBase::controllerOf (const juce::Component& control)
{
    const auto id = control.getComponentID();
    // JUCE's containsOnly also accepts an empty id, hence the isNotEmpty test; e.g. "23" gives 23,
    // while "", "-5" and "a1" give -1.
    return id.containsOnly ("0123456789") && id.isNotEmpty() ? id.getIntValue() : -1;
}

void ZavMainEditorBase::showEditTip (ZavKnob& knob)
{
    // Shows the bubble above the knob with the text ParameterRow::tipText builds for it.
    Singleton<CommonCode>::GetInstancePtr()->showGlobalTips (&knob, ParameterRow::tipText (knob), juce::BubbleComponent::above);
}
