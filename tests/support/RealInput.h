#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace dravon::test
{
// Mouse and keyboard input as a user's hand gives it: events put into the X server (its XTEST
// extension) of the display the test's windows are on, which hands them to the program like any
// other input. So the framework decides, as it does for the user, which component a click lands
// on and which one has the keyboard focus when a key arrives. Each step runs the message loop
// until the program has had the input.
class RealInput
{
public:
    RealInput();
    ~RealInput();

    // False unless DISPLAY is the private X server CTest starts for window cases
    // (DRAVON_PRIVATE_DISPLAY), or without the X libraries; the reason is in whyNot().
    bool isAvailable() const noexcept;
    juce::String whyNot() const;

    // Moves the pointer to a point of the screen (the framework's coordinates).
    void moveTo (juce::Point<int> screenPoint);
    // A left click on the middle of a component as it lies on the screen, or on a point.
    void click (const juce::Component& target);
    void clickAt (juce::Point<int> screenPoint);
    // A left click where the pointer is, taken by the server and sent on to the program, whose
    // message loop does not run here: the press and the release wait on its connection.
    void clickUnread();
    // One key pressed and released, by its X name ("Return", "space", "Up", "1", "a").
    void press (const char* keyName);
    // Each character of a text of letters and digits, one key after another.
    void type (const juce::String& text);

private:
    struct Connection;
    std::unique_ptr<Connection> x;
};
} // namespace dravon::test
