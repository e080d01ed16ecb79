/*
 * Builds the EQ overlay's children and keeps each band control tied to one controller of the
 * current preset. updateInfo does most of the work. It maps the type number and runs the
 * bandsWillShow hook. It then hides every band control and, in one pass over the catalogue's
 * elements, reads each value from the store and collects the controls to show. placeShownControls
 * then spreads those controls across the present width and stamps each with its controller number
 * as its component ID. The fader, switch and notification handlers read that ID back through
 * controllerOf. With it they write the store, send to the link, or just move the control.
 */
#include "panels/eq/ZavEQParameterPanelBase.h"

#include "ui/CommonCode.h"
#include "ui/SharedHeader.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/DeviceStateStore.h"

#include <cstring>

namespace
{
using Block = DeviceStateStore::Block;

constexpr int eqTypeEntry = 4;     // controller-table entry (and preset byte) of the EQ module
// Bit of the module byte that the type menu keeps when it writes a new type; handleNotification
// masks it out (0xBF) to read the type back.
constexpr int moduleOnBit = 0x40;
// The reset value; showdBInfo maps it to 50 / 100 * 30 - 15 = 0 dB.
constexpr float middleValue = 50.0f;

// Placeholder texts only: placeShownControls replaces each shown label's text with the catalogue's
// element name.
const char* const initialBandTexts[EQPanelLayout::bandCount] {
    "Vol", "31.25", "62.5", "125", "250", "500", "1K", "2K", "4K", "8K", "16K"
};

juce::Image picture (const char* identifier)
{
    return CommonCode::getImageFromMemory (identifier);
}

void setButtonImages (juce::ImageButton& b, const juce::Image& normal, const juce::Image& over, const juce::Image& down)
{
    // Fully transparent overlay colours, so the images are drawn unchanged in every state.
    const juce::Colour none (0x00000000);
    b.setImages (false, true, true, normal, 1.0f, none, over, 1.0f, none, down, 1.0f, none);
}

// A component ID as the controller number it carries (leading digits; -1 for none).
int controllerOf (const juce::Component& c)
{
    const auto id = c.getComponentID();
    return id.isEmpty() ? -1 : id.getIntValue();
}

bool isFaderKind (const juce::String& showType)
{
    // Only these two kinds become band faders; "slider_label_v_hpf" goes to the high-pass switch
    // in updateInfo, and any other kind gets no control.
    return showType == "slider_label_v" || showType == "slider_label_v_15";
}
} // namespace

//==============================================================================
ZavEQParameterPanelBase::ZavEQParameterPanelBase (const EQPanelLayout& l, StoreGetter getter)
    : layout (l), storeGetter (std::move (getter))
{
    // Creation order is stacking order, since each child is added on top: the close surface and
    // frame lie under the band strip, and the high-pass and reset buttons made below lie above it.
    createFrameControls();
    createBandStrip();

    hpfButton = std::make_unique<ZavPlistButton>();
    addAndMakeVisible (*hpfButton);
    resetButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*resetButton);
    resetButton->setButtonText (juce::translate ("new button"));
    resetButton->addListener (this);
    setButtonImages (*resetButton, picture ("UI_EQ_Reset_N_png"), picture ("UI_EQ_Reset_O_png"),
                     picture ("UI_EQ_Reset_D_png"));

    // The layout's design size; the editor gives the panel its own size afterwards and then calls
    // updateInfo.
    setSize (layout.builtWidth, layout.builtHeight);

    fontBold.setHeight (22.0f);
    typeNameLabel->setFont (fontBold);
    typeNameLabel->setInterceptsMouseClicks (false, false); // a click on the name opens the menu

    fontPlain.setHeight (21.0f);
    for (auto& label : bandLabels)
        label->setFont (fontPlain);

    // Only the first column has the layout's own scale picture; every other column shares the
    // narrow one.
    scaleImages[0]->setImage (picture (layout.firstScalePicture));
    for (int i = 1; i < bandCount; ++i)
        scaleImages[(size_t) i]->setImage (picture ("UI_EQ_Scale_Narrow_png"));

    // The three arrays share one index per column, so index k names the fader, scale and label of
    // the same column.
    for (int i = 0; i < bandCount; ++i)
    {
        faderArray.add (bandFaders[(size_t) i].get());
        scaleImageArray.add (scaleImages[(size_t) i].get());
        bandLabelArray.add (bandLabels[(size_t) i].get());
    }
    for (auto* fader : faderArray)
        fader->addListener (this);

    hpfButton->addListener (this);
    hpfButton->setPlistImage (picture ("UI_EQ_HighPass_0_png"), picture ("UI_EQ_HighPass_1_png"),
                              picture ("UI_EQ_HighPass_2_png"));
    hpfButton->setIndex (0);
    // Stays hidden until updateInfo meets a high-pass element for the shown type.
    hpfButton->setVisible (false);

    auto& look = typeMenu.getLook();
    look.setFont (fontPlain, fontBold, 20);
    look.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFEFFFFFF));
    look.setColour (juce::PopupMenu::textColourId, juce::Colour (0xFF000000));
    look.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFFACACAC));

    // Registers for device notifications; the destructor removes the panel again before any child
    // is reset.
    juce::ZavMessageManager::getInstance()->addListener (this);
    Singleton<CommonCode>::GetInstancePtr()->hideGlobalTips();
}

