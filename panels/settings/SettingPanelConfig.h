#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <vector>

/*  What tells the system settings panels of the models apart on screen: which children a panel
    has and in which order they are stacked, the fonts, the design size, the frame and lines it
    paints, and where every child sits. Every position and size is a fraction of the panel's
    current width W or height H (the product formed in single precision, rounded half to even),
    or a fixed number of pixels; a centred coordinate is the rounded centre minus half the size.
*/
namespace dravon::settings
{
// Every child a settings panel can have.
enum class Child
{
    frame, settingImage,
    reampToggle, normalToggle, dryOutToggle,
    titleLabel, routingModeLabel, normalLabel, reampLabel, dryOutLabel,
    loopbackToggle, loopbackLabel,
    appVersionLabel, firmwareVersionLabel, resendButton,
    midiLabel, midiInputLabel, midiOutputLabel, aboutLabel, midiInputBox, midiOutputBox,
    dryWetKnob, dryWetLabel, recordingValueLabel, playbackValueLabel,
    usbSettingsLabel, recordingLevelLabel, playbackLevelLabel, recordingLevelSlider, playbackLevelSlider,
    languageLabel, languageBox, refreshButton, listButton, cancelButton, okButton,
    cabSimToggle, cabSimLabel, stickyOffToggle, stickyOnToggle, stickyModeLabel, stickyOnLabel, stickyOffLabel
};

// One coordinate: a fraction of W or H, of the child's top-left or (centred) its centre.
struct Pos
{
    float fraction = 0.0f;
    bool centred = false;
};

// One size: a fraction of W or H, or fixed pixels when pixels >= 0.
struct Extent
{
    float fraction = 0.0f;
    int pixels = -1;
};

constexpr Pos at (float f) noexcept { return { f, false }; }
constexpr Pos centredOn (float f) noexcept { return { f, true }; }
constexpr Extent part (float f) noexcept { return { f, -1 }; }
constexpr Extent pixels (int p) noexcept { return { 0.0f, p }; }

struct Placement
{
    Child child;
    Pos x, y;
    Extent width, height;
};

// A light separator line across the frame: width 0.6429 W, height 0.0013 H, centred on 0.5 W;
// its y is the top edge, or (centred) its centre.
struct SeparatorLine
{
    float y = 0.0f;
    bool centred = true;
};

struct SettingPanelConfig
{
    juce::Point<int> designSize;
    float boldHeight = 20.0f, plainHeight = 14.0f;

    // Optional children.
    bool hasResendButton = false;   // an invisible button left of the panel that sends the block again
    bool hasListButton = false;     // opens the MIDI controller list (R6/R9)
    bool hasCabSimAndSticky = false; // K line
    // J4: the dry/wet hint in the interface language, shown when the pointer enters the knob too
    // (elsewhere it is the English text, shown only while the knob changes).
    bool dryWetHintTranslated = false;

    // K line: the routing picture is stacked right above the frame and placed by the layout;
    // elsewhere it is the topmost child at fixed bounds.
    bool settingImageFirst = false;
    std::optional<juce::Rectangle<int>> settingImageBounds;

    // The painted frame: centred on 0.5 W, width cardWidth W; either centred on 0.5 H with height
    // cardHeight H, or (cardAtTop) from y 0.
    float cardWidth = 0.7f, cardHeight = 0.8f;
    bool cardAtTop = false;
    std::vector<SeparatorLine> lines;
    std::optional<juce::Rectangle<int>> divider; // a vertical line in fixed pixels

    std::vector<Placement> layout;
};

const SettingPanelConfig& configJ7();
const SettingPanelConfig& configJ4();
const SettingPanelConfig& configR9(); // R6 and R9
const SettingPanelConfig& configK1();
const SettingPanelConfig& configK3(); // K3 and K5

// The bounds of one placement in a panel of width w and height h.
juce::Rectangle<int> place (const Placement& placement, int w, int h) noexcept;

// The children in the order they are created and stacked (lowest first).
std::vector<Child> creationOrder (const SettingPanelConfig& config);

// The painted frame and separator lines at w x h.
juce::Rectangle<float> cardBounds (const SettingPanelConfig& config, int w, int h) noexcept;
juce::Rectangle<int> lineBounds (const SeparatorLine& line, int w, int h) noexcept;
} // namespace dravon::settings
