/*
 * Builds and runs the tuner panel: the constructor fixes the model row, seeds tunerData from that
 * model's store and creates the children, resized places them from the layout, and bus
 * notifications keep tunerData and the hidden toggle in step with the device. Every outgoing write
 * goes through liveStore, so once another model is connected, sendSettings, switchTuner and
 * sendTunerOff write and send nothing. Each of them writes the store's tuner block first and then
 * asks the row's protocol object to send it.
 */
#include "tuner/TunerPanelBase.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"

namespace
{
using Block = DeviceStateStore::Block;

// A translucent black painted over the whole panel area to dim the editor behind the box.
const juce::Colour dimColour { 0x4F000000 };
constexpr float boxCornerSize = 5.0f;

juce::Image picture (const char* name)
{
    return TunerPicture::named (name);
}

// A function-local static, empty until setWebPageOpener is called; while it is empty, the help
// button opens the browser.
std::function<void (const juce::URL&)>& webPageOpener()
{
    static std::function<void (const juce::URL&)> opener;
    return opener;
}

void setButtonPictures (juce::ImageButton& button, const juce::Image& image)
{
    const auto none = juce::Colours::transparentBlack;
    // The same picture serves as the normal, hover and pressed image, with no overlay colour,
    // scaled to the button's size with its proportions kept.
    button.setImages (false, true, true, image, 1.0f, none, image, 1.0f, none, image, 1.0f, none);
}
} // namespace

// The row is taken here and kept for the panel's life; tunerData is overwritten only by a stored
// block of exactly four bytes, and otherwise keeps its defaults.
TunerPanelBase::TunerPanelBase (const TunerPanelLayout& l, const TunerLine& modelLine, std::unique_ptr<TunerDisplay> display)
    : layout (l), line (modelLine), row (modelLine.currentRow())
{
    // What the device was last known to hold, so the tuner-off frame never carries made-up bytes.
    if (auto* store = liveStore())
        if (const auto block = store->copyBlock (Block::tuner); block.getSize() == sizeof (tunerData))
            std::memcpy (tunerData, block.getData(), sizeof (tunerData));

    juce::ZavMessageManager::getInstance()->addListener (this);

    // Added first so it lies beneath every later child; because resized sizes it to the whole
    // panel, it catches clicks anywhere outside the box.
    closeButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*closeButton);
    closeButton->addListener (this);

    boxImage = std::make_unique<TunerPicture>();
    addAndMakeVisible (*boxImage);

    tunerComponent = std::move (display);
    addAndMakeVisible (*tunerComponent);

    tunerIcon = std::make_unique<TunerPicture>();
    addAndMakeVisible (*tunerIcon);
    tunerIcon->setBounds (layout.icon);

    tunerToggle = std::make_unique<ZavToggle>();
    addAndMakeVisible (*tunerToggle);
    tunerToggle->setBounds (layout.toggle);

    helpButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*helpButton);
    helpButton->setButtonText (TRANS ("new button"));
    helpButton->addListener (this);
    setButtonPictures (*helpButton, picture ("Tuner_Logo"));
    helpButton->setBounds (layout.help);

    titleLabel = std::make_unique<juce::Label> ("Tuner", TRANS ("Tuner"));
    addAndMakeVisible (*titleLabel);
    titleLabel->setJustificationType (juce::Justification::centredLeft);
    titleLabel->setEditable (false, false, false);
    titleLabel->setBounds (layout.title);

    exitButton = std::make_unique<ZavButtonLanguage>();
    addAndMakeVisible (*exitButton);

    // Comes after every child that resized uses has been created, since a size change calls
    // resized straight away.
    setSize (layout.width, layout.height);

    fontBold.setHeight (23.0f);
    titleLabel->setFont (fontBold);
    titleLabel->setInterceptsMouseClicks (false, false);

    if (layout.boxShowsImage)
        boxImage->setImage (picture ("Tuner_Box"));
    tunerIcon->setImage (picture ("Tuner_Icon"));

    // The on/off toggle is kept hidden: opening the panel switches the tuner on, closing it off.
    tunerToggle->addListener (this);
    tunerToggle->setDrawType (ZavToggle::drawFromImages);
    tunerToggle->setImages (picture ("Tuner_Power_Off"), picture ("Tuner_Power_On"));
    tunerToggle->setSize (layout.toggle.getWidth(), layout.toggle.getHeight());
    tunerToggle->setVisible (false);

    auto* language = Singleton<LanguageManager>::GetInstancePtr();
    exitButton->addListener (this);
    exitButton->setImages ("UI_Button_Exit_N", "UI_Button_Exit_O", "UI_Button_Exit_D", language->getImageSuffix());

    language->addChildLabel (this);
}

