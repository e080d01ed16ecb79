// Construction, layout, painting and teardown of the drum and loop panel.
#include "panels/drumloop/ZavDrumLoopPanelBase.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"
#include "panels/drumloop/DrumLoopLayout.h"
#include "panels/drumloop/LooperLooks.h"

using namespace dravon::drumloop;

namespace
{
const juce::Colour titleWhite { 0xFFFFFFFF };
// The colour of the looper titles and captions on models that hide the looper.
const juce::Colour hiddenLooperGrey { 0xFF333333 };
constexpr int captionFontHeight = 16;
constexpr int titleFontHeight = 20;
constexpr int menuFontHeight = 18;
} // namespace

// The order of steps matters. Children must exist before keepKeysForTheWindow, the setBounds call
// that triggers resized, and setUpLooks, because all three dereference the children.
ZavDrumLoopPanelBase::ZavDrumLoopPanelBase (const Traits& t) : traits (t)
{
    buildChildren();
    keepKeysForTheWindow();
    setBounds (getX(), getY(), panelWidth, traits.height);
    setUpLooks();

    // The panel fills itself from the store through the notification it posts: the bus
    // delivers it at once, to every listener, this panel last.
    juce::ZavMessageManager::getInstance()->addListener (this);
    // The post comes after addListener because delivery is immediate; posted any earlier, it would
    // reach no panel.
    juce::ZavMessageManager::postNotification (NotifyDrumLoopChanged, nullptr, 0);

    const auto suffix = LanguageManager::GetInstancePtr()->getImageSuffix();
    // The tap button is created bare in buildChildren; its listener and its pictures in the
    // current language's suffix are added here.
    tapButton->addListener (this);
    tapButton->setImages ("UI_Drum_Button_Tap_N", "UI_Drum_Button_Tap_O", "UI_Drum_Button_Tap_D", suffix);
    // The toggle exists only on models whose traits ask for AutoRecord::toggle.
    if (autoRecordToggle != nullptr)
        Singleton<CommonCode>::GetInstancePtr()->initToggleLanguage (autoRecordToggle.get(), "UI_Loop_Toggle_NormalRecord",
                                                                     "UI_Loop_Toggle_AutoRecord", suffix, ZavToggle::drawFromImages,
                                                                     this, 2.0f);

    // This pairs with removeChildLabel in the destructor.
    LanguageManager::GetInstancePtr()->addChildLabel (this);

    // The refresh above may have shown tips on the tone knobs; the panel opens without one.
    Singleton<CommonCode>::GetInstancePtr()->hideGlobalTips();
}

ZavDrumLoopPanelBase::~ZavDrumLoopPanelBase()
{
    // The bus may already be gone at shutdown. It is read through the atomic pointer, and the
    // panel is removed only if the bus still exists.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);
    LanguageManager::GetInstancePtr()->removeChildLabel (this);
    // Stopping the timer ends any blinking, so no callback reaches a destroyed panel.
    stopTimer();
}

