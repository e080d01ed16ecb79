#include "editors/signalchain/SignalChainEditor.h"

#include "ui/CommonCode.h"
#include "ui/EmbeddedFonts.h"
#include "ui/EmbeddedImages.h"
#include "ui/SharedHeader.h"
#include "editors/CabinetIRArea.h"
#include "editors/ChainStrip.h"
#include "editors/EditorChildren.h"
#include "ui/FileChooserSeam.h"
#include "editors/signalchain/SignalChainEditorAccess.h"
#include "editors/ParameterRow.h"
#include "editors/PresetButtonBank.h"
#include "editors/r/R9EditorTraits.h"
#include "editors/TypeParameterMemory.h"
#include "protocol/ZavProtocolEngine.h"

#include <DravonBinaryData.h>

// Construction, destruction and the side-panel slots of the R6/R9 editor.

using dravon::EmbeddedImages::findByNumber;
namespace traits = R9EditorTraits;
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
      access (profile.store, profile.protocol),
      boldLabelFont (dravon::EmbeddedFonts::latinBold() != nullptr ? juce::Font (dravon::EmbeddedFonts::latinBold())
                                                                  : juce::Font (14.0f)),
      plainLabelFont (dravon::EmbeddedFonts::latinPlain() != nullptr ? juce::Font (dravon::EmbeddedFonts::latinPlain())
                                                                    : juce::Font (14.0f))
{
    boldLabelFont.setHeight (14.0f);
    plainLabelFont.setHeight (14.0f);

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

    titlePicture = profile.titlePicture (access.deviceId());
    titleImage->setImage (findByNumber (titlePicture), juce::RectanglePlacement::centred);

    setSize (editorWidth, editorHeight);
}

SignalChainEditor::~SignalChainEditor()
{
    // Nothing may reach the editor while it goes.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);

    // The pieces hold references to the children: they go first (declared last).
    irArea.reset();
    presetButtons.reset();
    typeMemory.reset();
    parameterRow.reset();
    chainStrip.reset();
    chainDevice.reset();

    closePanel();
    // CommonCode::parentComponent is a SafePointer: it stops naming this editor by itself.
}

