/*
 * Shows a progress box for a transfer of many presets. The constructor builds the labels, tick
 * icon and OK button, registers with the message bus and the language manager, and starts at 0 of
 * 0. The caller picks the title with setType and the total with setTotalCount, then calls
 * progressAdd once per preset; each call refreshes the texts and the bar, and reaching the total
 * switches the box to its finished look after a short delay. The OK button hands deletion to
 * CommonCode.
 */
#include "ui/ZavPresetProgressPanel.h"

#include "ui/CentredPlacement.h"
#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"
#include "ui/ZavButtonLanguage.h"

namespace
{
// Builds a read-only white label that ignores the mouse, so clicks pass through to the panel; the
// font is copied before its height changes, so the base font passed in is left as it was.
std::unique_ptr<juce::Label> makeLabel (const juce::String& name, const juce::Font& base, float height,
                                        juce::Justification justification)
{
    auto label = std::make_unique<juce::Label> (name, name);
    auto font = base;
    font.setHeight (height);
    label->setFont (font);
    label->setJustificationType (justification);
    label->setColour (juce::Label::textColourId, juce::Colours::white);
    label->setEditable (false, false, false);
    label->setInterceptsMouseClicks (false, false);
    return label;
}
} // namespace

ZavPresetProgressPanel::ZavPresetProgressPanel()
{
    importTitleLabel = makeLabel ("Import To Device", fontBold, 18.0f, juce::Justification::centred);
    finishedLabel = makeLabel ("Finished", fontPlain, 18.0f, juce::Justification::centredLeft);
    finishedIcon = std::make_unique<juce::ImageComponent>();
    finishedIcon->setImage (CommonCode::getImageFromMemory ("UI_Hint_Tick_png"));
    finishedIcon->setInterceptsMouseClicks (false, false);
    // The percentage keeps this 0% text until the first preset is done, because updateTexts leaves
    // it alone while the count is 0.
    percentLabel = makeLabel ({}, fontPlain, 16.0f, juce::Justification::centred);
    percentLabel->setText ("0%", juce::dontSendNotification);
    countLabel = makeLabel ({}, fontPlain, 16.0f, juce::Justification::centred);
    exportTitleLabel = makeLabel ("Export To Device", fontBold, 18.0f, juce::Justification::centred);
    okButton = std::make_unique<ZavButtonLanguage>();
    okButton->addListener (this);
    okButton->setImages ("UI_Button_OK_N", "UI_Button_OK_O", "UI_Button_OK_D",
                         LanguageManager::GetInstancePtr()->getImageSuffix());

    for (auto* child : std::initializer_list<juce::Component*> { importTitleLabel.get(), finishedLabel.get(),
                                                                 finishedIcon.get(), percentLabel.get(),
                                                                 countLabel.get(), exportTitleLabel.get(),
                                                                 okButton.get() })
        addAndMakeVisible (child);

    // The track is drawn at half its pixel size, so half its width is also the full length of the
    // fill: a 512-pixel-wide image gives a 256-pixel bar.
    trackImage = CommonCode::getImageFromMemory ("UI_Progress_Track_png");
    progressWidth = (short) (trackImage.getWidth() / 2);
    finishedIcon->setVisible (false);
    finishedLabel->setVisible (false);
    juce::ZavMessageManager::getInstance()->addListener (this);
    LanguageManager::GetInstancePtr()->addChildLabel (this);
    updateTexts();
}

ZavPresetProgressPanel::~ZavPresetProgressPanel()
{
    // Reads the existing bus instance rather than calling getInstance, so nothing is removed once
    // the bus has been released.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);
    LanguageManager::GetInstancePtr()->removeChildLabel (this);
}

juce::Button& ZavPresetProgressPanel::getOkButton() noexcept
{
    return *okButton;
}

void ZavPresetProgressPanel::setType (int type)
{
    // Both titles share the same bounds, so importToDevice hides only the export title,
    // exportToFile hides only the import title, and any other value leaves the two drawn over each
    // other.
    importTitleLabel->setVisible (type != exportToFile);
    exportTitleLabel->setVisible (type != importToDevice);
}

void ZavPresetProgressPanel::setTotalCount (short count)
{
    totalCount = count;
    updateTexts();
}

