#include "editors/signalchain/SignalChainEditor.h"

#include "editors/CabinetIRArea.h"
#include "editors/ChainStrip.h"
#include "editors/EditorChildren.h"
#include "editors/EditorLink.h"
#include "editors/EditorPictures.h"
#include "editors/TypeParameterMemory.h"
#include "editors/signalchain/SignalChainPictures.h"
#include "model/store/LocalCacheStore.h"
#include "protocol/ZavProtocolEngine.h"
#include "ui/EmbeddedFonts.h"
#include "ui/EmbeddedImages.h"
#include "ui/FileChooserSeam.h"
#include "ui/SharedHeader.h"

#include <DravonBinaryData.h>

// Construction and destruction of the signal-chain editor, and its answers to the questions
// ZavMainEditorBase asks every editor.

using dravon::EmbeddedImages::findByNumber;
using namespace EditorChildren;

namespace
{
const char* fontFile (const char* resource, int& size)
{
    size = 0;
    return BinaryData::getNamedResource (resource, size);
}
} // namespace

SignalChainEditor::SignalChainEditor (SignalChainEditorProfile p)
    : ZavMainEditorBase (0, 0, sidePanelKinds), // the size comes last, once everything exists
      profile (std::move (p)),
      access (profile.store, profile.protocol)
{
    createChildren();
    createPieces();

    // Buttons of panels the model does not have.
    if (profile.speakerDeviceId < 0)
        speakerButton->setVisible (false);
    bluetoothButton->setVisible (profile.hasBluetooth);
    for (auto* scale : { irLevelShadow.get(), irLowCutShadow.get(), irHighCutShadow.get() })
        scale->setVisible (profile.irKnobScales);

    // The chain as the editor shows it until the device's order arrives.
    chainStrip->setChainModules (chainStrip->getTraits().initialOrder);
    chainStrip->updateElementIconLayout (nullptr);

    updatePresetState();
    irArea->knobUpdateLabelIRLevel();
    irArea->knobUpdateLabelIRLowCut();
    irArea->knobUpdateLabelIRHighCut();
    updateKnobInfo();
    updateKnobPosition();

    showTitle (profile.titlePicture (EditorLink::deviceId()));

    setSize (editorWidth, editorHeight);
}

SignalChainEditor::~SignalChainEditor()
{
    // The pieces hold references to the children: they go first.
    irArea.reset();
    typeMemory.reset();
    releasePieces();
}

