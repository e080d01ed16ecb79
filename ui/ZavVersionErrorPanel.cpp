/*
 * Builds a full-size dark cover that shows one translated, centred white message. A plain child
 * component stretched over the whole panel takes the clicks, so the editor underneath gets none.
 * The layout uses fractions of the size, so the message stays in the upper middle at any size.
 */
#include "ui/ZavVersionErrorPanel.h"

#include "ui/SharedHeader.h"

ZavVersionErrorPanel::ZavVersionErrorPanel()
{
    background = std::make_unique<juce::Component>();
    addAndMakeVisible (*background);

    messageLabel = std::make_unique<juce::Label> (juce::String(),
        juce::translate ("The device's current firmware version is older and not compatible with APP, "
                         "please use DFU updater to do firmware update.\n\n(You can get the newest firmware "
                         "from the product page, please follow the update guide.)"));
    addAndMakeVisible (*messageLabel);

    fontPlain.setHeight (23.0f);
    messageLabel->setFont (fontPlain);
    messageLabel->setJustificationType (juce::Justification::centred);
    messageLabel->setEditable (false, false, false);
    messageLabel->setColour (juce::Label::textColourId, juce::Colours::white);
    messageLabel->setColour (juce::TextEditor::textColourId, juce::Colours::black);
    messageLabel->setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);

    // 980 by 768 is only the starting size; resized scales the label to whatever size the panel is
    // given.
    setSize (980, 768);
}

ZavVersionErrorPanel::~ZavVersionErrorPanel()
{
    background.reset();
    messageLabel.reset();
}

void ZavVersionErrorPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xCD000000));
}

void ZavVersionErrorPanel::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    background->setBounds (0, 0, w, h);

    // At 980 by 768 the label is 588 by 230, with its top-left at 196, 154 around a centre at 490,
    // 269.
    const auto labelWidth = juce::roundToInt ((float) w * 0.6f);
    const auto labelHeight = juce::roundToInt ((float) h * 0.2995f);
    messageLabel->setBounds (juce::roundToInt ((float) w * 0.5f) - labelWidth / 2,
                             juce::roundToInt ((float) h * 0.3503f) - labelHeight / 2,
                             labelWidth, labelHeight);
}
