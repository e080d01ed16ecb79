#include "editors/k/KLineEditor.h"

#include "ui/CommonCode.h"
#include "ui/EmbeddedFonts.h"
#include "ui/EmbeddedImages.h"
#include "ui/SharedHeader.h"
#include "editors/ChainStrip.h"
#include "editors/CoverPicture.h"
#include "editors/EditorChildren.h"
#include "editors/ParameterRow.h"
#include "editors/PresetButtonBank.h"
#include "editors/k/KEditorPictures.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/KLineStore.h"

#include <zav_link/zav_link.h>

// Construction, destruction and the store access of the K-line editor.

using dravon::EmbeddedImages::findByNumber;
namespace pictures = KEditorPictures;
using namespace EditorChildren;

namespace
{
juce::Font embeddedFont (juce::Typeface::Ptr typeface)
{
    juce::Font font = typeface != nullptr ? juce::Font (typeface) : juce::Font (14.0f);
    font.setHeight (14.0f);
    return font;
}
} // namespace

KLineEditor::KLineEditor (const KEditorTraits& t)
    : ZavMainEditorBase (0, 0, SidePanelKindCount), // the size comes last, once everything exists
      traits (t),
      boldFont (embeddedFont (dravon::EmbeddedFonts::latinBold())),
      plainFont (embeddedFont (dravon::EmbeddedFonts::latinPlain()))
{
    // Should a step below fail, the members and the base are unwound (the base leaves the bus)
    // and CommonCode names the editor it named before.
    try
    {
        createChildren();
        createPieces();

        // The chain as the editor shows it until the amp's order arrives.
        chainStrip->setChainModules (traits.chainStrip.initialOrder);

        updatePresetState();
        updateKnobInfo();
        updateKnobPosition();
    }
    catch (...)
    {
        restorePreviousEditor();
        throw;
    }

    const int deviceId = Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID();
    titlePicture = deviceId == traits.deviceId ? traits.titlePicture : pictures::genericTitle;
    titleImage->setImage (findByNumber (titlePicture), juce::RectanglePlacement::centred);

    setBounds (getX(), getY(), editorWidth, editorHeight);
}

KLineEditor::~KLineEditor()
{
    // Nothing may reach the editor while it goes.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);

    // The pieces hold references to the children: they go first.
    channelBank.reset();
    parameterRow.reset();
    chainStrip.reset();
    chainDevice.reset();

    closePanel();
}

void KLineEditor::createChildren()
{
    using Placement = juce::RectanglePlacement;
    auto adopt = [this] (auto made)
    {
        addAndMakeVisible (*made);
        return made;
    };
    auto icon = [&] (int module)
    {
        // Every icon starts with its bypassed picture; the first refresh shows the preset's.
        for (const auto& entry : traits.chainStrip.icons)
            if (entry.module == module)
                moduleIcons[(size_t) module] = adopt (makePicture (entry.onPicture, Placement::centred));
    };

    backgroundImage = adopt (std::make_unique<CoverPicture> (findByNumber (pictures::background)));
    emptyLabel = adopt (makeLabel ({}, std::nullopt, juce::Justification::centredLeft));
    volumeLabel = adopt (makeLabel (juce::translate ("Volume"), juce::Colours::white, juce::Justification::centredTop));

    for (int i = 0; i < traits.knobCount; ++i)
        knobBacks[(size_t) i] = adopt (makePicture (pictures::knobBack, Placement::stretchToFit));
    for (int i = 0; i < traits.knobCount; ++i)
        knobs[(size_t) i] = adopt (std::make_unique<ZavKnob>());

    static const char* const labelTexts[] { "GAIN", "MASTER", "BASS", "MIDDLE", "TREBLE", "BRIGHT", "BIAS", "LEVEL" };
    for (int i = 0; i < traits.knobCount; ++i)
        knobLabels[(size_t) i] = adopt (makeLabel (juce::translate (labelTexts[i]), juce::Colours::white));

    settingButton = adopt (makeImageButton (pictures::setting, this));
    saveButton = adopt (makeImageButton (pictures::save, this));
    chainBackImage = adopt (makePicture (pictures::chainStrip, Placement::centred));
    icon (NoiseGate);
    icon (AMP);
    icon (EFX);
    icon (Reverb);
    exportButton = adopt (makeImageButton (pictures::presetExport, this));
    importButton = adopt (makeImageButton (pictures::presetImport, this));
    drumLoopButton = adopt (makeImageButton (pictures::drumLoop, this));
    icon (Delay);
    icon (Mod);
    ampSegmentToggle = adopt (makeToggle (pictures::ampSwitch, this));
    for (size_t k = 0; k < channelButtons.size(); ++k)
        channelButtons[k] = adopt (makeToggle (pictures::channel ((int) k), this));
    listEditButton = adopt (makeToggle (pictures::listEdit, this));
    bluetoothButton = adopt (makeImageButton (pictures::bluetooth, this));
    effectTypeButton = adopt (makeImageButton ({ pictures::banner (AMP), 0, 0 }, this));
    bannerPicture = pictures::banner (AMP);
    effectSegmentToggle = adopt (makeToggle (pictures::effectSwitch, this));
    segmentButton = adopt (std::make_unique<ZavPlistButton>());
    typeNameLabel = adopt (makeLabel ({}, juce::Colours::white));
    resetAllButton = adopt (makeImageButton (pictures::resetAll, this));
    titleImage = adopt (makePicture (pictures::genericTitle, Placement::centred));
    patchLevelFader = adopt (std::make_unique<ZavFaderComponent>());
    icon (Comp);
    icon (EQ);
    presetLabel = adopt (makeLabel (juce::translate ("Preset"), std::nullopt, juce::Justification::centredRight));
    patchLevelLabel = adopt (makeLabel (juce::translate ("Patch Level"), std::nullopt));
    proSceneLabel = adopt (makeLabel (juce::translate ("Pro Scene"), std::nullopt, juce::Justification::centredRight));
    for (size_t k = 0; k < sceneButtons.size(); ++k)
        sceneButtons[k] = adopt (makeToggle (pictures::scene ((int) k), this));
    copySceneButton = adopt (makeImageButton (pictures::copyScene, this));
    tunerButton = adopt (makeImageButton (pictures::tuner, this));
    icon (SendReturn); // K5 only

    // The pictures under and between the controls take no clicks: the editor hit-tests the icons.
    for (juce::Component* c : { (juce::Component*) backgroundImage.get(), (juce::Component*) emptyLabel.get(),
                                (juce::Component*) chainBackImage.get(), (juce::Component*) typeNameLabel.get() })
        c->setInterceptsMouseClicks (false, false);
    for (auto& moduleIcon : moduleIcons)
        if (moduleIcon != nullptr)
            moduleIcon->setInterceptsMouseClicks (false, false);

    customMenu.getLook().setFont (fontPlain, fontBold, 18);
    customMenu.getLook().setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFEFFFFFF));
    customMenu.getLook().setColour (juce::PopupMenu::textColourId, juce::Colour (0xFF000000));
    customMenu.getLook().setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFFACACAC));

    const auto filmstrip = findByNumber (pictures::knobFilmstrip); // one decoded strip for every knob
    for (int i = 0; i < traits.knobCount; ++i)
    {
        setUpKnob (*knobs[(size_t) i], filmstrip);
        knobBackList.add (knobBacks[(size_t) i].get());
        knobLabelList.add (knobLabels[(size_t) i].get());
    }

    for (juce::Component* c : { (juce::Component*) saveButton.get(), (juce::Component*) settingButton.get(),
                                (juce::Component*) resetAllButton.get() })
        c->setMouseCursor (juce::MouseCursor::PointingHandCursor);

    patchLevelFader->addListener (this);
    ampSegmentToggle->setVisible (false);
    effectSegmentToggle->setVisible (false);
    segmentButton->addListener (this);
    segmentButton->setPlistImage (findByNumber (pictures::effectSelector[0]), findByNumber (pictures::effectSelector[1]),
                                  findByNumber (pictures::effectSelector[2]));
    segmentButton->setIndex (0);
    segmentButton->setVisible (false);

    listEditButton->setToggleState (false, juce::dontSendNotification);

    // Label fonts of the captions (the knob-row labels take theirs from the layout).
    auto captions = fontBold;
    captions.setHeight (28.0f);
    presetLabel->setFont (captions);
    patchLevelLabel->setFont (captions);
    captions.setHeight (23.0f);
    proSceneLabel->setFont (captions);

    for (auto& scene : sceneButtons)
        scene->setRadioGroupId (111);

    // The window scales this editor with a transform: every child but the pre-scaled background
    // would resample its pictures on every repaint.
    EditorChildren::bufferChildrenToImages (*this, backgroundImage.get());
}