void SignalChainEditor::createChildren()
{
    using Placement = juce::RectanglePlacement;
    namespace shared = EditorPictures;
    namespace own = SignalChainPictures;
    const juce::Colour valueColour (0xFFAAFFBC);

    // Each child is shown as it is made: the order below is the stacking order.
    auto adopt = [this] (auto made)
    {
        addAndMakeVisible (*made);
        return made;
    };

    editorBackgroundImage = adopt (makePicture (own::background, Placement::fillDestination));
    // Composed over the window's colour when laid out, it covers the editor: nothing beneath it is
    // drawn, and its kept drawing is copied to the window rather than blended.
    editorBackgroundImage->setOpaque (true);

    irHighCutShadow = adopt (makePicture (shared::knobShadow, Placement::stretchToFit));
    irLowCutShadow = adopt (makePicture (shared::knobShadow, Placement::stretchToFit));
    irLevelShadow = adopt (makePicture (shared::knobShadow, Placement::stretchToFit));

    irHighCutLabel = adopt (makeLabel (TRANS ("Hz"), valueColour));
    irLowCutLabel = adopt (makeLabel (TRANS ("Hz"), valueColour));
    irLevelLabel = adopt (makeLabel (TRANS ("dB"), valueColour));

    const auto filmstrip = findByNumber (shared::knobFilmstrip); // one decoded strip for all ten knobs

    irHighCutKnob = adopt (std::make_unique<ZavKnob>());
    irLowCutKnob = adopt (std::make_unique<ZavKnob>());
    irLevelKnob = adopt (std::make_unique<ZavKnob>());

    for (auto& shadow : knobShadowImages)
        shadow = adopt (makePicture (profile.rowKnobBackdrop, Placement::stretchToFit));

    for (auto& knob : paramKnobs)
        knob = adopt (std::make_unique<ZavKnob>());

    static const char* const rowNames[] { "GAIN", "MASTER", "BASS", "MIDDLE", "TREBLE", "BRIGHT", "BIAS" };
    for (size_t i = 0; i < paramLabelComponents.size(); ++i)
        paramLabelComponents[i] = adopt (makeLabel (TRANS (rowNames[i]), juce::Colours::white));

    settingsButton = adopt (makeImageButton (shared::settings, this));
    irNameButton = adopt (std::make_unique<juce::TextButtonWithIcon> (juce::String(), this));
    spectrumView = adopt (std::make_unique<ZavSpectrumComponent>());

    loadIRButton = adopt (makeImageButton (own::loadIR, this));
    deleteIRButton = adopt (makeImageButton (own::deleteIR, this));
    exportIRButton = adopt (makeImageButton (own::exportIR, this));
    saveButton = adopt (makeImageButton (shared::save, this));

    chainStripImage = adopt (makePicture (shared::chainStrip, Placement::centred));

    // Until the first refresh each icon shows the picture of a set on/off bit: the module on
    // (R6/R9), or off (J line). Their own component ids are the module numbers (set by the
    // chain strip).
    auto icon = [&] (int module) { return adopt (makePicture (profile.chainStrip.setBitPicture (module), Placement::centred)); };

    compIcon = icon (Comp);
    irIcon = icon (IR);
    eqIcon = icon (EQ);
    gateIcon = icon (NoiseGate);
    ampIcon = icon (AMP);
    efxIcon = icon (EFX);
    reverbIcon = icon (Reverb);

    presetExportButton = adopt (makeImageButton (shared::presetExport, this));
    presetImportButton = adopt (makeImageButton (shared::presetImport, this));
    drumLoopButton = adopt (makeImageButton (shared::drumLoop, this));

    delayIcon = icon (Delay);
    modIcon = icon (Mod);

    segmentToggleA = adopt (makeToggle (shared::switchToggle, this));

    for (size_t k = 0; k < presetButtonToggles.size(); ++k)
        presetButtonToggles[k] = adopt (makeToggle (shared::presetButton ((int) k), this));

    editBoxToggle = adopt (makeToggle (shared::editBox, this));
    bluetoothButton = adopt (makeImageButton (shared::bluetooth, this));

    typeNameButton = adopt (makeImageButton ({ shared::banner (AMP), 0, 0 }, this));
    bannerPicture = shared::banner (AMP);

    segmentToggleB = adopt (makeToggle (shared::twoChoiceToggle, this));
    segmentButton = adopt (std::make_unique<ZavPlistButton>());
    typeNameLabel = adopt (makeLabel ({}, juce::Colours::white));
    resetAllButton = adopt (makeImageButton (shared::resetAll, this));
    titleImage = adopt (makePicture (shared::genericTitle, Placement::centred));
    patchLevelFader = adopt (std::make_unique<ZavFaderComponent>());

    speakerButton = adopt (makeImageButton (own::speaker, this));
    webPageButton = adopt (makeImageButton (own::webPage, this));
    tunerButton = adopt (makeImageButton (shared::tuner, this));

    controls = { &popupMenu, settingsButton.get(), saveButton.get(), presetExportButton.get(), presetImportButton.get(),
                 drumLoopButton.get(), bluetoothButton.get(), resetAllButton.get(), tunerButton.get(), typeNameButton.get(),
                 typeNameLabel.get(), titleImage.get(), segmentToggleA.get(), segmentToggleB.get(), segmentButton.get(),
                 editBoxToggle.get(), patchLevelFader.get() };

    // The pictures under and between the controls take no clicks: the editor hit-tests the icons.
    for (juce::Component* c : { (juce::Component*) editorBackgroundImage.get(), (juce::Component*) chainStripImage.get(),
                                (juce::Component*) typeNameLabel.get(),
                                (juce::Component*) compIcon.get(), (juce::Component*) irIcon.get(), (juce::Component*) eqIcon.get(),
                                (juce::Component*) gateIcon.get(), (juce::Component*) ampIcon.get(), (juce::Component*) efxIcon.get(),
                                (juce::Component*) reverbIcon.get(), (juce::Component*) delayIcon.get(), (juce::Component*) modIcon.get() })
        c->setInterceptsMouseClicks (false, false);

    EditorChildren::styleMenu (popupMenu);

    // Knobs: the row first, then IR level, low cut and high cut.
    for (auto& knob : paramKnobs)
        setUpKnob (*knob, filmstrip);
    setUpKnob (*irLevelKnob, filmstrip);
    setUpKnob (*irLowCutKnob, filmstrip);
    setUpKnob (*irHighCutKnob, filmstrip);

    // The IR knobs return to their neutral values on a double-click. Set quietly: the knobs have
    // no controller number yet, and building the editor must send and store nothing.
    const std::pair<ZavKnob*, float> irDefaults[] { { irLevelKnob.get(), 50.0f }, { irLowCutKnob.get(), 0.0f },
                                                     { irHighCutKnob.get(), 100.0f } };
    for (const auto& [knob, value] : irDefaults)
    {
        knob->doubleClickValue = value;
        knob->setValue (value, false);
    }

    for (auto& shadow : knobShadowImages)
        knobShadows.add (shadow.get());
    for (auto& label : paramLabelComponents)
        paramLabels.add (label.get());

    for (juce::Component* c : { (juce::Component*) saveButton.get(), (juce::Component*) irNameButton.get(),
                                (juce::Component*) settingsButton.get(), (juce::Component*) loadIRButton.get(),
                                (juce::Component*) exportIRButton.get(), (juce::Component*) resetAllButton.get(),
                                (juce::Component*) deleteIRButton.get() })
        c->setMouseCursor (juce::MouseCursor::PointingHandCursor);

    int size = 0;
    if (auto* bold = fontFile ("Bold_ttf", size))
        irNameButton->setTypeFaceFromFile (bold, size);
    irNameButton->fontProportion = 0.8f;
    for (int id = juce::TextButtonWithIcon::outlineColourId; id <= juce::TextButtonWithIcon::outlineDisabledColourId; ++id)
        irNameButton->setColour (id, juce::Colour (0xFFFFFFFF));

    spectrumView->typeface = dravon::EmbeddedFonts::latinPlain();
    spectrumView->textColour = juce::Colour (0xFFFFFFFF);
    spectrumView->curveColour = Zav_Label_Choose_Colour;
    if (auto* bold = fontFile ("Bold_ttf", size))
        spectrumView->setTypeFace (bold, size);

    loadIRButton->setVisible (false);
    deleteIRButton->setVisible (false);
    exportIRButton->setVisible (false);

    setUpSharedControls();

    // Every child keeps its drawing at the window's scale, the background too: fitted to the
    // editor's size, it would otherwise be resampled at every repaint of a scaled window.
    EditorChildren::bufferChildrenToImages (*this, nullptr);
}

