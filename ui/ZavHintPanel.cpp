/*
 * Shows a hint box with a tick icon and either a "saved" or a "loaded" label. Both labels are
 * created, styled alike and given the same bounds, and the hint type decides which one is visible.
 * The labels are handed to the language manager, which retranslates them and swaps their font by
 * language.
 */
#include "ui/ZavHintPanel.h"

#include "ui/CentredPlacement.h"
#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"

ZavHintPanel::ZavHintPanel (HintType type)
{
    for (auto* label : { &savedLabel, &loadedLabel })
    {
        // The 20-pixel height survives language refreshes, which change the font face but keep the
        // label's height.
        auto font = fontPlain;
        font.setHeight (20.0f);
        label->setFont (font);
        label->setJustificationType (juce::Justification::centred);
        label->setColour (juce::Label::textColourId, juce::Colours::white);
        label->setEditable (false, false, false);
        label->setInterceptsMouseClicks (false, false);
    }

    hintIcon.setImage (CommonCode::getImageFromMemory ("UI_Hint_Tick_png"));
    hintIcon.setInterceptsMouseClicks (false, false);

    addAndMakeVisible (savedLabel);
    addAndMakeVisible (hintIcon);
    addAndMakeVisible (loadedLabel);
    // Must follow `addAndMakeVisible`: only children already added are scanned, and they are
    // translated at once.
    LanguageManager::GetInstancePtr()->addChildLabel (this);

    // Every other hint type shows the loaded label.
    savedLabel.setVisible (type == HintType::presetSaved);
    loadedLabel.setVisible (type != HintType::presetSaved);
}

ZavHintPanel::~ZavHintPanel()
{
    // Unregisters the same direct children that were added.
    LanguageManager::GetInstancePtr()->removeChildLabel (this);
}

void ZavHintPanel::paint (juce::Graphics& g)
{
    const auto box = dravon::centredIn (getLocalBounds(), 0.5f, 0.4f, 0.3571f, 0.2344f);
    g.setColour (juce::Colour (0xFF757575));
    g.fillRoundedRectangle (box.toFloat(), 5.0f);
}

void ZavHintPanel::resized()
{
    const auto area = getLocalBounds();
    // The two labels occupy the same place, since only one is ever shown.
    savedLabel.setBounds (dravon::centredIn (area, 0.5f, 0.3503f, 0.3061f, 0.0651f));
    hintIcon.setBounds (dravon::centredIn (area, 0.5f, 0.4303f, 0.0633f, 0.0586f));
    loadedLabel.setBounds (dravon::centredIn (area, 0.5f, 0.3503f, 0.3061f, 0.0651f));
}