// Every control is created on every model. A hidden looper changes only the text and colour of its
// titles and captions. The auto-record caption and the auto-record toggle are each created only
// for their own kind of model.
void ZavDrumLoopPanelBase::buildChildren()
{
    const bool hidden = traits.looperHidden();
    const auto looperColour = hidden ? hiddenLooperGrey : titleWhite;
    const auto right = juce::Justification::centredRight;
    const auto centred = juce::Justification::centred;

    contentArea = std::make_unique<juce::Component>();
    addAndMakeVisible (*contentArea);

    drumTitleLabel = makeLabel ("DRUM", "DRUM", right, titleWhite);
    tempoTitleLabel = makeLabel ("TEMPO", "TEMPO", right, titleWhite);
    // Only a visible looper has its titles re-translated with the language.
    loopTitleLabel = makeLabel (hidden ? "" : "LOOP", "LOOP", right, looperColour);
    loopLevelTitleLabel = makeLabel (hidden ? "" : "LEVEL", hidden ? "LEVEL:" : "LEVEL", right, looperColour);
    styleLabel = makeLabel ({}, "DRUM", centred, titleWhite);
    tempoLabel = makeLabel ({}, "120", centred, titleWhite);
    // Editing opens on a single or a double click, and leaving the field keeps the typed text
    // rather than discarding it.
    tempoLabel->setEditable (true, true, false);
    tempoLabel->setColour (juce::TextEditor::textColourId, juce::Colours::white);
    tempoLabel->setColour (juce::TextEditor::backgroundColourId, juce::Colours::white);
    tempoLabel->setColour (juce::TextEditor::highlightColourId, juce::Colours::black);
    tempoLabel->addListener (this);

    drumOnButton = makeImageButton ("UI_Drum_Button_Play_N_png", "UI_Drum_Button_Play_D_png");

    drumLevelLabel = makeLabel ("DRUM", "DRUM", centred, titleWhite);
    bassLabel = makeLabel ("BASS", "BASS", centred, titleWhite);
    middleLabel = makeLabel ("MIDDLE", "MIDDLE", centred, titleWhite);
    trebleLabel = makeLabel ("TREBLE", "TREBLE", centred, titleWhite);
    volLabel = makeLabel ("VOL", "VOL", centred, titleWhite);

    // The loop goes through pointers to the members, so each unique_ptr is assigned in place.
    for (auto* knob : { &drumLevelKnob, &bassKnob, &middleKnob, &trebleKnob })
    {
        *knob = std::make_unique<ZavKnob>();
        addAndMakeVisible (**knob);
    }
    loopLevelFader = std::make_unique<ZavIRFaderComponent>();
    addAndMakeVisible (*loopLevelFader);

    // Looper picture names are always taken in the model's button shape.
    const auto looperImage = [this] (LoopImage image) { return imageName (image, traits.looperButtons); };
    loopMainButton = makeImageButton (looperImage (LoopImage::recLit), looperImage (LoopImage::recDim));
    loopStopButton = makeImageButton (looperImage (LoopImage::playLit), looperImage (LoopImage::playDim));
    loopClearButton = makeImageButton (looperImage (LoopImage::clearLit), looperImage (LoopImage::clearDim));
    loopUndoButton = makeImageButton (looperImage (LoopImage::redoLit), looperImage (LoopImage::redoDim));
    loopMainLabel = makeLabel ({}, "REC", centred, looperColour);
    loopStopLabel = makeLabel ({}, "STOP", centred, looperColour);
    loopClearLabel = makeLabel ({}, "CLEAR", centred, looperColour);
    loopUndoLabel = makeLabel ({}, "UNDO", centred, looperColour);

    if (traits.autoRecord == AutoRecord::caption)
        autoRecordLabel = makeLabel ("Auto Record", "Auto Record", juce::Justification::centredLeft, titleWhite);

    tapButton = std::make_unique<ZavButtonLanguage>();
    addAndMakeVisible (*tapButton);
    // The tap button and the auto-record toggle get fixed bounds here. resized never moves them.
    tapButton->setBounds (tapButtonBounds);

    if (traits.autoRecord == AutoRecord::toggle)
    {
        autoRecordToggle = std::make_unique<ZavToggleLanguage>();
        addAndMakeVisible (*autoRecordToggle);
        autoRecordToggle->setBounds (690, traits.autoRecordY, 230, 20);
    }
}

// The keys the panel answers (the arrows step the tempo, space works the looper, any other key
// sends the tempo again) come from the window, which posts every key that no focused control has
// taken. A framework button takes the focus when clicked and answers Enter by clicking itself
// again, so none of the panel's buttons may hold it: a click on one leaves the focus with the
// panel, which takes no key. Only the tempo field's editor, while open, takes the digits and the
// Enter that it is typed with.
void ZavDrumLoopPanelBase::keepKeysForTheWindow()
{
    setWantsKeyboardFocus (true);
    // Only the children that exist at this call are covered, so this must run after buildChildren.
    // A button added later would take the focus again.
    for (auto* child : getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child))
            button->setWantsKeyboardFocus (false);
}

// This also runs when the panel is removed from its parent; the isShowing check in
// holdKeyboardFocus then makes it do nothing.
void ZavDrumLoopPanelBase::parentHierarchyChanged()
{
    // Opened by a click on the editor's button, which took the focus: the panel takes it over.
    holdKeyboardFocus();
}

void ZavDrumLoopPanelBase::holdKeyboardFocus()
{
    // Passing true counts focus held by a child, so an open tempo editor keeps the focus. The
    // panel grabs the focus only while it is on screen.
    if (isShowing() && ! hasKeyboardFocus (true))
        grabKeyboardFocus();
}