ZavEQParameterPanelBase::~ZavEQParameterPanelBase()
{
    // Off the bus before any child goes, so no notification finds a half-torn panel.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);

    closeButton.reset();
    frameShield.reset();
    typeButton.reset();
    typeNameLabel.reset();
    for (auto& f : bandFaders) f.reset();
    for (auto& s : scaleImages) s.reset();
    for (auto& l : bandLabels) l.reset();
    hpfButton.reset();
    resetButton.reset();
}

void ZavEQParameterPanelBase::createFrameControls()
{
    closeButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*closeButton);
    closeButton->setButtonText (juce::translate ("new button"));
    closeButton->addListener (this);
    // No images at all: an invisible button the size of the panel whose click closes it, while
    // frameShield above it absorbs clicks inside the frame.
    setButtonImages (*closeButton, {}, {}, {});

    frameShield = std::make_unique<juce::Component>();
    addAndMakeVisible (*frameShield);

    typeButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*typeButton);
    typeButton->setButtonText (juce::translate ("new button"));
    typeButton->addListener (this);
    setButtonImages (*typeButton, picture ("UI_EQ_TypeBar_png"), {}, {});

    typeNameLabel = std::make_unique<juce::Label>();
    addAndMakeVisible (*typeNameLabel);
    setUpLabel (*typeNameLabel);
    // Transparent, so the type bar image on typeButton shows through behind the name.
    typeNameLabel->setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
}

void ZavEQParameterPanelBase::createBandStrip()
{
    for (auto& fader : bandFaders)
    {
        fader = std::make_unique<ZavEQFaderComponent>();
        addAndMakeVisible (*fader);
    }
    for (auto& scale : scaleImages)
    {
        scale = std::make_unique<juce::ImageComponent>();
        addAndMakeVisible (*scale);
    }
    for (int i = 0; i < bandCount; ++i)
    {
        auto& label = bandLabels[(size_t) i];
        // The first argument is the component name, left empty; the second is the shown text.
        label = std::make_unique<juce::Label> (juce::String(), juce::translate (initialBandTexts[i]));
        addAndMakeVisible (*label);
        setUpLabel (*label);
    }
}

void ZavEQParameterPanelBase::setUpLabel (juce::Label& label)
{
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    label.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
}

//==============================================================================
// Store, link and catalogue, looked up at every use: they are remade at each model switch.

DeviceStateStore* ZavEQParameterPanelBase::store() const
{
    // Both a missing store (no getter, or the getter returns nullptr) and an uninitialised store
    // count as absent. Callers then get -1 or skip the write.
    auto* s = storeGetter != nullptr ? storeGetter() : nullptr;
    return s != nullptr && s->isInitialised() ? s : nullptr;
}

int ZavEQParameterPanelBase::presetByte (int index) const
{
    auto* s = store();
    // -1 tells an absent store apart from a stored byte of 0.
    return s != nullptr ? s->getBlockByte (Block::currentPreset, index) : -1;
}

int ZavEQParameterPanelBase::controllerAt (int entry) const
{
    auto* s = store();
    return s != nullptr ? s->getBlockByte (Block::midiCCTable, entry) : -1;
}

