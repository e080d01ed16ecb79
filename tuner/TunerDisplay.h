#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <zav_link/zav_link.h>

#include "controls/ZavCustomMenu.h"
#include "controls/ZavListenerWalk.h"
#include "controls/ZavToggle.h"
#include "tuner/TunerDisplayLayout.h"
#include "tuner/TunerModels.h"
#include "tuner/TunerPicture.h"
#include "tuner/TunerReadings.h"

#include <functional>
#include <memory>

/*  The tuner display both lines share (ZavTunerComponent, ZavTunerDravonComponent): the device's
    live readings as note letter, string number and meter, and the rows of the tuner settings.

    Readings arrive as bus notifications on the message thread: the tuner block (mode, A4 index,
    mute), then signal, note, string and cents while the device's tuner runs. The meter either
    shows the bar of the deviation (Standard style) or lets diamonds flow toward the centre at a
    speed that grows with the deviation (Flowing style), stepped by a 10 ms timer against the
    clock. Live readings are ignored for the first 50 ms.

    The tuning mode, A4 reference and mute belong to the device: a change is reported to the
    listeners (the tuner panel sends it). The display style belongs to the editor: it is kept in
    the model's store and saved in the configuration file, and nobody is told.
*/
class TunerDisplay : public juce::Component,
                     public juce::Timer,
                     public juce::ZavMessageManagerListener,
                     public juce::Button::Listener,
                     public juce::Label::Listener
{
public:
    static constexpr int tickMs = 10; // the needle's animation step

    ~TunerDisplay() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleNotification (int id, void* data, int size) override;
    void timerCallback() override;
    void buttonClicked (juce::Button*) override;
    void labelTextChanged (juce::Label*) override;

    // Shows a cents controller value (0..100) / a string number (1..6).
    void updateCCTuner_Cent (juce::uint8 value);
    void updateCCTuner_Number (juce::uint8 number);
    // Stops the animation and blanks note, string and meter (the tuner was switched off).
    void closeTuner();
    // Shows tunerParams in the mute toggle and the three rows.
    void updateParameter();

    // Menu results (item id, 0 when dismissed); the display is null when it no longer exists.
    static void modeSelectCallback (int result, TunerDisplay* display);
    static void displaySelectCallback (int result, TunerDisplay* display);
    static void pitchSelectCallback (int result, TunerDisplay* display);

    enum class Menu { mode, style, pitch };
    // Clears and fills tunerMenu for one of the rows (what a click on the row shows).
    void fillMenu (Menu menu);

    // The wall clock of the Flowing animation, in milliseconds; tests drive their own.
    void setClock (std::function<juce::int64()> newClock) { clock = std::move (newClock); }

    bool isIgnoringLiveValues() const noexcept { return ignoreLiveValues; }

    // [0] display style (0 Flowing, 1 Standard; never sent), [1] tuning mode, [2] A4 index
    // (430 + n Hz), [3] mute. Chromatic, 440 Hz, not muted until the first tuner block.
    juce::uint8 tunerParams[4] { 0, 0, 10, 0 };

    juce::uint8 hasSignal = 0;
    juce::uint8 noteIndex = 0;
    juce::uint8 stringNumber = 0;
    int currentCent = 0;
    int centControlValue = 0;
    juce::uint8 flatFrameIndex = 0;
    juce::uint8 sharpFrameIndex = 0;

    // The pictures the timer and the readings show, decoded the first time one is asked for (the
    // meter's frames, notes and strings only once a guitar plays) and then kept with the others.
    static constexpr int flowFrameCount = 4;
    static juce::Image idlePicture();
    static juce::Image inTunePicture();
    static juce::Image flatFramePicture (int index);  // 0 .. flowFrameCount - 1
    static juce::Image sharpFramePicture (int index);
    static juce::Image notePicture (int note);        // 0 .. noteCount - 1
    static juce::Image stringPicture (int string);    // 0 .. stringCount - 1
    static juce::Image bassLowStringPicture();

    ZavCustomMenu tunerMenu { 5 };

    std::unique_ptr<TunerPicture> tunerBackground, meterImage, noteImage, stringImage;
    std::unique_ptr<ZavToggle> muteToggle;
    std::unique_ptr<juce::Label> centLabel, modeTitleLabel, displayTitleLabel, pitchTitleLabel;
    std::unique_ptr<juce::ImageButton> modeButton, displayButton;
    std::unique_ptr<juce::Label> modeLabel, displayLabel, centInputLabel;
    std::unique_ptr<juce::ImageButton> pitchButton;
    std::unique_ptr<juce::Label> pitchLabel;

    // Pictures that are fetched when shown rather than kept: the two dashes of the note place
    // and the Standard display's bars (-4..-1 flat, 1..4 sharp).
    static juce::Image noNoteImage();
    static juce::Image barImage (int bar);

protected:
    TunerDisplay (const TunerDisplayLayout& layout, const TunerLine& line);

    // Calls tunerParameterChanged of every listener of the model's display class.
    virtual void tellListeners() = 0;

private:
    void showMenu (Menu menu, juce::Button& target);
    void showFlowingFrame();
    void applyTunerBlock (const juce::uint8* block);
    DeviceStateStore& styleStore() const;

    const TunerDisplayLayout& layout;
    const TunerLine& line;
    dravon::tuner::FlowingClock flowingClock;
    std::function<juce::int64()> clock;
    bool ignoreLiveValues = true;

    JUCE_DECLARE_NON_COPYABLE (TunerDisplay)
};

// A model line's display class: the listener interface of that class and its listener list.
template <typename Self>
class TunerDisplayOf : public TunerDisplay
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void tunerParameterChanged (Self* source) = 0;
    };

    // Adding a listener twice keeps one registration.
    void addListener (Listener* l) { listeners.add (l); }
    void removeListener (Listener* l) { listeners.remove (l); }
    int getNumListeners() const { return listeners.size(); }

protected:
    using TunerDisplay::TunerDisplay;

    void tellListeners() override
    {
        callControlListeners (*this, listeners, [this] (Listener& l) { l.tunerParameterChanged (static_cast<Self*> (this)); });
    }

    juce::ListenerList<Listener> listeners;
};