void ZavDrumLoopPanelBase::setUpLooks()
{
    fontBold.setBold (true);
    fontBold.setHeight ((float) titleFontHeight);
    fontPlain.setHeight ((float) captionFontHeight);

    for (auto* label : { drumTitleLabel.get(), loopTitleLabel.get() })
        label->setFont (fontBold);
    // autoRecordLabel is null on models without the caption, hence the null check; every other
    // label here always exists.
    for (auto* label : { tempoTitleLabel.get(), loopLevelTitleLabel.get(), styleLabel.get(), tempoLabel.get(),
                         drumLevelLabel.get(), bassLabel.get(), middleLabel.get(), trebleLabel.get(), volLabel.get(),
                         loopMainLabel.get(), loopStopLabel.get(), loopClearLabel.get(), loopUndoLabel.get(),
                         autoRecordLabel.get() })
        if (label != nullptr)
            label->setFont (fontPlain);

    // The visible looper's captions change with the looper state; they take the Chinese face
    // when the panel opens in Chinese (the language manager does not refresh unnamed labels).
    if (! traits.looperHidden() && LanguageManager::GetInstancePtr()->getType() != LanguageEnglish)
    {
        fontPlainSY.setBold (false);
        // The new face keeps the plain caption height, so swapping it does not change the layout.
        fontPlainSY.setHeight (fontPlain.getHeight());
        for (auto* label : { loopMainLabel.get(), loopStopLabel.get(), loopClearLabel.get(), loopUndoLabel.get() })
            label->setFont (fontPlainSY);
    }

    tempoLabel->setColour (juce::Label::textWhenEditingColourId, juce::Colours::black);

    // One filmstrip image is shared by all four knobs.
    const auto filmstrip = CommonCode::getImageFromMemory ("UI_Drum_Knob_Filmstrip_png");
    for (auto* knob : { drumLevelKnob.get(), bassKnob.get(), middleKnob.get(), trebleKnob.get() })
    {
        knob->setDisplayMode (ZavKnob::filmstripFrames);
        knob->setDragMode (ZavKnob::linearDrag);
        knob->setRotaryParameters (30.0f, 330.0f, 7.0f * juce::MathConstants<float>::pi / 6.0f,
                                   17.0f * juce::MathConstants<float>::pi / 6.0f);
        // The knobs and the fader all run from 0 to 100 in whole steps.
        knob->setRange (0.0, 100.0, 1.0);
        knob->setFilmstripImage (filmstrip);
        knob->addListener (this);
    }

    loopLevelFader->setRange (0.0f, 100.0f, 1.0f);
    // The thumb limits are recomputed here after the range is set, and again in resized after the
    // bounds change.
    loopLevelFader->updateThumbLimits();
    loopLevelFader->addListener (this);

    // Clicks on the style text and on the content area fall through to the panel beneath them.
    styleLabel->setInterceptsMouseClicks (false, false);
    contentArea->setInterceptsMouseClicks (false, false);

    auto& look = styleMenu.getLook();
    look.setFont (fontPlain, fontBold, menuFontHeight);
    look.setCornerSize (5);
    look.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFE000000));
    look.setColour (juce::PopupMenu::textColourId, Zav_Label_Normal_Preset_User_Colour);
    look.setColour (juce::PopupMenu::highlightedTextColourId, Zav_Label_Choose_Colour);
    look.setColour (juce::PopupMenu::headerTextColourId, Zav_Label_Normal_Preset_User_Colour);
}

// The text is translated once, when the label is made. The editor colours (black on transparent)
// apply only if a label is later made editable.
std::unique_ptr<juce::Label> ZavDrumLoopPanelBase::makeLabel (const juce::String& name, const juce::String& text,
                                                              juce::Justification justification, juce::Colour colour)
{
    auto label = std::make_unique<juce::Label> (name, juce::translate (text));
    addAndMakeVisible (*label);
    label->setJustificationType (justification);
    label->setEditable (false, false, false);
    label->setColour (juce::Label::textColourId, colour);
    label->setColour (juce::TextEditor::textColourId, juce::Colours::black);
    label->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    return label;
}

// Every image button reports its clicks to this panel's buttonClicked.
std::unique_ptr<juce::ImageButton> ZavDrumLoopPanelBase::makeImageButton (const char* normal, const char* pressed)
{
    auto button = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*button);
    button->addListener (this);
    setButtonImages (*button, normal, pressed);
    return button;
}

