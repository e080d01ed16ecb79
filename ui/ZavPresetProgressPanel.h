#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <zav_link/zav_link.h>

class ZavButtonLanguage;

// Follows a transfer of many presets between a file and the amplifier: bar, percentage, count,
// and an OK button that closes it (CommonCode owns and deletes it).
class ZavPresetProgressPanel : public juce::Component,
                               public juce::ZavMessageManagerListener,
                               public juce::Button::Listener
{
public:
    enum Type
    {
        importToDevice = 1,
        exportToFile = 2
    };

    ZavPresetProgressPanel();
    ~ZavPresetProgressPanel() override;

    // Shows the title of the transfer kind; other values leave both titles shown.
    void setType (int type);
    // Starts a transfer of `count` presets (0 of count done).
    void setTotalCount (short count);
    // One preset done.
    void progressAdd();

    short getCurrentCount() const noexcept { return currentCount; }
    short getTotalCount() const noexcept { return totalCount; }
    bool isFinished() const noexcept { return finished; }
    // Width of the bar's fill in pixels (0 while the total is 0 or less).
    float getFillWidth() const noexcept;
    juce::String getPercentText() const { return percentLabel->getText(); }
    juce::String getCountText() const { return countLabel->getText(); }
    juce::Label& getImportTitleLabel() noexcept { return *importTitleLabel; }
    juce::Label& getExportTitleLabel() noexcept { return *exportTitleLabel; }
    juce::Label& getFinishedLabel() noexcept { return *finishedLabel; }
    juce::Button& getOkButton() noexcept;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleNotification (int id, void* data, int size) override;
    void buttonClicked (juce::Button*) override;

private:
    void updateTexts();

    short currentCount = 0;
    short totalCount = 0;
    bool finished = false;
    short progressWidth = 0;
    juce::Image trackImage;
    std::unique_ptr<juce::Label> importTitleLabel;
    std::unique_ptr<juce::Label> finishedLabel;
    std::unique_ptr<juce::ImageComponent> finishedIcon;
    std::unique_ptr<juce::Label> percentLabel;
    std::unique_ptr<juce::Label> countLabel;
    std::unique_ptr<juce::Label> exportTitleLabel;
    std::unique_ptr<ZavButtonLanguage> okButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavPresetProgressPanel)
};
