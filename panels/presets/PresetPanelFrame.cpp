/*
 * Provides the painting, sizing, label making and closing that the preset panels share. Each
 * method reads either the PresetLine the panel was built with or a shared singleton.
 */
#include "panels/presets/PresetPanelFrame.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"

PresetPanelFrame::PresetPanelFrame (const PresetLine& l) : line (l) {}

PresetPanelFrame::~PresetPanelFrame() = default;

void PresetPanelFrame::paint (juce::Graphics& g)
{
    // Dims the whole panel area with translucent black, then draws the grey box where the
    // subclass's getBoxBounds says, so the box and the layout agree.
    g.fillAll (juce::Colour (0x70000000));
    g.setColour (juce::Colour (0xFF757575));
    g.fillRoundedRectangle (getBoxBounds().toFloat(), 5.0f);
}

void PresetPanelFrame::setDesignSize()
{
    const auto size = line.getDesignSize();
    // This triggers resized() when the size changes, so subclasses call it only once their
    // children exist.
    setSize (size.x, size.y);
}

juce::String PresetPanelFrame::languageSuffix()
{
    juce::String suffix;
    const auto type = Singleton<LanguageManager>::GetInstancePtr()->getType();
    // For example, Traditional Chinese gives "_FT_png", and any language other than the two
    // Chinese ones gives plain "_png".
    if (type == LanguageTraditionalChinese)
        suffix << "_FT";
    else if (type == LanguageSimplifiedChinese)
        suffix << "_CN";
    return suffix + "_png";
}

std::unique_ptr<juce::Label> PresetPanelFrame::makeLabel (const juce::String& name, const juce::String& text,
                                                          float fontHeight, juce::Justification justification)
{
    auto label = std::make_unique<juce::Label> (name, text);
    label->setFont (juce::Font (fontHeight, juce::Font::plain).withTypefaceStyle ("Regular"));
    label->setJustificationType (justification);
    label->setEditable (false, false, false);
    label->setColour (juce::Label::textColourId, juce::Colours::white);
    label->setColour (juce::TextEditor::textColourId, juce::Colours::black);
    label->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    return label;
}

void PresetPanelFrame::closeFromHandler()
{
    // The editor deletes this panel here, so nothing of this object may be used after the call.
    Singleton<CommonCode>::GetInstancePtr()->closeSecondPanel();
}
