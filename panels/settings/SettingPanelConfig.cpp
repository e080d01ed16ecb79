/*
 * Holds the per-model layout data of the system settings panels and the arithmetic that turns it
 * into pixel bounds at any panel size. The tall panels (J7, J4, R6/R9) merge one shared column
 * table, which gives x, width and height per child, with a per-model map of y fractions. The
 * K-line panels use one full placement list, whose heights are mostly fixed pixels. Each config is
 * built once in a function-local static and returned by reference. A panel takes its children from
 * creationOrder, then sizes them with place, cardBounds and lineBounds at its current width and
 * height.
 */
#include "panels/settings/SettingPanelConfig.h"

#include "ui/ProportionalLayout.h"

#include <map>

namespace dravon::settings
{
namespace
{
using dravon::layout::r;

// The tall panels (J7, J4, R6/R9) share every x, width and height; only the rows' heights on
// the panel (y) differ. Centred rows: the frame, the title (x) and the knob (x and y).
struct TallColumn
{
    // tallLayout matches this child against the keys of a model's row map.
    Child child;
    Pos x;
    // Says whether the per-model y is the child's centre rather than its top edge. Only frame and
    // dryWetKnob set it in the table below.
    bool centredY;
    // The frame's height of 0 is only a placeholder, which tallLayout replaces with the model's
    // frameHeight.
    Extent width, height;
};

// The vector's order is the order of the placements that tallLayout emits. settingImage and the
// cab sim and sticky children have no column here, so a tall layout never places them, and tall
// panels position the image from settingImageBounds instead.
const std::vector<TallColumn>& tallColumns()
{
    static const std::vector<TallColumn> columns {
        { Child::frame,                centredOn (0.5f),  true,  part (0.7f),    part (0.0f) }, // height per model
        { Child::reampToggle,          at (0.2194f),      false, part (0.0194f), part (0.0247f) },
        { Child::normalToggle,         at (0.2194f),      false, part (0.0194f), part (0.0247f) },
        { Child::dryOutToggle,         at (0.2194f),      false, part (0.0194f), part (0.0247f) },
        { Child::titleLabel,           centredOn (0.5f),  false, part (0.1449f), part (0.03f) },
        { Child::routingModeLabel,     at (0.1847f),      false, part (0.15f),   part (0.03f) },
        { Child::normalLabel,          at (0.2541f),      false, part (0.15f),   part (0.03f) },
        { Child::reampLabel,           at (0.2541f),      false, part (0.15f),   part (0.03f) },
        { Child::dryOutLabel,          at (0.2541f),      false, part (0.15f),   part (0.03f) },
        { Child::loopbackToggle,       at (0.2194f),      false, part (0.0194f), part (0.0247f) },
        { Child::loopbackLabel,        at (0.2541f),      false, part (0.15f),   part (0.03f) },
        { Child::appVersionLabel,      at (0.2143f),      false, part (0.1704f), part (0.0247f) },
        { Child::firmwareVersionLabel, at (0.2143f),      false, part (0.1704f), part (0.0247f) },
        { Child::resendButton,         at (-0.1306f),     false, part (0.1265f), part (0.043f) },
        { Child::midiLabel,            at (0.1847f),      false, part (0.15f),   part (0.03f) },
        { Child::midiInputLabel,       at (0.1745f),      false, part (0.15f),   part (0.03f) },
        { Child::midiOutputLabel,      at (0.1745f),      false, part (0.15f),   part (0.03f) },
        { Child::aboutLabel,           at (0.1847f),      false, part (0.15f),   part (0.03f) },
        { Child::midiInputBox,         at (0.3449f),      false, part (0.3f),    part (0.03f) },
        { Child::midiOutputBox,        at (0.3449f),      false, part (0.3f),    part (0.03f) },
        { Child::dryWetKnob,           centredOn (0.3959f), true, part (0.0306f), part (0.0391f) },
        { Child::dryWetLabel,          at (0.3204f),      false, part (0.15f),   part (0.0247f) },
        { Child::recordingValueLabel,  at (0.6908f),      false, part (0.0796f), part (0.03f) },
        { Child::playbackValueLabel,   at (0.6908f),      false, part (0.0796f), part (0.03f) },
        { Child::usbSettingsLabel,     at (0.1847f),      false, part (0.15f),   part (0.03f) },
        { Child::recordingLevelLabel,  at (0.2541f),      false, part (0.15f),   part (0.03f) },
        { Child::playbackLevelLabel,   at (0.2541f),      false, part (0.15f),   part (0.03f) },
        { Child::recordingLevelSlider, at (0.3776f),      false, part (0.2857f), part (0.0234f) },
        { Child::playbackLevelSlider,  at (0.3776f),      false, part (0.2857f), part (0.0234f) },
        { Child::languageLabel,        at (0.1847f),      false, part (0.15f),   part (0.03f) },
        { Child::languageBox,          at (0.3449f),      false, part (0.3f),    part (0.03f) },
        { Child::refreshButton,        at (0.6684f),      false, part (0.1265f), part (0.043f) },
        { Child::listButton,           at (0.3408f),      false, part (0.1265f), part (0.043f) },
        { Child::cancelButton,         at (0.5388f),      false, part (0.1265f), part (0.043f) },
        { Child::okButton,             at (0.6775f),      false, part (0.1265f), part (0.043f) },
    };
    return columns;
}

// A tall panel's layout: the shared columns of the children that `rows` gives a y for.
std::vector<Placement> tallLayout (const std::map<Child, float>& rows, float frameHeight,
                                   const std::map<Child, float>& otherX = {})
{
    std::vector<Placement> layout;
    for (const auto& column : tallColumns())
    {
        // A child missing from rows is left out of the layout. J7 gives no y for resendButton or
        // listButton, so it gets no placement for either.
        const auto row = rows.find (column.child);
        if (row == rows.end())
            continue;

        // Example: J7's dryWetKnob is centred on 0.3959 W and 0.5078 H. At 980 x 768, place puts
        // its 30 x 30 box at about (373, 375).
        Placement p { column.child, column.x, { row->second, column.centredY }, column.width, column.height };
        if (column.child == Child::frame)
            p.height = part (frameHeight);
        // Only the fraction is replaced and the column's centred flag stays. So R6/R9's
        // languageLabel moves from 0.1847 W to 0.1827 W and is still measured from its left edge.
        if (const auto x = otherX.find (column.child); x != otherX.end())
            p.x.fraction = x->second;
        layout.push_back (p);
    }
    return layout;
}

// Fills the settings that every tall panel shares: a 980 x 768 design size, a frame 0.7 W wide and
// centred vertically (cardAtTop stays false), and the setting image at fixed bounds. The layout is
// left empty for the caller to fill. settingImageFirst stays false, so creationOrder creates the
// image last, on top of everything.
SettingPanelConfig tallPanel (float boldHeight, float plainHeight, float cardHeight, std::vector<SeparatorLine> lines,
                              juce::Rectangle<int> imageBounds)
{
    SettingPanelConfig c;
    c.designSize = { 980, 768 };
    c.boldHeight = boldHeight;
    c.plainHeight = plainHeight;
    c.settingImageBounds = imageBounds;
    c.cardWidth = 0.7f;
    c.cardHeight = cardHeight;
    c.lines = std::move (lines);
    return c;
}

// These are the separator lines of J7 and J4. The first three are centred on their y; the last two
// are measured from their top edge and are not listed in y order.
std::vector<SeparatorLine> jLines()
{
    return { { 0.158f, true }, { 0.3f, true }, { 0.45f, true }, { 0.792f, false }, { 0.7305f, false } };
}

// Every x and width here is a fraction of W, but every height except the frame's is a fixed pixel
// count. Positions therefore still scale with H while the heights stay the same. The setting image
// is placed by this list, since kPanel sets no settingImageBounds.
std::vector<Placement> kLayout (bool withResendButton)
{
    std::vector<Placement> layout {
        { Child::frame,                centredOn (0.5f), at (0.0f),    part (0.7796f), part (0.9204f) },
        { Child::settingImage,         at (0.5459f), at (0.3977f),     part (0.3327f), pixels (177) },
        { Child::reampToggle,          at (0.5806f), at (0.3f),        part (0.0194f), pixels (19) },
        { Child::normalToggle,         at (0.5806f), at (0.1341f),     part (0.0194f), pixels (19) },
        { Child::dryOutToggle,         at (0.7275f), at (0.3023f),     part (0.0194f), pixels (19) },
        { Child::titleLabel,           centredOn (0.5f), at (0.0114f), part (0.1449f), pixels (23) },
        { Child::routingModeLabel,     at (0.5459f), at (0.0636f),     part (0.1204f), pixels (23) },
        { Child::normalLabel,          at (0.6071f), at (0.1295f),     part (0.1204f), pixels (23) },
        { Child::reampLabel,           at (0.6071f), at (0.2977f),     part (0.1204f), pixels (23) },
        { Child::dryOutLabel,          at (0.7541f), at (0.2977f),     part (0.1204f), pixels (23) },
        { Child::loopbackToggle,       at (0.5806f), at (0.2045f),     part (0.0194f), pixels (19) },
        { Child::loopbackLabel,        at (0.6071f), at (0.2023f),     part (0.1204f), pixels (23) },
        { Child::appVersionLabel,      at (0.148f),  at (0.7954f),     part (0.1704f), pixels (23) },
        { Child::firmwareVersionLabel, at (0.148f),  at (0.8591f),     part (0.1704f), pixels (23) },
        { Child::midiLabel,            at (0.1184f), at (0.0636f),     part (0.1204f), pixels (23) },
        { Child::midiInputLabel,       at (0.0857f), at (0.1386f),     part (0.1204f), pixels (23) },
        { Child::midiOutputLabel,      at (0.0857f), at (0.2136f),     part (0.1204f), pixels (23) },
        { Child::aboutLabel,           at (0.1184f), at (0.7318f),     part (0.1204f), pixels (23) },
        { Child::midiInputBox,         at (0.2163f), at (0.1386f),     part (0.25f),   pixels (25) },
        { Child::midiOutputBox,        at (0.2163f), at (0.2136f),     part (0.25f),   pixels (23) },
        { Child::dryWetKnob,           centredOn (0.8327f), centredOn (0.1591f), part (0.0306f), pixels (30) },
        { Child::dryWetLabel,          centredOn (0.8327f), at (0.2023f), part (0.1204f), pixels (23) },
        { Child::recordingValueLabel,  at (0.4724f), at (0.4455f),     part (0.0796f), pixels (23) },
        { Child::playbackValueLabel,   at (0.4724f), at (0.5136f),     part (0.0796f), pixels (23) },
        { Child::usbSettingsLabel,     at (0.1184f), at (0.3773f),     part (0.1204f), pixels (23) },
        { Child::recordingLevelLabel,  at (0.1184f), at (0.4432f),     part (0.1204f), pixels (23) },
        { Child::playbackLevelLabel,   at (0.1184f), at (0.5136f),     part (0.1204f), pixels (23) },
        { Child::recordingLevelSlider, at (0.2163f), at (0.45f),       part (0.25f),   pixels (18) },
        { Child::playbackLevelSlider,  at (0.2163f), at (0.5182f),     part (0.25f),   pixels (18) },
        { Child::languageLabel,        at (0.1184f), at (0.6182f),     part (0.1204f), pixels (23) },
        { Child::languageBox,          at (0.2163f), at (0.6682f),     part (0.25f),   pixels (23) },
        { Child::refreshButton,        at (0.2541f), at (0.2886f),     part (0.1265f), pixels (33) },
        { Child::cancelButton,         at (0.5878f), at (0.8364f),     part (0.1265f), pixels (33) },
        { Child::okButton,             at (0.7347f), at (0.8364f),     part (0.1265f), pixels (33) },
        { Child::cabSimToggle,         at (0.6847f), at (0.2045f),     part (0.0194f), pixels (19) },
        { Child::cabSimLabel,          at (0.7112f), at (0.2023f),     part (0.1204f), pixels (23) },
        { Child::stickyOffToggle,      at (0.3418f), at (0.8614f),     part (0.0194f), pixels (19) },
        { Child::stickyOnToggle,       at (0.3418f), at (0.8f),        part (0.0194f), pixels (19) },
        { Child::stickyModeLabel,      at (0.3133f), at (0.7318f),     part (0.2143f), pixels (23) },
        { Child::stickyOnLabel,        at (0.3684f), at (0.7954f),     part (0.1204f), pixels (23) },
        { Child::stickyOffLabel,       at (0.3684f), at (0.8591f),     part (0.1204f), pixels (23) },
    };
    // The resend button starts at -0.1204 W, which is about 118 px left of the panel's left edge
    // at W = 980. It is added only when asked for (K3), matching creationOrder, which omits it for
    // K1.
    if (withResendButton)
        layout.push_back ({ Child::resendButton, at (-0.1204f), at (0.0f), part (0.1204f), pixels (23) });
    return layout;
}

// Both K panels share everything except the resend button: the 980 x 440 design size, 18 and 14
// fonts, a frame from the top edge, and a vertical divider given in fixed pixels.
SettingPanelConfig kPanel (bool withResendButton)
{
    SettingPanelConfig c;
    c.designSize = { 980, 440 };
    c.boldHeight = 18.0f;
    c.plainHeight = 14.0f;
    c.hasResendButton = withResendButton;
    // Adds the seven cab sim and sticky children to creationOrder, and puts the setting image
    // right after the frame, below every other child.
    c.hasCabSimAndSticky = true;
    c.settingImageFirst = true;
    c.cardWidth = 0.78f;
    c.cardHeight = 0.9204f;
    // With cardAtTop set, cardBounds puts the frame's top at y 0. At 980 x 440 it spans about
    // (108, 0, 764, 405).
    c.cardAtTop = true;
    c.divider = juce::Rectangle<int> (522, 40, 1, 350);
    c.layout = kLayout (withResendButton);
    return c;
}
} // namespace

const SettingPanelConfig& configJ7()
{
    // The lambda runs once, on the first call, and the language makes that first initialisation
    // thread-safe. Later calls return the same object.
    static const auto config = []
    {
        auto c = tallPanel (20.0f, 14.0f, 0.8f, jLines(), { 454, 372, 326, 177 });
        // The rows give each child's y. The trailing 0.7995 is the frame's height as a fraction of
        // H, and the frame's 0.5 row is its centre.
        c.layout = tallLayout ({
            { Child::frame, 0.5f }, { Child::reampToggle, 0.5977f }, { Child::normalToggle, 0.5013f },
            { Child::dryOutToggle, 0.6719f }, { Child::titleLabel, 0.1146f }, { Child::routingModeLabel, 0.4544f },
            { Child::normalLabel, 0.4987f }, { Child::reampLabel, 0.5951f }, { Child::dryOutLabel, 0.6693f },
            { Child::loopbackToggle, 0.5326f }, { Child::loopbackLabel, 0.5299f }, { Child::appVersionLabel, 0.8281f },
            { Child::firmwareVersionLabel, 0.8633f }, { Child::midiLabel, 0.1628f }, { Child::midiInputLabel, 0.1914f },
            { Child::midiOutputLabel, 0.2344f }, { Child::aboutLabel, 0.7969f }, { Child::midiInputBox, 0.1914f },
            { Child::midiOutputBox, 0.2344f }, { Child::dryWetKnob, 0.5078f }, { Child::dryWetLabel, 0.5273f },
            { Child::recordingValueLabel, 0.3438f }, { Child::playbackValueLabel, 0.3893f },
            { Child::usbSettingsLabel, 0.3047f }, { Child::recordingLevelLabel, 0.3477f },
            { Child::playbackLevelLabel, 0.3958f }, { Child::recordingLevelSlider, 0.3477f },
            { Child::playbackLevelSlider, 0.3932f }, { Child::languageLabel, 0.7357f }, { Child::languageBox, 0.7435f },
            { Child::refreshButton, 0.207f }, { Child::cancelButton, 0.8372f }, { Child::okButton, 0.8372f } }, 0.7995f);
        return c;
    }();
    return config;
}

const SettingPanelConfig& configJ4()
{
    static const auto config = []
    {
        // J4 differs from J7 in its 16 plain font, a resend button, the translated dry/wet hint
        // and a few y fractions. For example, its title sits at 0.1159 H instead of 0.1146 H.
        auto c = tallPanel (20.0f, 16.0f, 0.8f, jLines(), { 454, 372, 326, 177 });
        c.hasResendButton = true;
        c.dryWetHintTranslated = true;
        // resendButton gets y 0 here. Its column x of -0.1306 W puts it about 128 px left of the
        // panel at W = 980.
        c.layout = tallLayout ({
            { Child::frame, 0.5f }, { Child::reampToggle, 0.5977f }, { Child::normalToggle, 0.5013f },
            { Child::dryOutToggle, 0.6719f }, { Child::titleLabel, 0.1159f }, { Child::routingModeLabel, 0.4544f },
            { Child::normalLabel, 0.4987f }, { Child::reampLabel, 0.5951f }, { Child::dryOutLabel, 0.6693f },
            { Child::loopbackToggle, 0.5326f }, { Child::loopbackLabel, 0.5299f }, { Child::appVersionLabel, 0.8281f },
            { Child::firmwareVersionLabel, 0.8633f }, { Child::resendButton, 0.0f }, { Child::midiLabel, 0.1628f },
            { Child::midiInputLabel, 0.1914f }, { Child::midiOutputLabel, 0.2344f }, { Child::aboutLabel, 0.7969f },
            { Child::midiInputBox, 0.1914f }, { Child::midiOutputBox, 0.2344f }, { Child::dryWetKnob, 0.5078f },
            { Child::dryWetLabel, 0.5273f }, { Child::recordingValueLabel, 0.3463f },
            { Child::playbackValueLabel, 0.3945f }, { Child::usbSettingsLabel, 0.3047f },
            { Child::recordingLevelLabel, 0.3477f }, { Child::playbackLevelLabel, 0.3958f },
            { Child::recordingLevelSlider, 0.3503f }, { Child::playbackLevelSlider, 0.3984f },
            { Child::languageLabel, 0.7357f }, { Child::languageBox, 0.7435f }, { Child::refreshButton, 0.207f },
            { Child::cancelButton, 0.8372f }, { Child::okButton, 0.8372f } }, 0.7995f);
        return c;
    }();
    return config;
}

const SettingPanelConfig& configR9()
{
    static const auto config = []
    {
        // R6/R9 has a taller frame (a 0.85 H card and a 0.8503 H frame placement) and its own
        // separator lines. Its image sits 13 px lower than J7/J4's, at y 385.
        auto c = tallPanel (20.0f, 16.0f, 0.85f,
                            { { 0.135f, true }, { 0.322f, true }, { 0.467f, true }, { 0.818f, false }, { 0.7501f, false } },
                            { 454, 385, 326, 177 });
        c.hasResendButton = true;
        // Of these five configs, only R6/R9 sets this flag. It puts listButton right after
        // refreshButton in creationOrder, with a row at 0.2578 H.
        c.hasListButton = true;
        c.layout = tallLayout ({
            { Child::frame, 0.5006f }, { Child::reampToggle, 0.6146f }, { Child::normalToggle, 0.5182f },
            { Child::dryOutToggle, 0.6888f }, { Child::titleLabel, 0.0885f }, { Child::routingModeLabel, 0.4713f },
            { Child::normalLabel, 0.5156f }, { Child::reampLabel, 0.612f }, { Child::dryOutLabel, 0.6862f },
            { Child::loopbackToggle, 0.5495f }, { Child::loopbackLabel, 0.5469f }, { Child::appVersionLabel, 0.8555f },
            { Child::firmwareVersionLabel, 0.8906f }, { Child::resendButton, 0.0f }, { Child::midiLabel, 0.1393f },
            { Child::midiInputLabel, 0.168f }, { Child::midiOutputLabel, 0.2109f }, { Child::aboutLabel, 0.8242f },
            { Child::midiInputBox, 0.168f }, { Child::midiOutputBox, 0.2109f }, { Child::dryWetKnob, 0.5247f },
            { Child::dryWetLabel, 0.5443f }, { Child::recordingValueLabel, 0.3685f },
            { Child::playbackValueLabel, 0.4154f }, { Child::usbSettingsLabel, 0.3268f },
            { Child::recordingLevelLabel, 0.3698f }, { Child::playbackLevelLabel, 0.418f },
            { Child::recordingLevelSlider, 0.3724f }, { Child::playbackLevelSlider, 0.4193f },
            { Child::languageLabel, 0.7552f }, { Child::languageBox, 0.7734f }, { Child::refreshButton, 0.1836f },
            { Child::listButton, 0.2578f }, { Child::cancelButton, 0.8646f }, { Child::okButton, 0.8633f } },
            0.8503f, { { Child::languageLabel, 0.1827f } });
        return c;
    }();
    return config;
}

const SettingPanelConfig& configK1()
{
    // Each kPanel call builds its own copy, so K1 and K3 hold independent configs.
    static const auto config = kPanel (false);
    return config;
}

const SettingPanelConfig& configK3()
{
    static const auto config = kPanel (true);
    return config;
}

// A pixels value of 0 or more overrides the fraction. x and width come from w, while y and height
// come from h. A centred coordinate subtracts half the size using integer division, so a 31 px
// wide child centred on 100 starts at 85.
juce::Rectangle<int> place (const Placement& p, int w, int h) noexcept
{
    const int width = p.width.pixels >= 0 ? p.width.pixels : r (w, p.width.fraction);
    const int height = p.height.pixels >= 0 ? p.height.pixels : r (h, p.height.fraction);
    const int x = r (w, p.x.fraction) - (p.x.centred ? width / 2 : 0);
    const int y = r (h, p.y.fraction) - (p.y.centred ? height / 2 : 0);
    return { x, y, width, height };
}

// The flags only ever add children. J7 gets 34 entries, J4 35, R6/R9 36, K1 41 and K3 42. The
// frame always comes first and so lies beneath every other child.
std::vector<Child> creationOrder (const SettingPanelConfig& config)
{
    std::vector<Child> order { Child::frame };
    if (config.settingImageFirst)
        order.push_back (Child::settingImage);

    for (auto child : { Child::reampToggle, Child::normalToggle, Child::dryOutToggle, Child::titleLabel,
                        Child::routingModeLabel, Child::normalLabel, Child::reampLabel, Child::dryOutLabel,
                        Child::loopbackToggle, Child::loopbackLabel, Child::appVersionLabel, Child::firmwareVersionLabel })
        order.push_back (child);
    if (config.hasResendButton)
        order.push_back (Child::resendButton);
    for (auto child : { Child::midiLabel, Child::midiInputLabel, Child::midiOutputLabel, Child::aboutLabel,
                        Child::midiInputBox, Child::midiOutputBox, Child::dryWetKnob, Child::dryWetLabel,
                        Child::recordingValueLabel, Child::playbackValueLabel, Child::usbSettingsLabel,
                        Child::recordingLevelLabel, Child::playbackLevelLabel, Child::recordingLevelSlider,
                        Child::playbackLevelSlider, Child::languageLabel, Child::languageBox, Child::refreshButton })
        order.push_back (child);
    if (config.hasListButton)
        order.push_back (Child::listButton);
    order.push_back (Child::cancelButton);
    order.push_back (Child::okButton);

    // kPanel is the only shown config that sets this flag, so only the K panels create these seven
    // children, all after the OK button.
    if (config.hasCabSimAndSticky)
        for (auto child : { Child::cabSimToggle, Child::cabSimLabel, Child::stickyOffToggle, Child::stickyOnToggle,
                            Child::stickyModeLabel, Child::stickyOnLabel, Child::stickyOffLabel })
            order.push_back (child);

    // On tall panels the setting image is created last, which stacks it above every other child.
    if (! config.settingImageFirst)
        order.push_back (Child::settingImage);
    return order;
}

// Sizes are rounded to whole pixels before the float conversion, so the frame's edges land on
// integer coordinates. Example: J7 at 980 x 768 gives about 686 x 614 centred at (147, 77).
juce::Rectangle<float> cardBounds (const SettingPanelConfig& config, int w, int h) noexcept
{
    const int width = r (w, config.cardWidth);
    const int height = r (h, config.cardHeight);
    const int x = r (w, 0.5f) - width / 2;
    const int y = config.cardAtTop ? r (h, 0.0f) : r (h, 0.5f) - height / 2;
    return juce::Rectangle<int> (x, y, width, height).toFloat();
}

// Example: J7's first line at 980 x 768 is about 630 x 1, so x is 490 - 315 = 175. Centring on
// 0.158 H subtracts 1 / 2 = 0, leaving y at about 121.
juce::Rectangle<int> lineBounds (const SeparatorLine& line, int w, int h) noexcept
{
    const int width = r (w, 0.6429f);
    const int height = r (h, 0.0013f);
    const int y = r (h, line.y) - (line.centred ? height / 2 : 0);
    return { r (w, 0.5f) - width / 2, y, width, height };
}
} // namespace dravon::settings
