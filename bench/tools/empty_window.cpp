// The yardstick of the idle-CPU benchmark: the smallest JUCE program with a window of the
// editor's kind and size (a document window with its own title bar, not resizable), showing
// nothing. Whatever it costs while idle is JUCE's and the system's own share.

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
class EmptyWindow final : public juce::DocumentWindow
{
public:
    EmptyWindow() : juce::DocumentWindow ("EMPTYJUCEWINDOW", juce::Colours::darkgrey, 0, true)
    {
        setUsingNativeTitleBar (false);
        setResizable (false, false);
        centreWithSize (976, 827);
        setVisible (true);
    }

    void closeButtonPressed() override { juce::JUCEApplication::quit(); }
};

class EmptyWindowApplication final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "EmptyJuceWindow"; }
    const juce::String getApplicationVersion() override { return "1.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override { window = std::make_unique<EmptyWindow>(); }
    void shutdown() override { window.reset(); }

private:
    std::unique_ptr<EmptyWindow> window;
};
} // namespace

START_JUCE_APPLICATION (EmptyWindowApplication)
