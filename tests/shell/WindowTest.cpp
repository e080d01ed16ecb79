/*
 * Checks the standalone window against fixed numbers: the size each scale step gives, the layout
 * and overlay it starts with, how a connection-state notification flips the overlay, icon and
 * colours and closes an open preset progress panel, how key presses go out on the message bus, and
 * how scale steps, the scale menu and its callback resize the window. The fixture opens the test
 * display, builds a fresh window for each case and destroys it afterwards, so no case sees
 * another's window. Notifications are posted on the shared bus and checked straight after, with no
 * pumping in between.
 */
#include <gtest/gtest.h>

#include "ui/CommonCode.h"
#include "app/StandaloneFilterWindow.h"
#include "app/WindowScale.h"
#include "support/MessagePump.h"
#include "support/WindowTestSupport.h"

// The document window needs an X display; tests/gui runs these cases under Xvfb.
namespace
{
// Steps 1 to 8 give the listed sizes, and indexes 0 and 9 fall outside them and give the base size
// unchanged. Each width is the base width times the step's factor with the fraction dropped: at
// step 1, 976 × 0.8 = 780.8 gives 780, and at step 4, 976 × 1.1 = 1073.6 gives 1073.
TEST (WindowScale, SizesOfEveryStepFromTheBaseWindow)
{
    const juce::Point<int> expected[] { { 780, 670 },   { 878, 749 },   { 976, 827 },   { 1073, 909 },
                                        { 1171, 988 },  { 1268, 1066 }, { 1366, 1144 }, { 1464, 1223 } };
    for (int index = 1; index <= 8; ++index)
        EXPECT_EQ (dravon::WindowScale::windowSize (index, 976, 827), expected[index - 1]) << index;
    EXPECT_EQ (dravon::WindowScale::windowSize (0, 976, 827), juce::Point<int> (976, 827));
    EXPECT_EQ (dravon::WindowScale::windowSize (9, 976, 827), juce::Point<int> (976, 827));
    // The K-line editors are 976 x 440: their window follows the same factors and offsets.
    EXPECT_EQ (dravon::WindowScale::windowSize (8, 976, 440 + 33), juce::Point<int> (1464, 692));
    EXPECT_EQ (dravon::WindowScale::windowSize (1, 976, 440 + 33), juce::Point<int> (780, 387));
}

// Records the key codes posted on the message bus. It registers itself on construction and keeps
// the int payload of each key-press notification, ignoring other ids and any payload that is not
// four bytes.
struct KeyRecorder : public juce::ZavMessageManagerListener
{
    KeyRecorder() { juce::ZavMessageManager::getInstance()->addListener (this); }
    ~KeyRecorder() override
    {
        // The listener is removed only while the bus still exists; a null pointer here skips the
        // removal.
        if (auto* bus = juce::ZavMessageManager::manager.load())
            bus->remove (this);
    }
    void handleNotification (int id, void* data, int size) override
    {
        if (id == NotifyKeyPressed && size == 4)
            keys.add (*static_cast<int*> (data));
    }
    juce::Array<int> keys;
};

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the case before the window is built, so no window is made
        // without a display.
        ASSERT_TRUE (dravon::test::openWindowTestDisplay()) << "no X display: run it through CTest";
        window = std::make_unique<StandaloneFilterWindow> ("DRAVONEDITOR", juce::Colours::black);
    }
    // The window is destroyed before the next case's SetUp makes another one, so cases never share
    // a window.
    void TearDown() override { window.reset(); }

    // Posts the connection state as a one-byte payload. The callers check the window's reaction
    // straight after, so they expect the post to reach the window before it returns.
    void post21 (bool connected)
    {
        juce::ZavMessageManager::postNotification (NotifyConnectionState, &connected, 1);
    }

    std::unique_ptr<StandaloneFilterWindow> window;
};

// A fresh window has the base size, is not connected, shows the overlay with its prompt, and has
// the title-bar pieces at fixed positions. The icon sits 25 pixels from the right edge (976 − 25 =
// 951).
TEST_F (WindowTest, StartsNotConnectedWithTheOverlayAt976x827)
{
    EXPECT_EQ (window->getWidth(), 976);
    EXPECT_EQ (window->getHeight(), 827);
    EXPECT_FALSE (window->isConnected());
    EXPECT_TRUE (window->getOverlayLabel().isVisible());
    EXPECT_EQ (window->getOverlayLabel().getText(), "Please Connect The Modeler With USB");
    EXPECT_EQ (window->getTitleLabel().findColour (juce::Label::textColourId), juce::Colour (0xFFB3ADAB));
    EXPECT_EQ (window->getConnectionIcon().getImage(), CommonCode::getImageFromMemory ("UI_TitleBar_USB_Off_png"));

    EXPECT_EQ (window->getOverlayLogo().getBounds(), juce::Rectangle<int> (197, 327, 582, 90));
    EXPECT_EQ (window->getOverlayLabel().getBounds(), juce::Rectangle<int> (147, 689, 683, 111));
    EXPECT_EQ (window->getOverlayBackground().getBounds(), juce::Rectangle<int> (0, 33, 976, 828));
    EXPECT_EQ (window->getTitleLabel().getBounds(), juce::Rectangle<int> (60, 1, 90, 33));
    EXPECT_EQ (window->getScaleLabel().getBounds(), juce::Rectangle<int> (155, 1, 50, 33));
    EXPECT_EQ (window->getConnectionIcon().getX(), 951);
}

