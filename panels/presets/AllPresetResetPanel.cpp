/*
 * Builds the reset-all confirmation box and sends the reset-all request on OK. The background and
 * Cancel only close the panel. The request's two callbacks reach the panel only through a shared
 * open flag and a SafePointer, so neither touches a deleted panel.
 */
#include "panels/presets/AllPresetResetPanel.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"
#include "ui/ZavButtonLanguage.h"
#include "protocol/ZavProtocolCommon.h"

AllPresetResetPanel::AllPresetResetPanel (const PresetLine& l) : PresetPanelFrame (l)
{
    backgroundButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*backgroundButton);
    backgroundButton->setButtonText (juce::translate ("new button"));
    backgroundButton->addListener (this);
    // All images empty: an invisible button over the whole panel, so a click outside the box
    // cancels.
    backgroundButton->setImages (false, true, true, {}, 1.0f, {}, {}, 1.0f, {}, {}, 1.0f, {});

    // Takes the clicks inside the box, so they never reach the background button.
    body = std::make_unique<juce::Component>();
    addAndMakeVisible (*body);

    // The first argument is the component name; the second is the translated, two-line message.
    messageLabel = makeLabel ("It Will reset all your preset data",
                              juce::translate ("It Will reset all your preset data, \ncontinue?"), 20.0f,
                              juce::Justification::centred);
    addAndMakeVisible (*messageLabel);

    cancelButton = std::make_unique<ZavButtonLanguage>();
    addAndMakeVisible (*cancelButton);
    okButton = std::make_unique<ZavButtonLanguage>();
    addAndMakeVisible (*okButton);

    fontBold.setBold (true);
    fontBold.setHeight (22.0f);
    messageLabel->setFont (fontBold);

    const auto suffix = languageSuffix();
    cancelButton->addListener (this);
    okButton->addListener (this);
    cancelButton->setImages ("UI_Button_Cancel_N", "UI_Button_Cancel_O", "UI_Button_Cancel_D", suffix);
    okButton->setImages ("UI_Button_OK_N", "UI_Button_OK_O", "UI_Button_OK_D", suffix);

    // Registered so the texts follow language changes; the destructor unregisters it.
    Singleton<LanguageManager>::GetInstancePtr()->addChildLabel (this);
    setDesignSize();
}

AllPresetResetPanel::~AllPresetResetPanel()
{
    // Cleared first, before any child goes. The flag is shared with the queued request and
    // outlives the panel, so the request can still read it.
    open->store (false);
    Singleton<LanguageManager>::GetInstancePtr()->removeChildLabel (this);
    backgroundButton.reset();
    body.reset();
    messageLabel.reset();
    cancelButton.reset();
    okButton.reset();
}

juce::Button& AllPresetResetPanel::getCancelButton() const noexcept { return *cancelButton; }
juce::Button& AllPresetResetPanel::getOkButton() const noexcept { return *okButton; }

juce::Rectangle<int> AllPresetResetPanel::getBoxBounds() const
{
    return line.getResetLayout().box.in (getWidth(), getHeight());
}

void AllPresetResetPanel::resized()
{
    const auto& layout = line.getResetLayout();
    const int w = getWidth(), h = getHeight();

    backgroundButton->setBounds (0, 0, w, h);
    body->setBounds (layout.body.in (w, h));
    messageLabel->setBounds (layout.message.in (w, h));
    cancelButton->setBounds (layout.cancelButton.in (w, h));
    okButton->setBounds (layout.okButton.in (w, h));
}

void AllPresetResetPanel::buttonClicked (juce::Button* button)
{
    // Neither the background nor Cancel sends anything.
    if (button == backgroundButton.get() || button == cancelButton.get())
        closeFromHandler();
    else if (button == okButton.get())
        sendResetAll();
}

void AllPresetResetPanel::sendResetAll()
{
    juce::Component::SafePointer<AllPresetResetPanel> self (this);

    // The first callback reads only the shared flag, never the panel. The second checks the
    // SafePointer before closing.
    line.resetProtocol().resetAllPresetSet (
        [stillOpen = open] { return stillOpen->load(); },
        [self]
        {
            // Only this panel closes; a panel opened since the request stays.
            if (self != nullptr)
                closeFromHandler();
        });

    // Disabled at once, so this panel sends the request only once.
    okButton->setEnabled (false);
}
