/*
 * Runs the program's one document window: a drawn title row above a content holder whose magnifier
 * scales the MainWindow that holds the model editor. Connection changes arrive as
 * NotifyConnectionState notifications on the message bus; while disconnected an overlay of
 * background, logo and prompt covers the content and the title row dims. A scale picked from the
 * scale label's popup menu sets the magnifier's transform and the window size. The destructor is
 * the program's teardown: queued link traffic is dropped, components go, closing frames are
 * flushed, then the process-wide objects and the link are deleted in a fixed order.
 */
#include "app/StandaloneFilterWindow.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "app/MainWindow.h"
#include "app/ModelTable.h"
#include "app/QuitRequest.h"
#include "ui/SharedHeader.h"
#include "app/WindowScale.h"
#include "ui/FileChooserSeam.h"
#include "model/catalogue/ModelerConfig.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"
#include "protocol/ZavMidiTransmissionK5.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"

namespace
{
// Also the top of the overlay background, which starts at y 33 just under the title row.
constexpr int titleRowHeight = 33;
const juce::Colour connectedFill { 0xFF41484D };
const juce::Colour connectedText { 0xFF000000 };
const juce::Colour disconnectedText { 0xFFB3ADAB };

// Title-row labels let clicks pass through, so a press on them reaches the window's mouseDown,
// which tests the scale label's bounds itself.
std::unique_ptr<juce::Label> makeTitleRowLabel (const juce::String& text, juce::Rectangle<int> bounds)
{
    auto label = std::make_unique<juce::Label> (juce::String(), text);
    auto font = fontPlain;
    font.setHeight (15.0f);
    label->setFont (font);
    label->setJustificationType (juce::Justification::centred);
    label->setEditable (false, false, false);
    label->setColour (juce::Label::textColourId, disconnectedText);
    label->setBounds (bounds);
    label->setInterceptsMouseClicks (false, false);
    return label;
}

// Loads base + "_N_png", "_O_png" and "_D_png" as the normal, hover and pressed images, so
// "UI_TitleBar_Close" reads "UI_TitleBar_Close_N_png"; a transparent overlay colour leaves them
// untinted and the button takes the normal image's size.
void setButtonImages (juce::ImageButton& button, const char* base)
{
    const auto none = juce::Colours::transparentBlack;
    const juce::String name (base);
    const auto normal = CommonCode::getImageFromMemory (name + "_N_png");
    button.setImages (false, true, true, normal, 1.0f, none,
                      CommonCode::getImageFromMemory (name + "_O_png"), 1.0f, none,
                      CommonCode::getImageFromMemory (name + "_D_png"), 1.0f, none);
    button.setSize (normal.getWidth(), normal.getHeight());
}
} // namespace

