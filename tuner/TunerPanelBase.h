#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <zav_link/zav_link.h>

#include "ui/ZavButtonLanguage.h"
#include "controls/ZavToggle.h"
#include "tuner/TunerDisplay.h"
#include "tuner/TunerModels.h"
#include "tuner/TunerPanelLayout.h"
#include "tuner/TunerPicture.h"

#include <functional>
#include <memory>

/*  The tuner panel both lines share (ZavTunerPanel, ZavTunerDravonPanel): laid over the whole
    editor, it dims it and shows a box with a title row and the line's tuner display. The device's
    tuner runs while the panel is open: the editor's tuner read switches it on, every setting the
    user changes on the display is sent at once, and the panel's destruction switches it off.

    The panel serves the model that was connected when it opened: its store and protocol object
    are chosen then. Should another model be connected while it stays open, nothing more is sent
    (the old model's settings never reach another device). A click outside the box or on the
    exit button closes every side panel of the editor, this one with them.
*/
class TunerPanelBase : public juce::Component,
                   public juce::ZavMessageManagerListener,
                   public juce::Button::Listener
{
public:
    ~TunerPanelBase() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleNotification (int id, void* data, int size) override;
    void buttonClicked (juce::Button*) override;

    // The maker's web page, which the logo button opens (the same in every language).
    static juce::URL makerWebPage();
    // How the page is opened; tests replace it (an empty function restores the browser).
    static void setWebPageOpener (std::function<void (const juce::URL&)> opener);

    // The panel's copy of the tuner block: [0] on, [1] mode, [2] A4 index, [3] mute. It starts
    // as the model's block when the store holds one, else Chromatic, 440 Hz, not muted.
    juce::uint8 tunerData[4] { 0, 0, 10, 0 };

    std::unique_ptr<juce::ImageButton> closeButton;
    std::unique_ptr<TunerPicture> boxImage;
    std::unique_ptr<TunerDisplay> tunerComponent;
    std::unique_ptr<TunerPicture> tunerIcon;
    std::unique_ptr<ZavToggle> tunerToggle;
    std::unique_ptr<juce::ImageButton> helpButton;
    std::unique_ptr<juce::Label> titleLabel;
    std::unique_ptr<ZavButtonLanguage> exitButton;

    // The model this panel serves (chosen when it opened).
    const TunerModelRow& getModelRow() const noexcept { return row; }

protected:
    TunerPanelBase (const TunerPanelLayout& layout, const TunerLine& line, std::unique_ptr<TunerDisplay> display);

    // Sends the display's mode, A4 index and mute (params [1..3]) with the stored on byte.
    void sendSettings (const juce::uint8* params);

private:
    // The store of the panel's model while that model is still the one connected, initialised.
    DeviceStateStore* liveStore() const;
    void switchTuner (bool on);
    void sendTunerOff();

    const TunerPanelLayout& layout;
    const TunerLine& line;
    const TunerModelRow& row;

    JUCE_DECLARE_NON_COPYABLE (TunerPanelBase)
};

// A model line's panel class: hosts that line's display and listens to it.
template <typename Display>
class TunerPanelOf : public TunerPanelBase, public Display::Listener
{
public:
    ~TunerPanelOf() override { display().removeListener (this); }

    void tunerParameterChanged (Display* source) override
    {
        if (source != nullptr)
            sendSettings (source->tunerParams);
    }

    Display& display() const { return static_cast<Display&> (*tunerComponent); }

protected:
    TunerPanelOf (const TunerPanelLayout& layout, const TunerLine& line)
        : TunerPanelBase (layout, line, std::make_unique<Display>())
    {
        display().addListener (this);
    }
};
