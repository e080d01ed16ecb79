#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class CustomLookAndFeel;

// The one bubble tip that shows a value next to the control being dragged or hovered, or a short
// message next to a button. It removes itself (through CommonCode) when its lifetime, a second
// for a value, has run out since the last call that showed it.
class ZavTipsComponent : public juce::BubbleComponent,
                         private juce::Timer
{
public:
    explicit ZavTipsComponent (juce::Component* target);
    ~ZavTipsComponent() override;

    juce::Component* getTargetComponent() const noexcept { return targetComponent; }
    // A text beyond Latin-1 (a translated message) is drawn in the CJK face, any other in the
    // Latin one.
    void setTipText (const juce::String& text);
    const juce::String& getTipText() const noexcept { return tipText; }
    const juce::Font& getTipFont() const noexcept { return tipFont; }
    // Restarts the lifetime, `milliseconds` from now.
    void restartLifetime (int milliseconds);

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
