/*
 * Helpers that editors use to build their children from embedded pictures looked up by number:
 * makers that return a new component the caller owns, a knob setup, a type-name lookup for labels,
 * image helpers that scale a picture to cover a given pixel size, and a hook that gives each
 * editor child except the background its own image cache.
 */
#include "editors/EditorChildren.h"

#include "ui/EmbeddedImages.h"
#include "editors/ChildImageCache.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/catalogue/ModuleType.h"
#include "ui/SharedHeader.h"

using dravon::EmbeddedImages::findByNumber;

namespace EditorChildren
{
std::unique_ptr<juce::ImageButton> makeImageButton (const ButtonPictures& p, juce::Button::Listener* listener)
{
    auto button = std::make_unique<juce::ImageButton>();
    // No resize to the image now, images rescale with the button and keep their proportions, each
    // state is drawn at full opacity with no overlay, and an alpha threshold of 0 makes the whole
    // button area clickable.
    button->setImages (false, true, true,
                       findByNumber (p.normal), 1.0f, juce::Colours::transparentBlack,
                       findByNumber (p.over), 1.0f, juce::Colours::transparentBlack,
                       findByNumber (p.pressed), 1.0f, juce::Colours::transparentBlack, 0.0f);
    button->addListener (listener);
    return button;
}

std::unique_ptr<ZavToggle> makeToggle (const TogglePictures& p, juce::Button::Listener* listener)
{
    auto toggle = std::make_unique<ZavToggle>();
    toggle->addListener (listener);
    toggle->setDrawType (ZavToggle::drawFromImages);
    toggle->setImages (findByNumber (p.off), findByNumber (p.on));
    return toggle;
}

std::unique_ptr<juce::Label> makeLabel (const juce::String& text, std::optional<juce::Colour> colour,
                                        juce::Justification justification)
{
    auto label = std::make_unique<juce::Label>();
    label->setText (text, juce::dontSendNotification);
    label->setJustificationType (justification);
    // Turns off both single-click and double-click editing.
    label->setEditable (false, false, false);
    // Without a colour, the text keeps its look-and-feel colour; the background is made
    // transparent in every case.
    if (colour)
        label->setColour (juce::Label::textColourId, *colour);
    label->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    return label;
}

std::unique_ptr<juce::ImageComponent> makePicture (int number, juce::RectanglePlacement placement)
{
    auto picture = std::make_unique<juce::ImageComponent>();
    picture->setImage (findByNumber (number), placement);
    return picture;
}

void setUpKnob (ZavKnob& knob, const juce::Image& filmstrip, ZavKnob::Listener* listener)
{
    knob.setDisplayMode (ZavKnob::filmstripFrames);
    knob.setDragMode (ZavKnob::linearDrag);
    // The arc from 30 to 330 degrees (7π/6 .. 17π/6).
    knob.setRotaryParameters (30.0f, 330.0f, 3.665191f, 8.90118f);
    // A double-click returns the knob to 0, the bottom of the whole-step 0–100 range set next.
    knob.setDoubleClickValue (0.0f);
    knob.setRange (0.0, 100.0, 1.0);
    knob.setFilmstripImage (filmstrip);
    knob.addListener (listener);
}

void showTypeName (juce::Label& label, int module, int type)
{
    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();

    if (module == AMP)
    {
        // An amplifier type with no config leaves the label's text as it was.
        if (auto* amp = catalogue->getAmpConfig (type))
            label.setText (amp->name, juce::dontSendNotification);
        return;
    }

    const auto names = catalogue->getTypeName ((_imodule_t) module);
    // Type numbers count from 1, so type 3 names entry 2; type 0 or a type past the list blanks
    // the label.
    const int index = type - 1;
    label.setText (juce::isPositiveAndBelow (index, names.size()) ? names[index] : juce::String(), juce::dontSendNotification);
}

namespace
{
juce::Image drawnToCover (const juce::Image& source, juce::Image canvas)
{
    juce::Graphics g (canvas);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    // fillDestination scales uniformly until the canvas is covered and centres the result, so a
    // 400×200 source in a 100×100 canvas is drawn at 200×100, losing 50 pixels on each side.
    g.drawImageTransformed (source, juce::RectanglePlacement (juce::RectanglePlacement::fillDestination)
                                        .getTransformToFit (source.getBounds().toFloat(), canvas.getBounds().toFloat()));
    return canvas;
}
} // namespace

juce::Image coverImage (const juce::Image& source, int w, int h)
{
    if (! source.isValid() || w <= 0 || h <= 0)
        return {};

    // The canvas starts transparent, so the cover keeps the source's alpha.
    return drawnToCover (source, juce::Image (juce::Image::ARGB, w, h, true));
}

juce::Image opaqueCoverImage (const juce::Image& source, int w, int h, juce::Colour backdrop)
{
    if (! source.isValid() || w <= 0 || h <= 0)
        return {};

    juce::Image canvas (juce::Image::RGB, w, h, false);
    // The backdrop is forced opaque and painted first, so transparent source pixels show it in the
    // RGB result.
    canvas.clear (canvas.getBounds(), backdrop.withAlpha (1.0f));
    return drawnToCover (source, std::move (canvas));
}

// Only children present at the call are given a cache; each component takes ownership of the cache
// it is handed.
void bufferChildrenToImages (juce::Component& editor, const juce::Component* background)
{
    for (auto* child : editor.getChildren())
        if (child != background)
            child->setCachedComponentImage (new ChildImageCache (*child));
}
void styleMenu (ZavCustomMenu& menu)
{
    menu.getLook().setFont (fontPlain, fontBold, 18);
    menu.getLook().setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFEFFFFFF));
    menu.getLook().setColour (juce::PopupMenu::textColourId, juce::Colour (0xFF000000));
    menu.getLook().setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFFACACAC));
}
} // namespace EditorChildren