StandaloneFilterWindow::StandaloneFilterWindow (const juce::String& title, juce::Colour backgroundColour)
    : juce::DocumentWindow (title, backgroundColour, 0, true)
{
    // The title row is drawn by this class rather than by the system, and the window size changes
    // only through setScale.
    setUsingNativeTitleBar (false);
    setResizable (false, false);

    juce::ZavMessageManager::getInstance()->addListener (this);
    // Other code reaches the window through CommonCode, as the not-connected state does to reset
    // the scale.
    CommonCode::GetInstancePtr()->setStandaloneFilterWindow (this);

    closeButton = std::make_unique<juce::ImageButton>();
    minimiseButton = std::make_unique<juce::ImageButton>();
    for (auto* button : { closeButton.get(), minimiseButton.get() })
    {
        // Component's own version makes them direct children of the window, beside the content
        // component, so they sit in the title row.
        Component::addAndMakeVisible (button);
        button->addListener (this);
    }

    titleLabel = makeTitleRowLabel (juce::translate ("DravonEditor"), { 5, 1, 90, 33 });
    Component::addAndMakeVisible (titleLabel.get());
    scaleLabel = makeTitleRowLabel (juce::translate ("100%"), { 105, 1, 50, 33 });
    Component::addAndMakeVisible (scaleLabel.get());

    connectionIcon = std::make_unique<juce::ImageComponent>();
    connectionIcon->setBounds (161, 7, 20, 19);
    connectionIcon->setInterceptsMouseClicks (false, false);
    connectionIcon->setImage (CommonCode::getImageFromMemory ("UI_TitleBar_USB_Off_png"));
    Component::addAndMakeVisible (connectionIcon.get());

    overlayBackground = std::make_unique<ZavImage> ("overlayBackground");
    overlayBackground->setBounds (0, 33, 985, 736);
    Component::addAndMakeVisible (overlayBackground.get());
    overlayLogo = std::make_unique<ZavImage> ("overlayLogo");
    Component::addAndMakeVisible (overlayLogo.get());

    overlayLabel = std::make_unique<juce::Label>();
    overlayLabel->setJustificationType (juce::Justification::centred);
    overlayLabel->setEditable (false, false, false);
    overlayLabel->setColour (juce::Label::textColourId, disconnectedText);
    // Uses the interface language already set, so LanguageManager must hold it before the window
    // is made.
    refreshOverlayLabel();
    Component::addAndMakeVisible (overlayLabel.get());

    setSize (976, 794);
    setTitleBarHeight (titleRowHeight);
    baseWidth = getWidth();
    // With the title row 33 pixels high, baseHeight is 33 + 794 = 827; setScale passes these base
    // sizes to WindowScale::windowSize.
    baseHeight = getTitleBarHeight() + getHeight();

    contentHolder = std::make_unique<juce::Component>();
    contentHolder->setBounds (0, 0, baseWidth, baseHeight);
    magnifier = std::make_unique<MagnifierComponent>();
    magnifier->setBounds (0, 0, baseWidth, baseHeight);
    contentHolder->addAndMakeVisible (magnifier.get());

    mainWindow = std::make_unique<MainWindow>();
    CommonCode::GetInstancePtr()->setMainWindow (mainWindow.get());
    CommonCode::GetInstancePtr()->setMainWindowPortListener (mainWindow.get());
    mainWindow->setBounds (0, 0, baseWidth, baseHeight);
    magnifier->addAndMakeVisible (mainWindow.get());

    // Not owned: the destructor clears the content and deletes the holder itself; true sizes the
    // window to fit it.
    setContentNonOwned (contentHolder.get(), true);
    centreWithSize (baseWidth, baseHeight);

    setButtonImages (*closeButton, "UI_TitleBar_Close");
    setButtonImages (*minimiseButton, "UI_TitleBar_Min");

    overlayBackground->setImage (CommonCode::getImageFromMemory ("UI_Overlay_Background_png"),
                                 juce::RectanglePlacement::stretchToFit);
    // Brought forward in the order background, logo, label, so the label ends on top and all three
    // cover the content; false leaves keyboard focus where it is.
    overlayBackground->toFront (false);
    const auto logo = CommonCode::getImageFromMemory ("UI_Overlay_Logo_png");
    overlayLogo->setImage (logo, juce::RectanglePlacement::stretchToFit);
    overlayLogo->setSize (logo.getWidth() / 2, logo.getHeight() / 2);
    overlayLogo->toFront (false);
    overlayLabel->toFront (false);

    auto& look = scaleMenu.getLook();
    look.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFF81ECC0));
    look.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xFF565656));
    look.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFE2F393F));
    look.setColour (juce::PopupMenu::textColourId, juce::Colour (0xFFFFFFFF));
    look.setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xFF81ECC0));
    look.setFont (fontPlain, fontBold, 18);

    bool notConnected = false;
    // Every listener, this window included, starts from the not-connected state, with the overlay
    // shown and the title dimmed.
    juce::ZavMessageManager::postNotification (NotifyConnectionState, &notConnected, 1);

    setWantsKeyboardFocus (true);
    setVisible (true);
}

StandaloneFilterWindow::~StandaloneFilterWindow()
{
    // The quit begins: what waits in the link's queue now (reads, the rest of a transfer, writes
    // the amp would acknowledge to nobody) is dropped. Only what the closing screens queue below
    // goes out, at the end.
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->beginShutDown();

    // A file dialog still open goes first, unanswered: what it would answer to is deleted below.
    dravon::FileChooserSeam::closeOpenDialogs();

    // The content is detached before its holder is deleted, since the window does not own it.
    clearContentComponent();
    contentHolder.reset();
    closeButton.reset();
    minimiseButton.reset();
    titleLabel.reset();
    connectionIcon.reset();
    overlayBackground.reset();
    overlayLogo.reset();
    overlayLabel.reset();
    scaleLabel.reset();
    magnifier.reset();
    mainWindow.reset(); // and the editor with it

    // MIDI input stops first, so that no incoming message or reply check reaches an object
    // deleted below. The frames the editor's panels queued as they went (the tuner switches
    // itself off) then go out to the amp once each, without waiting for an answer, and nothing
    // is left queued.
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
    {
        link->stopInput();
        link->sendUnsentMessagesAndClear();
    }

    // The process-wide objects, protocol objects first.
    ZavMidiTransmission::DeleteInstance();
    ZavMidiTransmissionJ4::DeleteInstance();
    ZavMidiTransmissionJ7::DeleteInstance();
    ZavMidiTransmissionK1::DeleteInstance();
    ZavMidiTransmissionK3::DeleteInstance();
    ZavMidiTransmissionK5::DeleteInstance();
    ZavMidiTransmissionK5_V2::DeleteInstance();
    ZavMidi::DeleteInstance();
    CommonCode::DeleteInstance();
    for (const auto& model : getModelTable())
        if (model.deleteStore != nullptr)
            model.deleteStore();
    Singleton<ModelerConfig>::DeleteInstance();
    LanguageManager::DeleteInstance();

    shutDownZavLink(); // the link: ports closed, threads stopped
    // The message bus goes last, once nothing that listens or posts on it is left.
    juce::ZavMessageManager::deleteInstance();
}