void KLineEditor::setUpKnob (ZavKnob& knob, const juce::Image& filmstrip)
{
    EditorChildren::setUpKnob (knob, filmstrip, this);
    knobList.add (&knob);
}

void KLineEditor::createPieces()
{
    auto storeGetter = [this]() -> DeviceStateStore* { return store(); };

    chainDevice = std::make_unique<ChainStripStoreDevice> (storeGetter, [this] {
        if (traits.protocol.setModuleLink)
            traits.protocol.setModuleLink();
    });
    chainStrip = std::make_unique<ChainStrip> (*this, traits.chainStrip, *chainDevice);
    for (int module = firstModule; module <= lastModule; ++module)
        if (auto& moduleIcon = moduleIcons[(size_t) module])
            chainStrip->setIcon (module, moduleIcon.get());

    ParameterRow::Controls row;
    row.host = this;
    for (int i = 0; i < traits.knobCount; ++i)
    {
        row.knobs.add (knobs[(size_t) i].get());
        row.shadows.add (knobBacks[(size_t) i].get());
        row.labels.add (knobLabels[(size_t) i].get());
    }
    row.switchToggle = ampSegmentToggle.get();
    row.twoChoiceToggle = effectSegmentToggle.get();
    row.choiceButton = segmentButton.get();
    parameterRow = std::make_unique<ParameterRow> (row, traits.parameterRow, ParameterRowSource::withStore (storeGetter));

    PresetButtonBank::Controls channels;
    for (auto& button : channelButtons)
        channels.buttons.add (button.get());
    channels.editBox = listEditButton.get();
    channelBank = std::make_unique<PresetButtonBank> (channels, traits.channelButtons, storeGetter, [this] { resized(); });
}

//==============================================================================
KLineStore* KLineEditor::store() const
{
    return traits.store ? traits.store() : nullptr;
}

PresetRecord KLineEditor::currentPreset() const
{
    auto* s = store();
    return s != nullptr ? s->copyCurrentPreset() : PresetRecord {};
}

int KLineEditor::controllerAt (int entry) const
{
    auto* s = store();
    return s != nullptr ? s->getBlockByte (DeviceStateStore::Block::midiCCTable, entry) : -1;
}

juce::Array<juce::Component*> KLineEditor::getChainIcons() const
{
    return chainStrip->getChainIcons();
}

bool KLineEditor::isAnyPanelOpen() const noexcept
{
    for (int kind = 0; kind < getPanelKindCount(); ++kind)
        if (getSidePanel (kind) != nullptr)
            return true;
    return false;
}
