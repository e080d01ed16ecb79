/*
 * Finds characters that a font would draw as its missing-glyph box, by two routes. The first walks
 * a component tree and tests the texts of labels, text buttons and combo-box items in the fonts
 * their look and feel gives them. The second paints the tree through a recording software renderer
 * that tests each glyph as it is drawn. Both routes rely on drawsGlyph, which compares a
 * character's outline with the outline the face gives an unmapped noncharacter. Both add to one
 * MissingGlyph list, and describe turns that list into a failure message without duplicate lines.
 */
#include "GlyphCheck.h"

namespace dravon::test
{
namespace
{
// A noncharacter: no face maps it, so every face draws its box for it.
constexpr juce::juce_wchar unmapped = 0xFFFF;

// Control characters below U+0020 and all white space leave no ink, so an empty or box-shaped
// outline for them says nothing about a missing glyph.
bool isDrawn (juce::juce_wchar c)
{
    return c >= 0x20 && ! juce::CharacterFunctions::isWhitespace (c);
}

juce::String faceName (const juce::Font& font)
{
    auto face = font.getTypefacePtr();
    return face != nullptr ? face->getName() + " " + face->getStyle() : juce::String ("(no face)");
}

// Builds a path from the outermost ancestor down to `c`, joined by " > ". Each step is prefixed to
// the path, so the ancestors come first. Each step names the component's type and adds, in
// brackets, its name, or its component ID when the name is empty.
juce::String describeComponent (const juce::Component& c)
{
    juce::String path;
    for (auto* p = &c; p != nullptr; p = p->getParentComponent())
    {
        const auto name = p->getName().isNotEmpty() ? p->getName() : p->getComponentID();
        path = juce::String (typeid (*p).name()) + (name.isNotEmpty() ? "(" + name + ")" : juce::String())
               + (path.isNotEmpty() ? " > " + path : juce::String());
        // The walk ends after adding a component that sits on the desktop, so the path stays
        // within one window.
        if (p->getParentComponent() == nullptr || p->isOnDesktop())
            break;
    }
    return path;
}

void addMissing (std::vector<MissingGlyph>& missing, const juce::String& where, const juce::Font& font,
                 const juce::String& text)
{
    for (auto c : boxedCharacters (font, text))
        missing.push_back ({ where, text, faceName (font), c });
}

// The texts a component shows with fonts its look gives it, whether it is shown just now or not.
void checkTexts (juce::Component& c, std::vector<MissingGlyph>& missing)
{
    // The fonts come from the look and feel's getters and not from painting, so the texts of
    // hidden components and combo-box items that are not shown are checked too.
    auto& look = c.getLookAndFeel();
    if (auto* label = dynamic_cast<juce::Label*> (&c))
        addMissing (missing, describeComponent (c), look.getLabelFont (*label), label->getText());
    else if (auto* button = dynamic_cast<juce::TextButton*> (&c))
        addMissing (missing, describeComponent (c), look.getTextButtonFont (*button, button->getHeight()),
                    button->getButtonText());
    else if (auto* box = dynamic_cast<juce::ComboBox*> (&c))
        for (int i = 0; i < box->getNumItems(); ++i)
            addMissing (missing, describeComponent (c), look.getPopupMenuFont(), box->getItemText (i));

    for (auto* child : c.getChildren())
        checkTexts (*child, missing);
}

void dropKeptDrawings (juce::Component& c)
{
    // With each cached image cleared, paintEntireComponent calls every paint method afresh, so the
    // recorder sees every glyph and not a stored bitmap; the caches stay cleared afterwards.
    c.setCachedComponentImage (nullptr);
    for (auto* child : c.getChildren())
        dropKeptDrawings (*child);
}

// Draws like the software renderer and notes every glyph drawn in a face that lacks it.
class GlyphRecordingContext : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    GlyphRecordingContext (const juce::Image& image, std::vector<MissingGlyph>& found)
        : juce::LowLevelGraphicsSoftwareRenderer (image), missing (found) {}

    // Each glyph is checked and then handed unchanged to the base class, so the picture matches a
    // plain software render.
    void drawGlyph (int glyphNumber, const juce::AffineTransform& t) override
    {
        // Our faces number their glyphs by character.
        const auto c = (juce::juce_wchar) glyphNumber;
        const auto& font = getFont();
        // Uses the same test as boxedCharacters. When the font has no typeface, every drawn
        // character counts as missing.
        if (auto face = font.getTypefacePtr(); isDrawn (c) && (face == nullptr || ! drawsGlyph (*face, c)))
            missing.push_back ({ "painted", juce::String::charToString (c), faceName (font), c });
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, t);
    }

private:
    std::vector<MissingGlyph>& missing;
};
} // namespace

bool drawsGlyph (juce::Typeface& face, juce::juce_wchar c)
{
    juce::Path glyph, box;
    const bool hasOutline = face.getOutlineForGlyph ((int) c, glyph);
    // The outline of the noncharacter is the face's box. It is fetched again on every call.
    face.getOutlineForGlyph ((int) unmapped, box);
    // A glyph counts as the face's own only if the face returns an outline that is non-empty and
    // differs from the box. A face that lacks 'é' returns its box outline for 'é', so 'é' is
    // reported.
    return hasOutline && ! glyph.isEmpty() && ! (glyph == box);
}

std::vector<juce::juce_wchar> boxedCharacters (const juce::Font& font, const juce::String& text)
{
    std::vector<juce::juce_wchar> boxed;
    auto face = font.getTypefacePtr();
    // The pointer advances one code point at a time, so a character outside the basic plane is
    // tested once and not in halves.
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
        if (isDrawn (*p) && (face == nullptr || ! drawsGlyph (*face, *p)))
            boxed.push_back (*p);
    return boxed;
}

std::vector<MissingGlyph> findMissingGlyphs (juce::Component& root)
{
    std::vector<MissingGlyph> missing;
    checkTexts (root, missing);

    // A root of zero size is not painted, since no image of that size can be drawn; the text walk
    // above still runs for it.
    if (root.getWidth() > 0 && root.getHeight() > 0)
    {
        dropKeptDrawings (root);
        juce::Image image (juce::Image::ARGB, root.getWidth(), root.getHeight(), true);
        GlyphRecordingContext context (image, missing);
        juce::Graphics g (context);
        root.paintEntireComponent (g, true);
    }
    return missing;
}

juce::String describe (const std::vector<MissingGlyph>& missing)
{
    juce::StringArray lines;
    for (auto& m : missing)
        lines.add ("U+" + juce::String::toHexString ((int) m.character).toUpperCase() + " of \"" + m.text + "\" in "
                   + m.face + " at " + m.where);
    // A glyph painted many times gives identical "painted" lines. Only the first of each line is
    // kept, in order, and the comparison is case-sensitive.
    lines.removeDuplicates (false);
    return lines.joinIntoString ("\n");
}
} // namespace dravon::test