void SignalChainEditor::createChildren()
{
    using Placement = juce::RectanglePlacement;
    const juce::Colour valueColour (0xFFAAFFBC);

    // Each child is shown as it is made: the order below is the stacking order.
    auto adopt = [this] (auto made)
    {
        addAndMakeVisible (*made);
        return made;
    };

    editorBackgroundImage = adopt (makePicture (traits::backgroundPicture, Placement::fillDestination));
    // Composed over the window's colour when laid out, it covers the editor: nothing beneath it is
    // drawn, and its kept drawing is copied to the window rather than blended.
    editorBackgroundImage->setOpaque (true);

    irHighCutShadow = adopt (makePicture (traits::knobShadowPicture, Placement::stretchToFit));
    irLowCutShadow = adopt (makePicture (traits::knobShadowPicture, Placement::stretchToFit));
    irLevelShadow = adopt (makePicture (traits::knobShadowPicture, Placement::stretchToFit));

    irHighCutLabel = adopt (makeLabel (TRANS ("Hz"), valueColour));
    irLowCutLabel = adopt (makeLabel (TRANS ("Hz"), valueColour));
    irLevelLabel = adopt (makeLabel (TRANS ("dB"), valueColour));

    const auto filmstrip = findByNumber (traits::knobFilmstripPicture); // one decoded strip for all ten knobs

    irHighCutKnob = adopt (std::make_unique<ZavKnob>());
    irLowCutKnob = adopt (std::make_unique<ZavKnob>());
    irLevelKnob = adopt (std::make_unique<ZavKnob>());

    for (auto& shadow : knobShadowImages)
        shadow = adopt (makePicture (traits::knobShadowPicture, Placement::stretchToFit));

    for (auto& knob : paramKnobs)
        knob = adopt (std::make_unique<ZavKnob>());

    static const char* const rowNames[] { "GAIN", "MASTER", "BASS", "MIDDLE", "TREBLE", "BRIGHT", "BIAS" };
    for (size_t i = 0; i < paramLabelComponents.size(); ++i)
        paramLabelComponents[i] = adopt (makeLabel (TRANS (rowNames[i]), juce::Colours::white));

    settingsButton = adopt (makeImageButton (traits::settingsPictures, this));
    irNameButton = adopt (std::make_unique<juce::TextButtonWithIcon> (juce::String(), this));
    spectrumView = adopt (std::make_unique<ZavSpectrumComponent>());

    loadIRButton = adopt (makeImageButton (traits::loadPictures, this));
    deleteIRButton = adopt (makeImageButton (traits::deletePictures, this));
    exportIRButton = adopt (makeImageButton (traits::exportPictures, this));
    saveButton = adopt (makeImageButton (traits::exportPictures, this));

    chainStripImage = adopt (makePicture (traits::chainStripPicture, Placement::centred));

    // Until the first refresh each icon shows the picture of a set on/off bit: the module on
    // (R6/R9), or off (J line). Their own component ids are the module numbers (set by the
    // chain strip).
    auto icon = [&] (int module)
    {
        const auto& strip = profile.chainStrip;
        int picture = 0;
        for (const auto& entry : strip.icons)
            if (entry.module == module)
                picture = strip.pictureFor (entry, strip.onMask);
        return adopt (makePicture (picture, Placement::centred));
    };

    compIcon = icon (Comp);
    irIcon = icon (IR);
    eqIcon = icon (EQ);
    gateIcon = icon (NoiseGate);
    ampIcon = icon (AMP);
    efxIcon = icon (EFX);
    reverbIcon = icon (Reverb);

    presetExportButton = adopt (makeImageButton (traits::presetExportPictures, this));
    presetImportButton = adopt (makeImageButton (traits::loadPictures, this));
    drumLoopButton = adopt (makeImageButton (traits::drumLoopPictures, this));

    delayIcon = icon (Delay);
    modIcon = icon (Mod);

    segmentToggleA = adopt (makeToggle (traits::segmentToggleAPictures, this));

    for (size_t k = 0; k < presetButtonToggles.size(); ++k)
        presetButtonToggles[k] = adopt (makeToggle (traits::presetButtonPictures ((int) k), this));

    editBoxToggle = adopt (makeToggle (traits::editBoxPictures, this));
    bluetoothButton = adopt (makeImageButton (traits::bluetoothPictures, this));

    typeNameButton = adopt (makeImageButton ({ traits::bannerPicture (AMP), 0, 0 }, this));
    bannerPicture = traits::bannerPicture (AMP);

    segmentToggleB = adopt (makeToggle (traits::segmentToggleBPictures, this));
    segmentButton = adopt (std::make_unique<ZavPlistButton>());
    typeNameLabel = adopt (makeLabel ({}, juce::Colours::white));
    resetAllButton = adopt (makeImageButton (traits::resetAllPictures, this));
    titleImage = adopt (makePicture (traits::titlePicture (-1), Placement::centred));
    patchLevelFader = adopt (std::make_unique<ZavFaderComponent>());

    speakerButton = adopt (makeImageButton (traits::speakerPictures, this));
    webPageButton = adopt (makeImageButton (traits::webPagePictures, this));
    tunerButton = adopt (makeImageButton (traits::tunerPictures, this));

    // The pictures under and between the controls take no clicks: the editor hit-tests the icons.
    for (juce::Component* c : { (juce::Component*) editorBackgroundImage.get(), (juce::Component*) chainStripImage.get(),
                                (juce::Component*) typeNameLabel.get(),
                                (juce::Component*) compIcon.get(), (juce::Component*) irIcon.get(), (juce::Component*) eqIcon.get(),
                                (juce::Component*) gateIcon.get(), (juce::Component*) ampIcon.get(), (juce::Component*) efxIcon.get(),
                                (juce::Component*) reverbIcon.get(), (juce::Component*) delayIcon.get(), (juce::Component*) modIcon.get() })
        c->setInterceptsMouseClicks (false, false);

    // The menu's look.
    popupMenu.getLook().setFont (fontPlain, fontBold, 18);
    popupMenu.getLook().setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFEFFFFFF));
    popupMenu.getLook().setColour (juce::PopupMenu::textColourId, juce::Colour (0xFF000000));
    popupMenu.getLook().setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFFACACAC));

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

    patchLevelFader->addListener (this);

    segmentToggleA->setVisible (false);
    segmentToggleB->setVisible (false);
    segmentButton->addListener (this);
    segmentButton->setPlistImage (findByNumber (traits::segmentButtonPictures[0]),
                                  findByNumber (traits::segmentButtonPictures[1]),
                                  findByNumber (traits::segmentButtonPictures[2]));
    segmentButton->setIndex (0);
    segmentButton->setVisible (false);

    editBoxToggle->setToggleState (false, juce::dontSendNotification);

    // Every child keeps its drawing at the window's scale, the background too: fitted to the
    // editor's size, it would otherwise be resampled at every repaint of a scaled window.
    EditorChildren::bufferChildrenToImages (*this, nullptr);
}