TunerPanelBase::~TunerPanelBase()
{
    // The bus is loaded first because it may already be gone during shutdown.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);
    Singleton<LanguageManager>::GetInstancePtr()->removeChildLabel (this);

    // Goes through liveStore, so nothing is sent if another model has been connected since the
    // panel opened.
    sendTunerOff();

    closeButton.reset();
    boxImage.reset();
    tunerComponent.reset();
    tunerIcon.reset();
    tunerToggle.reset();
    helpButton.reset();
    titleLabel.reset();
    exitButton.reset();
}

void TunerPanelBase::paint (juce::Graphics& g)
{
    g.fillAll (dimColour);
    g.setColour (layout.boxColour);
    g.fillRoundedRectangle (layout.box (getWidth(), getHeight()).toFloat(), boxCornerSize);
}

// Only these four children follow the panel's size; the icon, toggle, help button and title keep
// the fixed places set in the constructor.
void TunerPanelBase::resized()
{
    const int w = getWidth(), h = getHeight();
    closeButton->setBounds (getLocalBounds());
    boxImage->setBounds (layout.box (w, h));
    tunerComponent->setBounds (layout.display (w, h));
    exitButton->setBounds (layout.exit (w, h));
}

void TunerPanelBase::handleNotification (int id, void* data, int)
{
    if (id != NotifyTunerChanged || data == nullptr)
        return;

    // The size argument is ignored: four bytes are always copied.
    std::memcpy (tunerData, data, sizeof (tunerData));
    // dontSendNotification keeps this from reaching buttonClicked and switchTuner, so a device
    // report is never echoed back to the device.
    tunerToggle->setToggleState (tunerData[0] != 0, juce::dontSendNotification);
}

void TunerPanelBase::buttonClicked (juce::Button* button)
{
    if (button == closeButton.get() || button == exitButton.get())
    {
        // Deletes this panel before it returns.
        Singleton<CommonCode>::GetInstancePtr()->closeSecondPanel();
        // Nothing may touch members after the panel has been deleted, so the method returns at
        // once.
        return;
    }

    if (button == helpButton.get())
    {
        if (webPageOpener())
            webPageOpener() (makerWebPage());
        else
            makerWebPage().launchInDefaultBrowser();
    }
    else if (button == tunerToggle.get())
    {
        switchTuner (tunerToggle->getToggleState());
    }
}

juce::URL TunerPanelBase::makerWebPage()
{
    return juce::URL ("https://www.dravon-audio.com");
}

void TunerPanelBase::setWebPageOpener (std::function<void (const juce::URL&)> opener)
{
    webPageOpener() = std::move (opener);
}

//==============================================================================
// The tuner block on its way to the device.

DeviceStateStore* TunerPanelBase::liveStore() const
{
    // Rows are compared by address: a new device id that maps to a different row makes the panel
    // stop writing.
    if (&line.currentRow() != &row)
        return nullptr;

    auto* store = row.existingStore();
    return store != nullptr && store->isInitialised() ? store : nullptr;
}

void TunerPanelBase::sendSettings (const juce::uint8* params)
{
    auto* store = liveStore();
    if (store == nullptr)
        return;

    {
        // The lock spans both the write and the read-back, so tunerData gets the block exactly as
        // written, with the store's on byte in byte 0; the send happens after the lock is
        // released.
        const DeviceStateStore::ScopedLockType sl (store->getLock());
        // The display style (params[0]) stays with the editor; the on byte keeps its value.
        if (! store->setBlock (Block::tuner, params + 1, 3, 1))
            return;
        const auto block = store->copyBlock (Block::tuner);
        std::memcpy (tunerData, block.getData(), sizeof (tunerData));
    }
    row.sendTuner();
}

void TunerPanelBase::switchTuner (bool on)
{
    auto* store = liveStore();
    if (store == nullptr || ! store->setBlockByte (Block::tuner, 0, on ? 1 : 0))
        return;

    tunerData[0] = on ? 1 : 0;
    row.sendTuner();

    // The stored byte is read back rather than using on: a 1 starts the display's 10 ms timer, and
    // a 0 blanks the display.
    if (store->getBlockByte (Block::tuner, 0) == 0)
        tunerComponent->closeTuner();
    else
        tunerComponent->startTimer (TunerDisplay::tickMs);
}

void TunerPanelBase::sendTunerOff()
{
    auto* store = liveStore();
    if (store == nullptr)
        return;

    // Only byte 0 is cleared; for example, tunerData {1, 2, 10, 0} is written as {0, 2, 10, 0}.
    const juce::uint8 off[4] { 0, tunerData[1], tunerData[2], tunerData[3] };
    if (store->setBlock (Block::tuner, off, 4))
        row.sendTuner();
}
