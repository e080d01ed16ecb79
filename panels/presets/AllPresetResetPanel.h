#pragma once

#include "panels/presets/PresetPanelFrame.h"

#include <atomic>
#include <memory>

class ZavButtonLanguage;

/*  The reset-all panel of every model: asks to confirm, then OK sends the reset-all request
    once (OK is disabled) and the panel waits. The amplifier's acknowledgement has the editor
    re-read the device and closes this panel, and only this one: a late acknowledgement after the
    panel was closed re-reads but closes nothing. Once the panel is gone the request is not sent
    again; an answer to the request already sent is still taken.
*/
class AllPresetResetPanel : public PresetPanelFrame
{
public:
    ~AllPresetResetPanel() override;

    void resized() override;
    void buttonClicked (juce::Button*) override;

    juce::Rectangle<int> getBoxBounds() const override;

    juce::Button& getBackgroundButton() const noexcept { return *backgroundButton; }
    juce::Component& getBody() const noexcept { return *body; }
    juce::Label& getMessageLabel() const noexcept { return *messageLabel; }
    juce::Button& getCancelButton() const noexcept;
    juce::Button& getOkButton() const noexcept;

protected:
    explicit AllPresetResetPanel (const PresetLine& line);

private:
    void sendResetAll();

    std::unique_ptr<juce::ImageButton> backgroundButton;
    std::unique_ptr<juce::Component> body;
    std::unique_ptr<juce::Label> messageLabel;
    std::unique_ptr<ZavButtonLanguage> cancelButton;
    std::unique_ptr<ZavButtonLanguage> okButton;

    // Cleared when the panel goes: the queued request asks it before every resend.
    std::shared_ptr<std::atomic<bool>> open = std::make_shared<std::atomic<bool>> (true);

    JUCE_DECLARE_NON_COPYABLE (AllPresetResetPanel)
};
