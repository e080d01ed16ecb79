#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Which confirmation the hint panel shows.
enum class HintType
{
    presetLoaded = 1,
    presetSaved = 2
};

// The two-second confirmation box laid over the main editor after a single-preset import.
class ZavHintPanel : public juce::Component
{
public:
    explicit ZavHintPanel (HintType type = HintType::presetLoaded);
    ~ZavHintPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Label& getSavedLabel() noexcept { return savedLabel; }
    juce::Label& getLoadedLabel() noexcept { return loadedLabel; }

private:
    juce::Label savedLabel { "Saved Preset Successfully", "Saved Preset Successfully" };
    juce::ImageComponent hintIcon;
    juce::Label loadedLabel { "Load Preset Successfully", "Load Preset Successfully" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavHintPanel)
};
