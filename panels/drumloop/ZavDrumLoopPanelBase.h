#pragma once

#include <zav_link/zav_link.h>

#include "ui/ZavButtonLanguage.h"
#include "controls/ZavCustomMenu.h"
#include "controls/ZavIRFaderComponent.h"
#include "controls/ZavKnob.h"
#include "controls/ZavToggleLanguage.h"
#include "panels/drumloop/DrumLoopTraits.h"

#include <functional>
#include <memory>
#include <optional>

/*  The drum machine and looper panel, one implementation for every model; the named panel of each
    model (ZavDrumLoopPanel for R6, ZavDrumLoopPanelR9, ZavDrumLoopPanelJ7 ...) gives it the
    model's Traits.

    The panel veils the whole editor and shows its controls in a grey box at the top right: the
    drum section (style menu, tempo typed, tapped or stepped with the arrow keys, drum start, level
    and tone knobs) and the looper (main, stop, clear and undo buttons, loop level, auto-record).
    It keeps no values of its own: it shows the store's drum and loop blocks, writes every change
    there first and sends it at once, as a control change on the controller the store's table
    holds, or as the whole drum or loop block. What the device reports arrives as notifications
    and is shown without being sent back. The looper display changes only when the device
    reports its new state.

    Message thread only. The store's blocks are also written by the protocol on the MIDI input
    thread: every read and write here goes through the store's locked accessors, and a block that
    is sent is copied whole under the store's lock.
*/
class ZavDrumLoopPanelBase : public juce::Component,
                             private juce::Timer,
                             public juce::ZavMessageManagerListener,
                             public ZavKnob::Listener,
                             public ZavIRFaderComponent::Listener,
                             public juce::Label::Listener,
                             public juce::Button::Listener
{
public:
    ~ZavDrumLoopPanelBase() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    // Once shown, the panel holds the keyboard focus (see keepKeysForTheWindow).
    void parentHierarchyChanged() override;

    void handleNotification (int id, void* data, int size) override;
    void handleNotification (juce::String, void*, int) override {}

    // Shows, stores and sends a tempo (clamped to 40..240).
    void changeBpm (int bpm);

    // The style menu's result (0 dismissed, else style + 1): stored, sent, announced. It does not
    // need the panel, which may have closed while the menu was open.
    static void menuCallback (int result, const dravon::drumloop::Traits& traits);

    // The controls' callbacks (the user's edits).
    void zavKnobValueChanged (ZavKnob*) override;
    void zavKnobMouseEnter (ZavKnob*) override {}
    void irFaderValueChanged (ZavIRFaderComponent*) override;
    void labelTextChanged (juce::Label*) override;
    void buttonClicked (juce::Button*) override;

    bool isBlinking() const noexcept { return isTimerRunning(); }
    // One blink of the main looper button (every 800 ms while the looper runs).
    void timerCallback() override;

    const dravon::drumloop::Traits& getTraits() const noexcept { return traits; }

    // Milliseconds of a steady clock (the tap tempo's); tests put their own in place for a scope.
    using Clock = std::function<juce::int64()>;
    static juce::int64 nowMs();
    class ScopedClock
    {
    public:
        explicit ScopedClock (Clock clock);
        ~ScopedClock();

    private:
        Clock previous;
    };

    // The children, by role (null where the model has none).
    std::unique_ptr<juce::Component> contentArea;
    std::unique_ptr<juce::Label> drumTitleLabel, tempoTitleLabel, loopTitleLabel, loopLevelTitleLabel;
    std::unique_ptr<juce::Label> styleLabel, tempoLabel;
    std::unique_ptr<juce::ImageButton> drumOnButton;
    std::unique_ptr<juce::Label> drumLevelLabel, bassLabel, middleLabel, trebleLabel, volLabel;
    std::unique_ptr<ZavKnob> drumLevelKnob, bassKnob, middleKnob, trebleKnob;
    std::unique_ptr<ZavIRFaderComponent> loopLevelFader;
    std::unique_ptr<juce::ImageButton> loopMainButton, loopStopButton, loopClearButton, loopUndoButton;
    std::unique_ptr<juce::Label> loopMainLabel, loopStopLabel, loopClearLabel, loopUndoLabel;
    std::unique_ptr<juce::Label> autoRecordLabel;          // J7
    std::unique_ptr<ZavButtonLanguage> tapButton;
    std::unique_ptr<ZavToggleLanguage> autoRecordToggle;   // K1, K3, K5, R9

    // Phase of the main looper button's blink: the next tick shows the lit picture when true.
    bool blinkPhase = true;

protected:
    explicit ZavDrumLoopPanelBase (const dravon::drumloop::Traits& traits);

private:
    using Block = DeviceStateStore::Block;

    void buildChildren();
    void setUpLooks();
    void keepKeysForTheWindow();
    void holdKeyboardFocus();
    std::unique_ptr<juce::Label> makeLabel (const juce::String& name, const juce::String& text,
                                            juce::Justification justification, juce::Colour colour);
    std::unique_ptr<juce::ImageButton> makeImageButton (const char* normal, const char* pressed);
    // A normal and a pressed picture (the normal one also under the mouse), scaled to the button.
    static void setButtonImages (juce::ImageButton& button, const char* normal, const char* pressed);
    // The same with a looper button's pictures, in the shape this panel draws them.
    void setLooperImages (juce::ImageButton& button, dravon::drumloop::LoopImage normal, dravon::drumloop::LoopImage pressed) const;

    // The store's bytes (0 while the model's store is not ready) and controllers (-1 when absent).
    DeviceStateStore* store() const;
    int drumByte (int index) const;
    int loopByte (int index) const;
    int controllerAt (int slot) const;
    void sendController (int slot, int value) const;

    void refresh();
    void deviceController (int controller, int value);
    void handleKey (int keyCode);
    void updateDrumEnable();
    void updateLoopState();
    void showStyleName();
    void openStyleMenu();
    void tap();

    const dravon::drumloop::Traits& traits;
    ZavCustomMenu styleMenu { 0 };
    std::optional<juce::int64> lastTapMs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavDrumLoopPanelBase)
};
