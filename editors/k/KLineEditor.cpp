/*
 * Builds a K-line editor from one model's traits. createChildren makes and stacks every child, and
 * createPieces hands the knob row, preset buttons, chain strip and picture lookup to the shared
 * pieces. The constructor then shows the initial chain order, refreshes preset and knob state,
 * picks the title and sets the size. Pictures pass through the traits' ownPictures list, so a
 * model can replace a shared picture by number or by identifier.
 */
#include "editors/k/KLineEditor.h"

#include "editors/ChainStrip.h"
#include "editors/CoverPicture.h"
#include "editors/EditorChildren.h"
#include "editors/EditorPictures.h"
#include "editors/k/KEditorPictures.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/KLineStore.h"
#include "ui/CommonCode.h"
#include "ui/EmbeddedImages.h"
#include "ui/SharedHeader.h"

// Construction and destruction of the K-line editor, and its store.

using dravon::EmbeddedImages::findByNumber;
using namespace EditorChildren;

// Each state is looked up separately; a state with no ownPictures entry keeps its shared number.
ButtonPictures KLineEditor::modelPictures (const ButtonPictures& shared) const
{
    return { traits.picture (shared.normal), traits.picture (shared.over), traits.picture (shared.pressed) };
}

TogglePictures KLineEditor::modelPictures (const TogglePictures& shared) const
{
    return { traits.picture (shared.off), traits.picture (shared.on) };
}

// Matches on the identifier of each own picture's shared number, and the first match wins. With no
// match, the shared identifier's picture is loaded as usual.
juce::Image KLineEditor::modelPicture (const juce::String& sharedIdentifier) const
{
    for (const auto& p : traits.ownPictures)
        if (dravon::EmbeddedImages::identifierForNumber (p.shared) == sharedIdentifier)
            return findByNumber (p.own);
    return CommonCode::getImageFromMemory (sharedIdentifier);
}

KLineEditor::KLineEditor (const KEditorTraits& t)
    : ZavMainEditorBase (0, 0, SidePanelKindCount), // the size comes last, once everything exists
      traits (t)
{
    // Should a step below fail, the members and the base are unwound (the base leaves the bus)
    // and CommonCode names the editor it named before.
    try
    {
        // Children must exist before createPieces, which collects the knobs, shadows, labels and
        // preset buttons that createChildren made.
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
        // Rethrows after restoring, so the caller still sees the failure.
        restorePreviousEditor();
        throw;
    }

    const int deviceId = Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID();
    // Shows the model's title only when the connected device is this model; any other id shows the
    // generic title.
    showTitle (deviceId == traits.deviceId ? traits.titlePicture : EditorPictures::genericTitle);

    // The size comes from editorWidth and editorHeight, keeping the current position.
    setBounds (getX(), getY(), editorWidth, editorHeight);
}

KLineEditor::~KLineEditor()
{
    // The pieces hold references to the children: they go first.
    releasePieces();
}