void ZavEQParameterPanelBase::sendController (int controller, int value)
{
    // Without a link the change stays in the store only and is not sent.
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->addControllerEvent (controller, value);
}

//==============================================================================
void ZavEQParameterPanelBase::paint (juce::Graphics& g)
{
    // Dims the whole editor under the panel, then draws the grey rounded frame inside it.
    g.fillAll (juce::Colour (0x70000000));
    g.setColour (juce::Colour (0xFF757575));
    g.fillRoundedRectangle (EQPanelBounds::compute (layout, getWidth(), getHeight()).paintedFrame.toFloat(), 5.0f);
}

void ZavEQParameterPanelBase::resized()
{
    // Every band child in its column; updateInfo, which every caller runs after sizing the panel,
    // then shows the type's controls and spreads them out.
    const auto b = EQPanelBounds::compute (layout, getWidth(), getHeight());
    closeButton->setBounds (b.closeButton);
    frameShield->setBounds (b.frameShield);
    typeButton->setBounds (b.typeButton);
    typeNameLabel->setBounds (b.typeNameLabel);

    for (size_t i = 0; i < bandFaders.size(); ++i)
    {
        auto& fader = *bandFaders[i];
        fader.setBounds (b.faders[i]);
        // Setting the same value again without notification puts the thumb back on the resized
        // track and calls no listener, so nothing is stored or sent.
        fader.setValue (fader.getValue(), false); // the thumb back at its value on the new track
    }
    for (size_t i = 0; i < scaleImages.size(); ++i)
        scaleImages[i]->setBounds (b.scales[i]);
    for (size_t i = 0; i < bandLabels.size(); ++i)
        bandLabels[i]->setBounds (b.labels[i]);

    hpfButton->setBounds (b.highPass);
    // The switch's image sits at the button's own origin, filling it.
    if (hpfButton->imageComponent != nullptr)
        hpfButton->imageComponent->setBounds (b.highPass.withZeroOrigin());
    resetButton->setBounds (b.reset);
}

//==============================================================================
void ZavEQParameterPanelBase::bandsWillShow (juce::uint8, bool) {}

void ZavEQParameterPanelBase::updateInfo (unsigned char type)
{
    // Without the band arrays there is nothing to show or place.
    if (faderArray.isEmpty())
        return;

    // Type number 2 has no catalogue entry of its own: it is shown as "10-Band" (number 3).
    const auto shownType = (juce::uint8) (type == 1 ? 2 : type);
    // Worked mapping: updateInfo(0) shows type number 1 with name 0; updateInfo(1) or (2) show
    // type number 3 with name 1; updateInfo(3) shows type number 4 with name 3.
    const int namePosition = shownType == 2 ? 1 : shownType;
    // False on the first call and whenever the same type is shown again, so opening and relayouts
    // never count as a change for bandsWillShow.
    const bool changed = shownOnce && shownType != eqType;
    eqType = shownType;
    shownOnce = true;

    // Runs before any value is read, so a subclass that rewrites the preset's bands here has its
    // result shown on the faders.
    bandsWillShow (shownType, changed);

    hpfButton->setVisible (false);
    for (int i = 0; i < faderArray.size(); ++i)
    {
        faderArray[i]->setVisible (false);
        scaleImageArray[i]->setVisible (false);
        bandLabelArray[i]->setVisible (false);
    }

    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
    const auto names = catalogue->getTypeName (EQ);
    // A name position past the catalogue's list gives an empty name.
    const auto name = juce::isPositiveAndBelow (namePosition, names.size()) ? names[namePosition] : juce::String();

    // Catalogue type numbers are eqType + 1.
    auto* config = catalogue->getEffectConfig (EQ, eqType + 1);
    if (config == nullptr)
        return; // every band stays hidden and the name stays as it was

    typeNameLabel->setText (name, juce::dontSendNotification);

    // First pass, by element position: values and which controls show.
    juce::Array<juce::Component*> shown;
    for (int i = 0; i < config->elementCount; ++i)
    {
        const auto kind = config->elementShowTypes[i];
        // Negative offsets count as 0; the controller sits in table entry 31 + offset, so offset 3
        // reads entry 34. The result is -1 without a store.
        const int cc = controllerAt (firstBandEntry + juce::jmax (0, config->elementOffsets[i]));
        auto* s = store();
        // Only the stored value's low byte is used; without a store or controller the control
        // shows 0.
        const int v = (s != nullptr && cc >= 0) ? (s->getCurrentPresetMidiCCValue ((unsigned char) cc) & 0xFF) : 0;

        // Faders are matched by element position: element i uses fader i, and a fader element past
        // the fader count shows nothing.
        if (isFaderKind (kind) && i < faderArray.size())
        {
            faderArray[i]->setValue ((float) v, false);
            shown.add (faderArray[i]);
        }
        else if (kind == "slider_label_v_hpf")
        {
            // The stored value becomes the switch position directly.
            hpfButton->setIndex ((short) v);
            shown.add (hpfButton.get());
        }
    }

    placeShownControls (shown, *config);
}

