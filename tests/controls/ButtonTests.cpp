/*
 * Tests ZavPlistButton's three-picture stepping, listener calls and input guards, then
 * TextButtonWithIcon's font size, colours and drawing in the normal, focused and disabled states.
 * Clicks are made by calling mouseUp directly with an event from mouseAt, so no real mouse or
 * window is needed. Snapshot tests save pictures of both controls and check their pixels.
 */
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "controls/TextButtonWithIcon.h"
#include "controls/ZavPlistButton.h"

using controls_test::mouseAt;

namespace
{
// Counts calls and records the index the button reports at each change, so a test can compare the
// whole click sequence at once.
struct PlistListener : ZavPlistButton::Listener
{
    int calls = 0;
    std::vector<short> seen;
    void zavPlistButtonValueChanged (ZavPlistButton* b) override { ++calls; seen.push_back (b->getIndex()); }
};

// A 20 by 20 picture of one solid colour, so any pixel of a snapshot shows which of the three
// pictures is on screen.
juce::Image picture (juce::Colour c)
{
    juce::Image image (juce::Image::ARGB, 20, 20, true);
    juce::Graphics (image).fillAll (c);
    return image;
}

void click (ZavPlistButton& b) { b.mouseUp (mouseAt (b, 10, 10)); }
} // namespace

TEST (ZavPlistButton, StepsBackAndForth)
{
    ZavPlistButton button;
    PlistListener listener;
    button.addListener (&listener);
    button.setPlistImage (picture (juce::Colours::red), picture (juce::Colours::green), picture (juce::Colours::blue));
    for (int i = 0; i < 5; ++i)
        click (button);
    // Five clicks from index 0 bounce off both ends: 1, 2, 1, 0, 1.
    EXPECT_EQ (listener.seen, (std::vector<short> { 1, 2, 1, 0, 1 }));
    EXPECT_EQ (listener.calls, 5);

    // After setIndex, a click from 1 goes to 2 and a click from 2 goes to 1. The total of 7 is the
    // five earlier clicks plus these two, so setIndex itself notified no one.
    button.setIndex (1);
    click (button);
    EXPECT_EQ (button.getIndex(), 2);
    button.setIndex (2);
    click (button);
    EXPECT_EQ (button.getIndex(), 1);
    EXPECT_EQ (listener.calls, 7); // setIndex tells nobody
}

TEST (ZavPlistButton, IgnoresBadIndexesAndClicksWithoutPictures)
{
    ZavPlistButton button;
    PlistListener listener;
    button.addListener (&listener);
    // Without pictures, a click notifies no one and setIndex is ignored.
    click (button);
    EXPECT_EQ (listener.calls, 0);
    button.setIndex (1);
    EXPECT_EQ (button.getIndex(), 0);

    button.setPlistImage (picture (juce::Colours::red), picture (juce::Colours::green), picture (juce::Colours::blue));
    // Out-of-range indexes leave the index at 0. Once pictures are set, the button is 50 wide and
    // its image component fills a 50 by 50 square.
    for (short bad : { (short) -1, (short) 3, (short) 1000 })
    {
        button.setIndex (bad);
        EXPECT_EQ (button.getIndex(), 0);
    }
    EXPECT_EQ (button.getWidth(), 50);
    EXPECT_EQ (button.imageComponent->getBounds(), juce::Rectangle<int> (0, 0, 50, 50));
}

TEST (ZavPlistButton, ListenerMayDeleteTheButton)
{
    // Each listener deletes whatever button it owns. Only the second one owns the button, so after
    // it runs, the button must not call the first listener or touch its own freed memory.
    struct Deleter : ZavPlistButton::Listener
    {
        std::unique_ptr<ZavPlistButton> owned;
        int calls = 0;
        void zavPlistButtonValueChanged (ZavPlistButton*) override { ++calls; owned.reset(); }
    };
    Deleter first, second;
    second.owned = std::make_unique<ZavPlistButton>();
    auto* button = second.owned.get();
    button->addListener (&first);
    button->addListener (&second); // called first, deletes the button
    // Empty pictures are enough to make clicks notify the listeners.
    button->setPlistImage ({}, {}, {});
    click (*button);
    EXPECT_EQ (second.calls, 1);
    EXPECT_EQ (first.calls, 0);
}