TEST_F (WindowTest, ConnectionStateTogglesTheOverlayAndClosesTheProgressPanel)
{
    post21 (true);
    EXPECT_TRUE (window->isConnected());
    EXPECT_FALSE (window->getOverlayLabel().isVisible());
    EXPECT_FALSE (window->getOverlayLogo().isVisible());
    EXPECT_EQ (window->getScaleLabel().findColour (juce::Label::textColourId), juce::Colour (0xFF000000));
    EXPECT_EQ (window->getConnectionIcon().getImage(), CommonCode::getImageFromMemory ("UI_TitleBar_USB_On_png"));
    post21 (true); // the same value again changes nothing
    EXPECT_TRUE (window->isConnected());

    // The panel is shown over a plain component set as the common parent, so the test can count
    // what is left in it after the disconnect.
    juce::Component editor;
    editor.setSize (976, 794);
    CommonCode::GetInstancePtr()->parentComponent = &editor;
    CommonCode::GetInstancePtr()->showPresetProgressPanel (4, ZavPresetProgressPanel::importToDevice);
    ASSERT_NE (CommonCode::GetInstancePtr()->getPresetProgressPanel(), nullptr);

    // Going back to not connected shows the overlay again and must close the panel: the shared
    // pointer is cleared and the parent keeps no child.
    post21 (false);
    EXPECT_FALSE (window->isConnected());
    EXPECT_TRUE (window->getOverlayLabel().isVisible());
    EXPECT_EQ (CommonCode::GetInstancePtr()->getPresetProgressPanel(), nullptr);
    EXPECT_EQ (editor.getNumChildComponents(), 0);

    // A notification with another id and a four-byte payload must leave the connection state
    // alone.
    int unrelated = 7;
    juce::ZavMessageManager::postNotification (NotifyPresetStateChanged, &unrelated, 4);
    EXPECT_FALSE (window->isConnected());
}

TEST_F (WindowTest, KeyPressesArePostedAsNotification13AndConsumed)
{
    KeyRecorder recorder;
    // Each key press is consumed, because keyPressed returns true. It is also posted once with its
    // key code, in the order pressed.
    EXPECT_TRUE (window->keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_TRUE (window->keyPressed (juce::KeyPress ('a')));
    EXPECT_EQ (recorder.keys, juce::Array<int> ({ juce::KeyPress::spaceKey, 'a' }));
}

TEST_F (WindowTest, ScaleStepsResizeTheWindowAndTheContent)
{
    // Step 1 scales the window, the title-bar spacing and the magnifier transform to 0.8.
    window->setScale (1);
    EXPECT_EQ (window->getWidth(), 780);
    EXPECT_EQ (window->getHeight(), 670);
    EXPECT_EQ (window->getScaleLabel().getText(), "80%");
    EXPECT_EQ (window->getTitleLabel().getX(), 50);
    EXPECT_EQ (window->getScaleLabel().getX(), 130);
    EXPECT_EQ (window->getMagnifier()->getTransform(), juce::AffineTransform::scale (0.8f));

    window->setScale (8);
    EXPECT_EQ (window->getWidth(), 1464);
    EXPECT_EQ (window->getHeight(), 1223);
    EXPECT_DOUBLE_EQ (window->getMagnifier()->scaleFactor, (double) 1.5f);
    // At step 8 the icon keeps its 25-pixel margin: 1464 − 25 = 1439.
    EXPECT_EQ (window->getConnectionIcon().getX(), 1439);
    EXPECT_EQ (window->getTitleLabel().getX(), 60);

    // Index 9 lies outside the steps. The window goes back to the base size and the stored index
    // becomes 9, yet the label keeps the last step's text.
    window->setScale (9);
    EXPECT_EQ (window->getWidth(), 976);
    EXPECT_EQ (window->getHeight(), 827);
    EXPECT_EQ (window->getScaleLabel().getText(), "150%"); // unchanged
    EXPECT_EQ (window->getScaleIndex(), 9);

    // The menu lists the eight steps in order, and with index 9 stored none of them is ticked.
    window->showScaleMenu();
    juce::StringArray items;
    int ticked = -1;
    for (juce::PopupMenu::MenuItemIterator it (window->getScaleMenu()); it.next();)
    {
        items.add (it.getItem().text);
        if (it.getItem().isTicked)
            ticked = it.getItem().itemID;
    }
    EXPECT_EQ (items, juce::StringArray ({ "80%", "90%", "100%", "110%", "120%", "130%", "140%", "150%" }));
    EXPECT_EQ (ticked, -1) << "index 9 ticks no item";
    // Closes the menu so that it does not stay open into the callback checks or later cases.
    juce::PopupMenu::dismissAllActiveMenus();

    // Item id 0, which a dismissed menu reports, leaves the index alone. Id 3 is the third item,
    // which shows 100%.
    StandaloneFilterWindow::scaleMenuSelectCallback (0, window.get()); // dismissed menu
    EXPECT_EQ (window->getScaleIndex(), 9);
    StandaloneFilterWindow::scaleMenuSelectCallback (3, window.get());
    EXPECT_EQ (window->getScaleIndex(), 3);
    EXPECT_EQ (window->getScaleLabel().getText(), "100%");
}
} // namespace