void SignalChainEditor::setUpKnob (ZavKnob& knob, const juce::Image& filmstrip)
{
    knob.setDisplayMode (ZavKnob::filmstripFrames);
    knob.setDragMode (ZavKnob::linearDrag);
    // The arc from 30 to 330 degrees (7π/6 .. 17π/6).
    knob.setRotaryParameters (30.0f, 330.0f, 3.665191f, 8.90118f);
    knob.setDoubleClickValue (0.0f); // no listener yet: nobody is told
    knob.setRange (0.0, 100.0, 1.0);
    knob.setFilmstripImage (filmstrip);
    knob.addListener (this);
    knobList.add (&knob);
}

void SignalChainEditor::createPieces()
{
    auto sendChainOrder = profile.sendChainOrder != nullptr ? profile.sendChainOrder : [] {};
    chainDevice = std::make_unique<ChainStripStoreDevice> (access.storeGetter(), std::move (sendChainOrder));
    chainStrip = std::make_unique<ChainStrip> (*this, profile.chainStrip, *chainDevice);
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

    ParameterRow::Controls row;
    row.host = this;
    for (size_t i = 0; i < (size_t) rowControls; ++i)
    {
        row.knobs.add (paramKnobs[i].get());
        row.shadows.add (knobShadowImages[i].get());
        row.labels.add (paramLabelComponents[i].get());
    }
    row.switchToggle = segmentToggleA.get();
    row.twoChoiceToggle = segmentToggleB.get();
    row.choiceButton = segmentButton.get();
    parameterRow = std::make_unique<ParameterRow> (row, *profile.parameterRow, access.rowSource());
    typeMemory = std::make_unique<TypeParameterMemory> (*profile.typeMemory, access.rowSource());

    PresetButtonBank::Controls presets;
    for (auto& button : presetButtonToggles)
        presets.buttons.add (button.get());
    presets.editBox = editBoxToggle.get();
    presetButtons = std::make_unique<PresetButtonBank> (presets, *profile.presetButtons, access.storeGetter(),
                                                        [this] { resized(); });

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

juce::Array<juce::Component*> SignalChainEditor::getChainIcons() const
{
    return chainStrip->getChainIcons();
}

bool SignalChainEditor::isAnyPanelOpen() const noexcept
{
    for (int kind = 0; kind < getPanelKindCount(); ++kind)
        if (getSidePanel (kind) != nullptr)
            return true;
    return false;
}