void ZavDrumLoopPanelBase::setLooperImages (juce::ImageButton& button, LoopImage normal, LoopImage pressed) const
{
    setButtonImages (button, imageName (normal, traits.looperButtons), imageName (pressed, traits.looperButtons));
}

// The layout is recomputed from the model's layout kind and the current size. Knobs and their
// captions pair by index in the order drum, bass, middle, treble, and the looper buttons and
// captions in the order main, stop, clear, undo.
void ZavDrumLoopPanelBase::resized()
{
    const auto l = layoutFor (traits.layout, getWidth(), getHeight());

    contentArea->setBounds (l.contentArea);
    drumTitleLabel->setBounds (l.drumTitle);
    tempoTitleLabel->setBounds (l.tempoTitle);
    loopTitleLabel->setBounds (l.loopTitle);
    loopLevelTitleLabel->setBounds (l.loopLevelTitle);
    styleLabel->setBounds (l.style);
    tempoLabel->setBounds (l.tempo);
    drumOnButton->setBounds (l.drumOn);

    const std::array<juce::Label*, 4> knobCaptions { drumLevelLabel.get(), bassLabel.get(), middleLabel.get(), trebleLabel.get() };
    const std::array<ZavKnob*, 4> knobs { drumLevelKnob.get(), bassKnob.get(), middleKnob.get(), trebleKnob.get() };
    for (size_t i = 0; i < 4; ++i)
        knobCaptions[i]->setBounds (l.knobCaptions[i]);
    volLabel->setBounds (l.volCaption);
    for (size_t i = 0; i < 4; ++i)
        knobs[i]->setBounds (l.knobs[i]);

    loopLevelFader->setBounds (l.loopLevelFader);
    loopLevelFader->updateThumbLimits();

    const std::array<juce::Button*, 4> loopButtons { loopMainButton.get(), loopStopButton.get(), loopClearButton.get(), loopUndoButton.get() };
    const std::array<juce::Label*, 4> loopCaptions { loopMainLabel.get(), loopStopLabel.get(), loopClearLabel.get(), loopUndoLabel.get() };
    for (size_t i = 0; i < 4; ++i)
        loopButtons[i]->setBounds (l.loopButtons[i]);
    for (size_t i = 0; i < 4; ++i)
        loopCaptions[i]->setBounds (l.loopCaptions[i]);

    // Only models built with the auto-record caption have this label.
    if (autoRecordLabel != nullptr)
        autoRecordLabel->setBounds (l.autoRecordCaption);
}

void ZavDrumLoopPanelBase::paint (juce::Graphics& g)
{
    // This uses the same layout call as resized, so the painted boxes line up with the children.
    const auto l = layoutFor (traits.layout, getWidth(), getHeight());

    // A translucent black fill veils the editor behind the whole panel.
    g.fillAll (juce::Colour (0x70000000));
    g.setColour (juce::Colour (0xFF757575));
    g.fillRoundedRectangle (l.greyBox.toFloat(), 5.0f);
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (l.stylePill.toFloat(), 10.0f);
    g.fillRoundedRectangle (l.tempoPill.toFloat(), 10.0f);
}

//==============================================================================
namespace
{
// A function-local static, created on first use and empty until a ScopedClock installs a clock.
ZavDrumLoopPanelBase::Clock& clockInUse()
{
    static ZavDrumLoopPanelBase::Clock clock;
    return clock;
}
} // namespace

// The current clock is saved and the given one installed, and the destructor puts the saved clock
// back. Nested scopes therefore unwind in reverse order.
ZavDrumLoopPanelBase::ScopedClock::ScopedClock (Clock clock) : previous (std::move (clockInUse()))
{
    clockInUse() = std::move (clock);
}

ZavDrumLoopPanelBase::ScopedClock::~ScopedClock()
{
    clockInUse() = std::move (previous);
}

juce::int64 ZavDrumLoopPanelBase::nowMs()
{
    // With no clock installed, the time comes from JUCE's high-resolution millisecond counter, and
    // the cast drops the fraction of a millisecond.
    if (clockInUse())
        return clockInUse()();
    return (juce::int64) juce::Time::getMillisecondCounterHiRes();
}
