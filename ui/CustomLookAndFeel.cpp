/*
 * Changes the V4 look in three places: bubbles are filled and outlined along one path, popup menus
 * and combo boxes use the embedded CJK face, and typeface lookup tries the embedded fonts before
 * the framework's.
 */
#include "ui/CustomLookAndFeel.h"

#include "ui/EmbeddedFonts.h"

namespace
{
juce::Font cjkPlain (float height)
{
    // The clamp keeps a zero or negative height from producing an unusable font.
    return dravon::EmbeddedFonts::makeFont (dravon::EmbeddedFonts::cjkFamily, false,
                                            juce::jlimit (0.1f, 10000.0f, height));
}
} // namespace

void CustomLookAndFeel::drawBubble (juce::Graphics& g, juce::BubbleComponent& comp,
                                    const juce::Point<float>& tip, const juce::Rectangle<float>& body)
{
    juce::Path p;
    // The arrow base is at most 15 and at most a fifth of the body's sides: a 60 x 40 body gives
    // min (15, 12, 8) = 8.
    p.addBubble (body.reduced (0.5f), body.getUnion ({ tip.x, tip.y, 1.0f, 1.0f }), tip, 5.0f,
                 juce::jmin (15.0f, body.getWidth() * 0.2f, body.getHeight() * 0.2f));

    g.setColour (comp.findColour (juce::BubbleComponent::backgroundColourId));
    g.fillPath (p);
    g.setColour (comp.findColour (juce::BubbleComponent::outlineColourId));
    g.strokePath (p, juce::PathStrokeType (1.0f));
}

juce::Font CustomLookAndFeel::getPopupMenuFont()
{
    return cjkPlain (17.0f);
}

juce::Font CustomLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    // A 14-pixel box gives 11.9; boxes from about 18 pixels tall get the 15 cap.
    return cjkPlain (juce::jmin ((float) box.getHeight() * 0.85f, 15.0f));
}

juce::Typeface::Ptr CustomLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    // A null face from the embedded set falls through to the framework's lookup.
    if (auto face = dravon::EmbeddedFonts::typefaceFor (font))
        return face;
    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}
