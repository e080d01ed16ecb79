/*
 * Draws a pill-shaped text button through its own look, which takes fill, text and outline colours
 * from one of four states and picks a typeface by whether the text is pure ASCII. Focus events set
 * the flag the state check reads. The look casts each button back to this type and draws nothing
 * for other buttons, while font lookup falls back to the default face.
 */
#include "controls/TextButtonWithIcon.h"

namespace juce
{
namespace
{
bool isPureAscii (const String& text)
{
    // UTF-8 byte count equals character count only when every character takes one byte, e.g. "é"
    // is 2 bytes but 1 character.
    return (int) text.getNumBytesAsUTF8() == text.length();
}

enum class ButtonState { disabled, on, focused, normal };

// The order sets priority: disabled beats pressed or toggled, which beats focused.
ButtonState stateOf (const TextButtonWithIcon& button, bool down)
{
    if (! button.isEnabled()) // false also when any parent is disabled
        return ButtonState::disabled;
    if (down || button.getToggleState())
        return ButtonState::on;
    if (button.isFocused)
        return ButtonState::focused;
    return ButtonState::normal;
}

// Colour ids of one kind (fill, text, outline) start at `first`, in the order normal, on,
// focused, disabled.
Colour colourOf (const Button& button, int first, ButtonState state)
{
    // For example, the focused text colour is textColourId + 2, which is textFocusedColourId; this
    // relies on each group's ids being consecutive in that order.
    const int offset = state == ButtonState::normal ? 0 : state == ButtonState::on ? 1
                     : state == ButtonState::focused ? 2 : 3;
    return button.findColour (first + offset);
}
} // namespace

TextButtonWithIcon::TextButtonWithIcon (String text, Button::Listener* listener)
{
    setLookAndFeel (&look);
    // A transparent normal fill leaves only the outline visible while idle.
    setColour (backgroundColourId, Colour (0x00000000));
    setColour (backgroundOnColourId, Colour (0xFF26C5FF));
    setColour (backgroundFocusedColourId, Colour (0xFF26C5FF));
    setColour (backgroundDisabledColourId, Colour (0xFFEEEEEE));
    setColour (textColourId, Colour (0xFFFFFFFF));
    setColour (textOnColourId, Colour (0xFFFFFFFF));
    setColour (textFocusedColourId, Colour (0xFFFFFFFF));
    setColour (textDisabledColourId, Colour (0xFFDDDDDD));
    // Relies on the four outline ids being consecutive; all four get the same grey.
    for (int id = outlineColourId; id <= outlineDisabledColourId; ++id)
        setColour (id, Colour (0xFFCCCCCC));

    // Keyboard focus is needed for focusGained and focusLost to drive the focused colours.
    setWantsKeyboardFocus (true);
    setButtonText (text);
    if (listener != nullptr)
        addListener (listener);
}

TextButtonWithIcon::~TextButtonWithIcon()
{
    // Detaches the look before the look member is destroyed, so the base component is not left
    // pointing at it.
    setLookAndFeel (nullptr);
}

void TextButtonWithIcon::setButtonText (const String& newText)
{
    if (newText != getButtonText())
        Button::setButtonText (newText); // repaints
}

void TextButtonWithIcon::setTypeFaceFromFile (const char* fontData, int fontDataSize)
{
    // Null or empty data leaves the current typeface in place.
    if (fontData == nullptr || fontDataSize <= 0)
        return;
    typeface = Typeface::createSystemTypefaceFor (fontData, (size_t) fontDataSize);
    repaint();
}

void TextButtonWithIcon::focusGained (FocusChangeType)
{
    isFocused = true;
    repaint();
}

void TextButtonWithIcon::focusLost (FocusChangeType)
{
    isFocused = false;
    repaint();
}

void TextButtonWithIcon::LookAndFeelLocal::drawButtonBackground (Graphics& g, Button& b, const Colour&,
                                                                 bool, bool isButtonDown)
{
    auto* button = dynamic_cast<TextButtonWithIcon*> (&b);
    if (button == nullptr)
        return;

    const auto state = stateOf (*button, isButtonDown);
    // The 1 px offset and the 2 px reduction keep the 1 px stroke inside the bounds; a 40 px tall
    // button gives h = 38 and, at proportion 0.5, a corner radius of 19, which makes fully round
    // ends.
    const auto h = (float) button->getHeight() - 2.0f;
    Path pill;
    pill.addRoundedRectangle (1.0f, 1.0f, (float) button->getWidth() - 2.0f, h, button->cornerProportion * h);

    // The outline is stroked before the fill, so the fill covers the stroke's inner half.
    g.setColour (colourOf (*button, outlineColourId, state));
    g.strokePath (pill, PathStrokeType (1.0f));
    g.setColour (colourOf (*button, backgroundColourId, state));
    g.fillPath (pill);
}

Font TextButtonWithIcon::LookAndFeelLocal::getTextButtonFont (TextButton& b, int buttonHeight)
{
    auto* button = dynamic_cast<TextButtonWithIcon*> (&b);
    const float proportion = button != nullptr ? button->fontProportion : 0.6f;
    // A 30 px button at 0.6 gets 18 px, and a 15 px button gets 9 px raised to the 12 px minimum;
    // the jlimit keeps the height in the range a Font accepts.
    const float height = jlimit (0.1f, 10000.0f, jmax ((float) buttonHeight * proportion, 12.0f));

    // Any non-ASCII text, and any button without a typeface, uses the default sans-serif face.
    if (button != nullptr && button->typeface != nullptr && isPureAscii (button->getButtonText()))
        return Font (button->typeface).withHeight (height);
    return Font (Font::getDefaultSansSerifFontName(), height, Font::plain);
}

void TextButtonWithIcon::LookAndFeelLocal::drawButtonText (Graphics& g, TextButton& b, bool, bool)
{
    auto* button = dynamic_cast<TextButtonWithIcon*> (&b);
    if (button == nullptr)
        return;

    // The state comes from the button's own isDown, because the flag passed in is ignored.
    g.setColour (colourOf (*button, textColourId, stateOf (*button, button->isDown())));
    g.setFont (getTextButtonFont (b, b.getHeight()));
    // The text stays clear of the rounded ends, e.g. 20 px on each side for a 40 px button at 0.5,
    // and may wrap onto at most 2 lines.
    const int inset = (int) ((float) b.getHeight() * button->cornerProportion);
    g.drawFittedText (b.getButtonText(), inset, 0, b.getWidth() - 2 * inset, b.getHeight(),
                      Justification::centred, 2);
}

} // namespace juce