float ZavPresetProgressPanel::getFillWidth() const noexcept
{
    // A transfer of no presets has no share done: nothing to divide by.
    if (totalCount <= 0)
        return 0.0f;
    // Example: progressWidth 256 with 3 of 12 done gives 256 * 3 / 12 = 64 pixels.
    return (float) progressWidth * (float) currentCount / (float) totalCount;
}

void ZavPresetProgressPanel::updateTexts()
{
    // Example: 1 of 3 done gives a share of 33.33, so the labels read 33.33% and 1/3.
    const auto share = totalCount > 0 ? (float) currentCount / (float) totalCount * 100.0f : 0.0f;
    if (currentCount > 0)
        percentLabel->setText (juce::String::formatted ("%.2f%%", (double) share), juce::dontSendNotification);
    countLabel->setText (juce::String::formatted ("%d/%d", (int) currentCount, (int) totalCount),
                         juce::dontSendNotification);
}

void ZavPresetProgressPanel::progressAdd()
{
    ++currentCount;
    updateTexts();
    repaint();

    // Only an exact match starts the finished state; counts past the total leave the panel in
    // progress.
    if (currentCount == totalCount)
    {
        // The panel can be deleted, for instance by OK, within the 100 ms, so the delayed call
        // goes through a SafePointer and does nothing once the panel is gone.
        juce::Component::SafePointer<ZavPresetProgressPanel> self (this);
        juce::Timer::callAfterDelay (100, [self]
        {
            if (auto* panel = self.getComponent())
            {
                panel->finished = true;
                panel->repaint();
                panel->finishedIcon->setVisible (true);
                panel->finishedLabel->setVisible (true);
                panel->percentLabel->setVisible (false);
                panel->countLabel->setVisible (false);
            }
        });
    }
}

void ZavPresetProgressPanel::paint (juce::Graphics& g)
{
    const auto cx = juce::roundToInt ((float) getWidth() / 2.0f);
    const auto cy = juce::roundToInt ((float) getHeight() / 2.0f);

    g.fillAll (juce::Colour (0x70000000));
    g.setColour (juce::Colour (0xFF757575));
    g.fillRoundedRectangle ((float) (cx - 165), (float) (cy - 100), 330.0f, 200.0f, 5.0f);
    // Once finished, only the dim cover and the grey box are drawn; the bar goes away together
    // with the percent and count labels.
    if (finished)
        return;

    if (trackImage.isValid())
        g.drawImage (trackImage, cx - 128, cy - 13, trackImage.getWidth() / 2, trackImage.getHeight() / 2,
                     0, 0, trackImage.getWidth(), trackImage.getHeight());

    const auto fill = getFillWidth();
    if (fill > 0.0f)
    {
        g.setColour (juce::Colour (0xFFAAFFBC));
        g.fillRoundedRectangle ((float) (cx - 128), (float) (cy - 13), fill, 26.0f, 15.0f);
    }
}

void ZavPresetProgressPanel::resized()
{
    const auto area = getLocalBounds();
    importTitleLabel->setBounds (dravon::centredIn (area, 0.5f, 0.4206f, 0.2653f, 0.0391f));
    finishedLabel->setBounds (dravon::centredIn (area, 0.5296f, 0.5f, 0.1122f, 0.0391f));
    finishedIcon->setBounds (dravon::centredIn (area, 0.4526f, 0.5006f, 0.0255f, 0.0325f));
    percentLabel->setBounds (dravon::centredIn (area, 0.5f, 0.5f, 0.1122f, 0.0391f));
    countLabel->setBounds (dravon::centredIn (area, 0.5f, 0.4505f, 0.1122f, 0.0391f));
    exportTitleLabel->setBounds (dravon::centredIn (area, 0.5f, 0.4206f, 0.2653f, 0.0391f));
    // The OK button keeps a fixed 124 by 33 size, centred on the point at half the width and 58%
    // of the height.
    okButton->setBounds (juce::roundToInt (0.5f * (float) getWidth()) - 62,
                         juce::roundToInt (0.5801f * (float) getHeight()) - 16, 124, 33);
}

void ZavPresetProgressPanel::handleNotification (int, void*, int)
{
}

void ZavPresetProgressPanel::buttonClicked (juce::Button* button)
{
    if (button == okButton.get())
        CommonCode::GetInstancePtr()->closePresetProgressPanel(); // deletes this
}
