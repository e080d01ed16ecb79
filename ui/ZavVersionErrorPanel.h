#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Covers a main editor when the amplifier's firmware is too old for this editor: darkens it, takes
// every click and shows one message. It has no buttons; the editor that shows it deletes it.
class ZavVersionErrorPanel : public juce::Component
{
public:
    ZavVersionErrorPanel();
    ~ZavVersionErrorPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Label& getMessageLabel() noexcept { return *messageLabel; }

private:
    std::unique_ptr<juce::Component> background;
    std::unique_ptr<juce::Label> messageLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavVersionErrorPanel)
};