void SignalChainEditor::createPieces()
{
    PieceControls pieceControls;
    for (size_t i = 0; i < (size_t) rowControls; ++i)
    {
        pieceControls.rowKnobs.add (paramKnobs[i].get());
        pieceControls.rowShadows.add (knobShadowImages[i].get());
        pieceControls.rowLabels.add (paramLabelComponents[i].get());
    }
    for (auto& button : presetButtonToggles)
        pieceControls.presetButtons.add (button.get());

    ZavMainEditorBase::createPieces (profile.chainStrip, profile.sendChainOrder != nullptr ? profile.sendChainOrder : [] {},
                                     *profile.parameterRow, *profile.presetButtons, pieceControls);

    const std::pair<int, juce::ImageComponent*> icons[] {
        { Comp, compIcon.get() }, { EFX, efxIcon.get() }, { AMP, ampIcon.get() }, { EQ, eqIcon.get() },
        { NoiseGate, gateIcon.get() }, { Mod, modIcon.get() }, { Delay, delayIcon.get() },
        { Reverb, reverbIcon.get() }, { IR, irIcon.get() } };
    for (const auto& [module, icon] : icons)
    {
        chainStrip->setIcon (module, icon);
        // A module the model's chain does not have shows no icon.
        if (chainStrip->getIcon (module) == nullptr)
            icon->setVisible (false);
    }

    typeMemory = std::make_unique<TypeParameterMemory> (*profile.typeMemory, access.rowSource());

    auto hooks = makeCabinetIRHooks (profile.store, profile.protocol);
    hooks.placeIRIcon = [this] (bool irBeforeAmp) { chainStrip->placeIRBesideAmp (irBeforeAmp); };
    hooks.sendChainOrder = [this] { chainStrip->sendElementIconLocationInfo(); };
    const CabinetIRParts parts { *this, *irNameButton, *spectrumView, *irLevelKnob, *irLowCutKnob, *irHighCutKnob,
                                 *irLevelLabel, *irLowCutLabel, *irHighCutLabel,
                                 *loadIRButton, *deleteIRButton, *exportIRButton, popupMenu };
    irArea = std::make_unique<CabinetIRArea> (parts, *profile.irArea, hooks);

    // The protocol's IR export asks where to save through the same dialogs as the import.
    dravon::FileChooserSeam::connectIRExport (access.protocol());
}

//==============================================================================
// The family's answers to ZavMainEditorBase.

DeviceStateStore* SignalChainEditor::presetStore() const
{
    return access.store();
}

void SignalChainEditor::storeAndSend (int controller, int value)
{
    if (auto* store = access.store())
        store->setCurrentPresetMidiCCValue ((unsigned char) (controller & 0xFF), (unsigned char) (value & 0xFF));
    EditorLink::sendController (controller, value);
}

void SignalChainEditor::sendControlChange (int controller, int value)
{
    EditorLink::sendController (controller, value);
}

int SignalChainEditor::panelDeviceId (SidePanelKind kind) const
{
    // The settings panel opens without a device too, for the model this editor shows.
    return kind == settingPanel ? getModelDeviceId() : EditorLink::deviceId();
}

int SignalChainEditor::moduleShownFor (int module) const
{
    // The EQ and IR icons show the amplifier's parameters.
    if (module == EQ || module == IR)
        return AMP;
    return module >= Comp && module <= IR ? module : 0;
}

ZavMainEditorBase::TypeMenuRules SignalChainEditor::typeMenuRules() const
{
    TypeMenuRules rules;
    rules.ampAcceptsSecondName = false;
    rules.keepsItemsWithoutTypeNames = true;
    return rules;
}
