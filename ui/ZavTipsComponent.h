#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class CustomLookAndFeel;

// The one bubble tip that shows a value or a value's name next to the control being dragged or
// hovered. It removes itself (through CommonCode) one second after the last call that showed it.
class ZavTipsComponent : public juce::BubbleComponent,
                         private juce::Timer
{
public:
    explicit ZavTipsComponent (juce::Component* target);
    ~ZavTipsComponent() override;

    juce::Component* getTargetComponent() const noexcept { return targetComponent; }
    // A text beyond Latin-1 (a translated name) is drawn in the CJK face, any other in the Latin
    // one.
    void setTipText (const juce::String& text);
    const juce::String& getTipText() const noexcept { return tipText; }
    const juce::Font& getTipFont() const noexcept { return tipFont; }
    // Restarts the one-second lifetime.
    void restartLifetime();

    void getContentSize (int& width, int& height) override;
    void paintContent (juce::Graphics&, int width, int height) override;

private:
    void timerCallback() override;

    juce::Component* targetComponent = nullptr; // only compared, never dereferenced
    std::unique_ptr<CustomLookAndFeel> tipLookAndFeel;
    juce::Font tipFont;
    juce::String tipText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavTipsComponent)
};