void StandaloneFilterWindow::refreshOverlayLabel()
{
    // English uses fontPlain; any other language uses fontPlainSY, 21 high either way.
    auto font = LanguageManager::GetInstancePtr()->type == LanguageEnglish ? fontPlain : fontPlainSY;
    font.setHeight (21.0f);
    overlayLabel->setFont (font);
    overlayLabel->setText (juce::translate ("USB Connect"), juce::dontSendNotification);
}

void StandaloneFilterWindow::handleNotification (int id, void* data, int size)
{
    // Only connection-state notifications with at least one byte count; that byte, posted as a
    // bool, means connected when nonzero.
    if (id != NotifyConnectionState || data == nullptr || size < 1)
        return;
    applyConnectionState (*static_cast<const juce::uint8*> (data) != 0);
}

void StandaloneFilterWindow::applyConnectionState (bool isNowConnected)
{
    connected = isNowConnected;

    if (connected)
    {
        overlayBackground->setVisible (false);
        overlayLogo->setVisible (false);
        overlayLabel->setVisible (false);
        titleLabel->setColour (juce::Label::textColourId, connectedText);
        scaleLabel->setColour (juce::Label::textColourId, connectedText);
        connectionIcon->setImage (CommonCode::getImageFromMemory ("UI_TitleBar_USB_On_png"));
    }
    else
    {
        overlayBackground->setVisible (true);
        const auto logo = CommonCode::getImageFromMemory ("UI_Overlay_Logo_png");
        // The logo's half size is stored for resized, which centres the logo from these fields.
        overlayLogoWidth = logo.getWidth() / 2;
        overlayLogoHeight = logo.getHeight() / 2;
        overlayLogo->setImage (logo, juce::RectanglePlacement::stretchToFit);
        overlayLogo->setVisible (true);
        overlayLabel->setVisible (true);
        titleLabel->setColour (juce::Label::textColourId, disconnectedText);
        scaleLabel->setColour (juce::Label::textColourId, disconnectedText);
        connectionIcon->setImage (CommonCode::getImageFromMemory ("UI_TitleBar_USB_Off_png"));
        CommonCode::GetInstancePtr()->closePresetProgressPanel();
    }

    refreshOverlayLabel(); // follows a language change made since
    repaint();
    resized();
}

void StandaloneFilterWindow::resized()
{
    juce::DocumentWindow::resized();
    if (overlayLabel == nullptr)
        return; // still under construction

    const auto w = getWidth();
    const auto h = getHeight();
    const auto r = [] (double v) { return juce::roundToInt (v); };

    closeButton->setBounds (15, 11, 12, 12);
    minimiseButton->setBounds (35, 11, 12, 12);
    // Overlay parts follow the window's size: at 976 by 827 the background is roundToInt (1.0013 *
    // 827) = 828 high.
    overlayBackground->setBounds (0, 33, w, r (1.0013 * h));
    // The logo is centred on (0.5w, 0.4503h): at 976 by 827 that is (488, 372).
    overlayLogo->setBounds (r (0.5 * w) - overlayLogoWidth / 2, r (0.4503 * h) - overlayLogoHeight / 2,
                            overlayLogoWidth, overlayLogoHeight);
    const auto lw = r (0.6998 * w);
    const auto lh = r (0.1348 * h);
    // At 976 by 827 the label is 683 by 111, centred on (488, 744), so its bounds start at (147,
    // 689).
    overlayLabel->setBounds (r (0.4995 * w) - lw / 2, r (0.8999 * h) - lh / 2, lw, lh);

    // At scale index 1 the title moves left to x 50 and the scale label overlaps its right end by
    // 10 pixels; at any other index the title sits at 60 with a 5-pixel gap.
    if (scaleIndex == 1)
    {
        titleLabel->setTopLeftPosition (50, 1);
        scaleLabel->setTopLeftPosition (titleLabel->getRight() - 10, 1);
    }
    else
    {
        titleLabel->setTopLeftPosition (60, 1);
        scaleLabel->setTopLeftPosition (titleLabel->getRight() + 5, 1);
    }
    // Kept 5 pixels from the scaled right edge: at factor 1.0 the 20-wide icon sits at 976 - 20 -
    // 5 = 951.
    connectionIcon->setTopLeftPosition ((int) ((float) baseWidth * scaleFactor - (float) connectionIcon->getWidth() - 5.0f), 8);
}

