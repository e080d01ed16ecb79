/*
 * Draws a one-line bubble tip that ignores the mouse and deletes itself through CommonCode when
 * its one-second timer fires. Callers set the text, then call restartLifetime each time the tip is
 * shown again.
 */
#include "ui/ZavTipsComponent.h"

#include "ui/CommonCode.h"
#include "ui/EmbeddedFonts.h"
#include "ui/CustomLookAndFeel.h"

ZavTipsComponent::ZavTipsComponent (juce::Component* target)
    : targetComponent (target),
      tipLookAndFeel (std::make_unique<CustomLookAndFeel>()),
      tipFont (dravon::EmbeddedFonts::makeFont (dravon::EmbeddedFonts::latinFamily, true, 16.0f))
{
    setLookAndFeel (tipLookAndFeel.get());
    setInterceptsMouseClicks (false, false);
}

ZavTipsComponent::~ZavTipsComponent()
{
    // The tip owns its look-and-feel, so it detaches it here, before the member that holds it is
    // destroyed, and never points at a deleted look-and-feel.
    setLookAndFeel (nullptr);
}

void ZavTipsComponent::setTipText (const juce::String& text)
{
    tipText = text;

    bool latin = true;
    // Scans only until the first character above 0xFF; the height is kept and only the face
    // changes.
    for (auto p = text.getCharPointer(); ! p.isEmpty() && latin; ++p)
        latin = *p <= 0xFF;
    tipFont = dravon::EmbeddedFonts::makeFont (latin ? dravon::EmbeddedFonts::latinFamily : dravon::EmbeddedFonts::cjkFamily,
                                               true, tipFont.getHeight());
}

void ZavTipsComponent::restartLifetime()
{
    stopTimer();
    startTimer (1000);
}

void ZavTipsComponent::getContentSize (int& width, int& height)
{
    // The width is the text width plus 18 pixels of padding; with a 16-pixel font the height is 25
    // (25.6 truncated).
    width = (int) std::ceil (tipFont.getStringWidthFloat (tipText)) + 18;
    height = (int) (tipFont.getHeight() * 1.6f);
}

void ZavTipsComponent::paintContent (juce::Graphics& g, int width, int height)
{
    g.setFont (tipFont);
    g.setColour (findColour (juce::TooltipWindow::textColourId));
    g.drawFittedText (tipText, 0, 0, width, height, juce::Justification::centred, 1);
}

void ZavTipsComponent::timerCallback()
{
    stopTimer();
    CommonCode::GetInstancePtr()->removeTip (this); // deletes this
}