void ZavEQParameterPanelBase::placeShownControls (const juce::Array<juce::Component*>& shown, const EffectConfig& config)
{
    // Second pass, by shown position: place, controller number, scale, label.
    const int n = juce::jmin (shown.size(), bandCount);
    if (n == 0)
        return;

    // One centre per shown control, spread over the panel's present width.
    const auto centres = eqBandCentres (getWidth(), n);
    // Every control is shifted by the first shown control's half width, so each centre lands on
    // its column.
    const int halfWidth = shown[0]->getWidth() / 2;

    for (int k = 0; k < n; ++k)
    {
        auto* control = shown[k];
        control->setBounds (control->getBounds().withX (centres[(size_t) k] - halfWidth));
        // The controller number goes into the component ID, which the change handlers and
        // handleNotification read back. No controller gives an empty ID, which controllerOf reads
        // as -1.
        const int cc = controllerAt (firstBandEntry + juce::jmax (0, config.elementOffsets[k]));
        control->setComponentID (cc >= 0 ? juce::String (cc) : juce::String());

        const auto r = control->getBounds();
        auto* scale = scaleImageArray[k];
        // The scale is centred half a control width left of the control's left edge, at the
        // control's vertical middle.
        scale->setCentrePosition (r.getX() - r.getWidth() / 2, r.getY() + r.getHeight() / 2);
        auto* label = bandLabelArray[k];
        // The label is centred on its control horizontally and keeps its own height.
        label->setCentrePosition (r.getX() + r.getWidth() / 2, label->getY() + label->getHeight() / 2);
        label->setText (config.elementNames[k], juce::dontSendNotification);

        control->setVisible (true);
        scale->setVisible (true);
        label->setVisible (true);
    }
}

void ZavEQParameterPanelBase::showdBInfo (ZavEQFaderComponent* fader)
{
    if (fader == nullptr)
        return;

    const int v = ((int) fader->getValue()) & 0xFF;
    // Worked numbers: 0 gives -15.0 dB, 75 gives +7.5 dB, and anything from 100 up is clamped to
    // +15.0 dB.
    const float gain = juce::jmin ((float) v / 100.0f, 1.0f) * 30.0f - 15.0f;
    // Negative values get their sign from the format; zero and above get an explicit plus, so 50
    // reads "+0.0 dB".
    const auto text = juce::String::formatted (gain < 0.0f ? "%.1f dB" : "+%.1f dB", (double) gain);
    Singleton<CommonCode>::GetInstancePtr()->showGlobalTips (fader, text, juce::BubbleComponent::right);
}

//==============================================================================
void ZavEQParameterPanelBase::zavEQFaderValueChanged (ZavEQFaderComponent* fader)
{
    // Writes the store first, then sends; a fader with no controller ID changes nothing but still
    // shows its tip.
    const int v = ((int) fader->getValue()) & 0xFF;
    const int cc = controllerOf (*fader);
    if (cc >= 0)
    {
        if (auto* s = store())
            s->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);
        sendController (cc, v);
    }
    showdBInfo (fader);
}

void ZavEQParameterPanelBase::zavPlistButtonValueChanged (ZavPlistButton* button)
{
    // The switch position is stored and sent as the value; a switch with no controller ID does
    // nothing.
    const int index = button->getIndex() & 0xFF;
    const int cc = controllerOf (*button);
    if (cc < 0)
        return;

    if (auto* s = store())
        s->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) index);
    sendController (cc, index);
}