void StandaloneFilterWindow::paint (juce::Graphics& g)
{
    g.fillAll (connected ? connectedFill : juce::Colours::black);
}

bool StandaloneFilterWindow::keyPressed (const juce::KeyPress& key)
{
    int code = key.getKeyCode();
    juce::ZavMessageManager::postNotification (NotifyKeyPressed, &code, (int) sizeof (code));
    // Every key goes to the message bus as NotifyKeyPressed with its key code, and true marks it
    // handled whatever the listeners do.
    return true;
}

void StandaloneFilterWindow::mouseDown (const juce::MouseEvent& e)
{
    const auto point = e.getEventRelativeTo (this).getPosition();
    scaleLabelPressed = scaleLabel->getBounds().contains (point);
    connectionIconPressed = ! connected && connectionIcon->getBounds().contains (point);
    // Only a press outside the scale label and outside the USB icon shown while disconnected goes
    // to DocumentWindow, which drags the window; the flag also gates mouseDrag.
    dragging = ! scaleLabelPressed && ! connectionIconPressed;
    if (dragging)
        juce::DocumentWindow::mouseDown (e);
}

void StandaloneFilterWindow::mouseDrag (const juce::MouseEvent& e)
{
    if (dragging)
        juce::DocumentWindow::mouseDrag (e);
}

void StandaloneFilterWindow::mouseUp (const juce::MouseEvent& e)
{
    if (scaleLabelPressed)
    {
        // The menu opens only if the release is still over the label, so a press dragged off it
        // does nothing.
        if (scaleLabel->getBounds().contains (e.getEventRelativeTo (this).getPosition()))
            showScaleMenu();
    }
    else if (! connectionIconPressed)
    {
        juce::DocumentWindow::mouseUp (e);
    }
    // A press that began on the connection icon while disconnected ends here: the icon only shows
    // the connection state.
    dragging = false;
}

void StandaloneFilterWindow::closeButtonPressed()
{
    // The close button quits through requestQuit, as the system's quit request and the quit
    // signals do.
    dravon::requestQuit();
}

void StandaloneFilterWindow::buttonClicked (juce::Button* button)
{
    if (button == closeButton.get())
        closeButtonPressed();
    else if (button == minimiseButton.get())
        minimiseButtonPressed();
}

void StandaloneFilterWindow::buttonStateChanged (juce::Button* button)
{
    // Pointing at either title button shows the glyphs of both.
    const auto state = button->getState();
    if (state == juce::Button::buttonDown)
        return;
    // Setting the other button's state calls back here for it; the first button already has that
    // state, so the mirroring stops after one step.
    for (auto* other : { closeButton.get(), minimiseButton.get() })
        if (other != nullptr && other != button && other->getState() != state)
            other->setState (state);
}

void StandaloneFilterWindow::setScale (StandaloneWindowScale index)
{
    scaleIndex = index;
    scaleFactor = dravon::WindowScale::factor (index);
    // Indices start at 1, so index 1 reads steps[0]; an invalid index leaves the label's text as
    // it was.
    if (dravon::WindowScale::isValid (index))
        scaleLabel->setText (dravon::WindowScale::steps[index - 1].text, juce::dontSendNotification);

    magnifier->scaleFactor = scaleFactor;
    magnifier->setTransform (juce::AffineTransform::scale (scaleFactor));

    const auto size = dravon::WindowScale::windowSize (index, baseWidth, baseHeight);
    setBounds (getX(), getY(), size.x, size.y);
    resized();

    // The framework asks for the repaint of a resized window before the native window has its
    // new size, so only the old area is queued; the server's Expose events for the rest can
    // sit unread (see UncoveredAreaRepainter). Ask again now that the window is its new size.
    repaint();

    if (mainWindow != nullptr)
        mainWindow->resizeMainWindow(); // fits the smaller K-line editors; nothing for the others
}

void StandaloneFilterWindow::scaleMenuSelectCallback (int result, StandaloneFilterWindow* window)
{
    // Result 0 is a menu closed without a choice; item ids 1 to count are the scale indices
    // themselves, and forComponent passes null once the window has been deleted.
    if (result != 0 && window != nullptr)
        window->setScale (result);
}

void StandaloneFilterWindow::showScaleMenu()
{
    scaleMenu.clear();
    for (int i = 1; i <= dravon::WindowScale::count; ++i)
        scaleMenu.addItem (i, dravon::WindowScale::steps[i - 1].text, true, i == scaleIndex);

    // Async: the choice reaches scaleMenuSelectCallback later, with the menu anchored to the scale
    // label.
    scaleMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (scaleLabel.get()),
                             juce::ModalCallbackFunction::forComponent (scaleMenuSelectCallback, this));
}