void KLineEditor::createChildren()
{
    using Placement = juce::RectanglePlacement;
    namespace shared = EditorPictures;
    namespace own = KEditorPictures;

    // Adds the child in front of those added so far and makes it visible. The call order in this
    // function therefore sets the stacking: for example, the icons lie above the chain strip
    // picture, and the later buttons lie above the earlier icons.
    auto adopt = [this] (auto made)
    {
        addAndMakeVisible (*made);
        return made;
    };
    // A module whose set-bit picture is 0 gets no icon and its slot stays null; later loops over
    // moduleIcons skip null slots.
    auto icon = [&] (int module)
    {
        // Every icon starts with its bypassed picture; the first refresh shows the preset's.
        if (const int picture = traits.chainStrip.setBitPicture (module); picture != 0)
            moduleIcons[(size_t) module] = adopt (makePicture (picture, Placement::centred));
    };

    backgroundImage = adopt (std::make_unique<CoverPicture> (findByNumber (own::background)));
    emptyLabel = adopt (makeLabel ({}, std::nullopt, juce::Justification::centredLeft));
    volumeLabel = adopt (makeLabel (juce::translate ("Volume"), juce::Colours::white, juce::Justification::centredTop));

    // Only knobCount slots are made. labelTexts below holds eight names, so knobCount must stay at
    // most eight.
    for (int i = 0; i < traits.knobCount; ++i)
        knobBacks[(size_t) i] = adopt (makePicture (shared::knobEndDots, Placement::stretchToFit));
    for (int i = 0; i < traits.knobCount; ++i)
        knobs[(size_t) i] = adopt (std::make_unique<ZavKnob>());

    static const char* const labelTexts[] { "GAIN", "MASTER", "BASS", "MIDDLE", "TREBLE", "BRIGHT", "BIAS", "LEVEL" };
    for (int i = 0; i < traits.knobCount; ++i)
        knobLabels[(size_t) i] = adopt (makeLabel (juce::translate (labelTexts[i]), juce::Colours::white));

    settingButton = adopt (makeImageButton (shared::settings, this));
    saveButton = adopt (makeImageButton (shared::save, this));
    chainBackImage = adopt (makePicture (own::chainStrip, Placement::centred));
    icon (NoiseGate);
    icon (AMP);
    icon (EFX);
    icon (Reverb);
    exportButton = adopt (makeImageButton (shared::presetExport, this));
    importButton = adopt (makeImageButton (shared::presetImport, this));
    drumLoopButton = adopt (makeImageButton (shared::drumLoop, this));
    icon (Delay);
    icon (Mod);
    ampSegmentToggle = adopt (makeToggle (shared::switchToggle, this));
    for (size_t k = 0; k < channelButtons.size(); ++k)
        channelButtons[k] = adopt (makeToggle (modelPictures (shared::presetButton ((int) k)), this));
    listEditButton = adopt (makeToggle (shared::editBox, this));
    bluetoothButton = adopt (makeImageButton (modelPictures (shared::bluetooth), this));
    effectTypeButton = adopt (makeImageButton ({ own::banner (AMP), 0, 0 }, this));
    // bannerPicture records the banner now shown, which starts as the AMP one.
    bannerPicture = own::banner (AMP);
    effectSegmentToggle = adopt (makeToggle (shared::twoChoiceToggle, this));
    segmentButton = adopt (std::make_unique<ZavPlistButton>());
    typeNameLabel = adopt (makeLabel ({}, juce::Colours::white));
    resetAllButton = adopt (makeImageButton (shared::resetAll, this));
    titleImage = adopt (makePicture (shared::genericTitle, Placement::centred));
    patchLevelFader = adopt (std::make_unique<ZavFaderComponent>());
    icon (Comp);
    icon (EQ);
    presetLabel = adopt (makeLabel (juce::translate ("Preset"), std::nullopt, juce::Justification::centredRight));
    patchLevelLabel = adopt (makeLabel (juce::translate ("Patch Level"), std::nullopt));
    proSceneLabel = adopt (makeLabel (juce::translate ("Pro Scene"), std::nullopt, juce::Justification::centredRight));
    for (size_t k = 0; k < sceneButtons.size(); ++k)
        sceneButtons[k] = adopt (makeToggle (modelPictures (own::scene ((int) k)), this));
    copySceneButton = adopt (makeImageButton (own::copyScene, this));
    tunerButton = adopt (makeImageButton (shared::tuner, this));
    icon (SendReturn); // K5 only

    controls = { &customMenu, settingButton.get(), saveButton.get(), exportButton.get(), importButton.get(),
                 drumLoopButton.get(), bluetoothButton.get(), resetAllButton.get(), tunerButton.get(), effectTypeButton.get(),
                 typeNameLabel.get(), titleImage.get(), ampSegmentToggle.get(), effectSegmentToggle.get(), segmentButton.get(),
                 listEditButton.get(), patchLevelFader.get() };

    // The pictures under and between the controls take no clicks: the editor hit-tests the icons.
    for (juce::Component* c : { (juce::Component*) backgroundImage.get(), (juce::Component*) emptyLabel.get(),
                                (juce::Component*) chainBackImage.get(), (juce::Component*) typeNameLabel.get() })
        c->setInterceptsMouseClicks (false, false);
    for (auto& moduleIcon : moduleIcons)
        if (moduleIcon != nullptr)
            moduleIcon->setInterceptsMouseClicks (false, false);

    EditorChildren::styleMenu (customMenu);

    const auto filmstrip = findByNumber (shared::knobFilmstrip); // one decoded strip for every knob
    for (int i = 0; i < traits.knobCount; ++i)
    {
        setUpKnob (*knobs[(size_t) i], filmstrip);
        knobBackList.add (knobBacks[(size_t) i].get());
        knobLabelList.add (knobLabels[(size_t) i].get());
    }

    for (juce::Component* c : { (juce::Component*) saveButton.get(), (juce::Component*) settingButton.get(),
                                (juce::Component*) resetAllButton.get() })
        c->setMouseCursor (juce::MouseCursor::PointingHandCursor);

    setUpSharedControls();

    // Label fonts of the captions (the knob-row labels take theirs from the layout).
    auto captions = fontBold;
    // One font copy is resized in place. The two captions take it at 28 before it drops to 23 for
    // the Pro Scene label, so the order of these calls matters.
    captions.setHeight (28.0f);
    presetLabel->setFont (captions);
    patchLevelLabel->setFont (captions);
    captions.setHeight (23.0f);
    proSceneLabel->setFont (captions);

    // The scenes share one radio group, so turning one scene on turns the other two off.
    for (auto& scene : sceneButtons)
        scene->setRadioGroupId (111);

    // The window scales this editor with a transform: every child but the pre-scaled background
    // would resample its pictures on every repaint.
    EditorChildren::bufferChildrenToImages (*this, backgroundImage.get());
}

void KLineEditor::createPieces()
{
    PieceControls pieceControls;
    for (int i = 0; i < traits.knobCount; ++i)
    {
        // The rows are gathered in slot order, so piece index i is knob, shadow and label i.
        pieceControls.rowKnobs.add (knobs[(size_t) i].get());
        pieceControls.rowShadows.add (knobBacks[(size_t) i].get());
        pieceControls.rowLabels.add (knobLabels[(size_t) i].get());
    }
    for (auto& button : channelButtons)
        pieceControls.presetButtons.add (button.get());

    // Sends the chain order through setModuleLink when that request is set; an empty std::function
    // is skipped rather than called.
    auto sendChainOrder = [this]
    {
        if (traits.protocol.setModuleLink)
            traits.protocol.setModuleLink();
    };
    ZavMainEditorBase::createPieces (traits.chainStrip, sendChainOrder, traits.parameterRow, traits.channelButtons,
                                     pieceControls, [this] (const juce::String& id) { return modelPicture (id); });

    // Icons are handed to the strip after the base pieces are built; null slots, which are modules
    // without an icon, are skipped.
    for (int module = firstModule; module <= lastModule; ++module)
        if (auto& moduleIcon = moduleIcons[(size_t) module])
            chainStrip->setIcon (module, moduleIcon.get());
}

//==============================================================================
KLineStore* KLineEditor::store() const
{
    // Returns null when the model has no store getter, or when the getter returns none.
    return traits.store ? traits.store() : nullptr;
}

DeviceStateStore* KLineEditor::presetStore() const
{
    // Returns the same store, seen as the DeviceStateStore the base class works with.
    return store();
}