TEST (TextButtonWithIcon, FontAndColoursFollowTheState)
{
    juce::TextButtonWithIcon button ("IR 1", nullptr);
    button.fontProportion = 0.8f;
    button.setSize (200, 30);
    // At height 30 the font is 0.8 × 30 = 24. At height 12 the expected font is 12, not 9.6, so
    // small heights do not scale by the proportion.
    EXPECT_FLOAT_EQ (button.look.getTextButtonFont (button, 30).getHeight(), 24.0f);
    EXPECT_FLOAT_EQ (button.look.getTextButtonFont (button, 12).getHeight(), 12.0f);
    EXPECT_EQ (button.findColour (juce::TextButtonWithIcon::backgroundOnColourId), juce::Colour (0xFF26C5FF));
    EXPECT_EQ (button.findColour (juce::TextButtonWithIcon::outlineDisabledColourId), juce::Colour (0xFFCCCCCC));

    // These UTF-8 bytes encode two characters. The length counts characters, not the six bytes.
    button.setButtonText (juce::String::fromUTF8 ("\xe7\xae\xb1\xe4\xbd\x93"));
    EXPECT_EQ (button.getButtonText().length(), 2);

    const auto normal = button.createComponentSnapshot (button.getLocalBounds());
    // In the normal state only the outline is drawn, so the centre stays transparent.
    EXPECT_EQ (normal.getPixelAt (100, 15).getAlpha(), 0); // only the outline in the normal state
    button.focusGained (juce::Component::focusChangedDirectly);
    const auto focused = button.createComponentSnapshot (button.getLocalBounds());
    EXPECT_EQ (focused.getPixelAt (100, 2), juce::Colour (0xFF26C5FF));
    button.focusLost (juce::Component::focusChangedDirectly);

    juce::Component parent;
    parent.addAndMakeVisible (button);
    // Disabling the parent disables the button. With focus, its top edge then shows the disabled
    // colour instead of the focus fill.
    parent.setEnabled (false);
    button.focusGained (juce::Component::focusChangedDirectly);
    const auto disabled = button.createComponentSnapshot (button.getLocalBounds());
    EXPECT_EQ (disabled.getPixelAt (100, 2), juce::Colour (0xFFEEEEEE));
}

TEST (ControlSnapshots, Buttons)
{
    juce::TextButtonWithIcon button ("1.JZ120 Cabinet", nullptr);
    button.fontProportion = 0.8f;
    // Walks every colour id from outlineColourId to outlineDisabledColourId, which assumes those
    // ids are numbered one after another.
    for (int id = juce::TextButtonWithIcon::outlineColourId; id <= juce::TextButtonWithIcon::outlineDisabledColourId; ++id)
        button.setColour (id, juce::Colours::white);
    button.setSize (220, 30);
    juce::Component backdrop;
    backdrop.setSize (240, 40);
    backdrop.addAndMakeVisible (button);
    button.setTopLeftPosition (10, 5);
    const auto normal = controls_test::saveSnapshot (backdrop, "text_button_normal");
    button.focusGained (juce::Component::focusChangedDirectly);
    const auto focused = controls_test::saveSnapshot (backdrop, "text_button_focused");

    // Twice the size; the focus fill shows only in the focused picture, over most of the pill.
    EXPECT_EQ (normal.getBounds(), juce::Rectangle<int> (480, 80));
    const juce::Colour focusFill (0xFF26C5FF);
    // The snapshot is twice the backdrop's 240 by 40. The button at (10, 5, 220, 30) therefore
    // covers (20, 10, 440, 60), and more than half of those pixels must be within 8 of the fill.
    const auto pill = juce::Rectangle<int> (20, 10, 440, 60);
    EXPECT_EQ (controls_test::pixelsNear (normal, focusFill, pill, 8), 0);
    EXPECT_GT (controls_test::pixelsNear (focused, focusFill, pill, 8), pill.getWidth() * pill.getHeight() / 2);

    ZavPlistButton plist;
    plist.setPlistImage (picture (juce::Colours::red), picture (juce::Colours::green), picture (juce::Colours::blue));
    plist.setIndex (1);
    const auto second = controls_test::saveSnapshot (plist, "plist_index1");
    ASSERT_FALSE (second.isNull());
    // Index 1 shows the second (green) picture at the centre.
    EXPECT_EQ (second.getPixelAt (second.getWidth() / 2, second.getHeight() / 2), juce::Colours::green);
}