void ZavEQParameterPanelBase::buttonClicked (juce::Button* button)
{
    if (button == closeButton.get())
    {
        Singleton<CommonCode>::GetInstancePtr()->closeSecondPanel(); // deletes this panel
        // The panel no longer exists here, so no member may be touched.
        return;
    }

    if (button == typeButton.get())
    {
        showTypeMenu();
    }
    else if (button == resetButton.get())
    {
        // Only the visible faders go to the middle, and they notify. Each one then goes through
        // zavEQFaderValueChanged and is stored and sent on its own.
        for (auto* fader : faderArray)
            if (fader->isVisible())
                fader->setValue (middleValue, true);
    }
}

//==============================================================================
bool ZavEQParameterPanelBase::buildTypeMenu()
{
    const auto names = Singleton<ModelerConfig>::GetInstancePtr()->getTypeName (EQ);
    // No names gives no menu; showTypeMenu then opens nothing.
    if (names.isEmpty())
        return false;

    // Menu ids are type numbers. The catalogue has no type 2, so the second name is type 3 and
    // name position 2 is never offered.
    typeMenu.clear();
    // The loop visits positions 0, 1, 3, 4 and on, skipping 2. With four names the ids are 1, 3
    // and 4, and the item whose type index equals eqType is ticked.
    for (int p = 0; p < names.size(); p = (p == 1 ? 3 : p + 1))
    {
        const int q = p == 1 ? 2 : p;
        typeMenu.addItem (q + 1, names[p], true, q == (int) eqType);
    }
    return true;
}

void ZavEQParameterPanelBase::showTypeMenu()
{
    if (! buildTypeMenu())
        return;

    // forComponent hands eqSelectCallback a null panel if the panel is deleted while the menu is
    // open.
    typeMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (typeButton.get()),
                            juce::ModalCallbackFunction::forComponent (eqSelectCallback, this));
}

void ZavEQParameterPanelBase::eqSelectCallback (int result, ZavEQParameterPanelBase* panel)
{
    // A panel deleted while its menu was open has no store to write: nothing happens.
    if (result < 1 || panel == nullptr)
        return;

    const int cc = panel->controllerAt (eqTypeEntry);
    const int module = panel->presetByte (eqTypeEntry);
    if (cc >= 0 && module >= 0)
    {
        // Worked numbers: module byte 0x41 and menu result 3 give (0x40 | 3) = 0x43, stored and
        // sent on the type controller.
        const int v = ((module & moduleOnBit) | result) & 0xFF; // the module's on bit stays
        if (auto* s = panel->store())
            s->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);
        sendController (cc, v);
    }

    // Shown as result - 1; a different type counts as a change for bandsWillShow.
    panel->updateInfo ((unsigned char) (result - 1));
}

void ZavEQParameterPanelBase::handleNotification (int id, void* data, int size)
{
    // Only the 4-byte form is a control change; the 2-byte form names an IR slot.
    if (id != NotifyDeviceCC || data == nullptr || size != (int) sizeof (juce::uint32))
        return;

    juce::uint32 word = 0;
    // Copied out byte-wise rather than read through a cast pointer. The controller is in bits
    // 8..15 and the value in the low byte, so 0x1F32 means controller 31, value 50.
    std::memcpy (&word, data, sizeof (word));
    const int cc = (int) ((word >> 8) & 0xFF);
    const int v = (int) (word & 0xFF);

    // Without a store controllerAt gives -1, which a masked controller never equals.
    if (cc == controllerAt (eqTypeEntry))
    {
        // The type comes from the stored module byte (without its on bit), not from the payload.
        const int module = presetByte (eqTypeEntry);
        if (module >= 0)
            updateInfo ((unsigned char) (((module & 0xBF) - 1) & 0xFF));
        return;
    }

    for (auto* fader : faderArray)
    {
        if (controllerOf (*fader) != cc)
            continue;
        // Moved without notification, so nothing is stored or sent back to the device.
        fader->setValue ((float) v, false);
        showdBInfo (fader);
    }

    // Only the shown switch takes the value; any open gain tip is hidden.
    if (hpfButton->isVisible() && controllerOf (*hpfButton) == cc)
    {
        hpfButton->setIndex ((short) v);
        Singleton<CommonCode>::GetInstancePtr()->hideGlobalTips();
    }
}
