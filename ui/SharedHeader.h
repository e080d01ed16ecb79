#pragma once

// Values every screen shares: the model port names, the four shared fonts and the preset-list
// label colours. Everything here has internal linkage on purpose: each source file gets its own
// working copies of the fonts and may change their height without affecting any other file.

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/EmbeddedFonts.h"

namespace
{
// Text colour of a chosen preset row and of the highlighted drum/loop menu item.
[[maybe_unused]] const juce::Colour Zav_Label_Choose_Colour { 0xFFAAFFBC };
// Text colour of an unselected preset row, and item/header text of the drum/loop menus.
[[maybe_unused]] const juce::Colour Zav_Label_Normal_Preset_User_Colour { 0xFFFFFFFF };

// Built by name, so no typeface is loaded before the application runs; the default look-and-feel
// resolves the names to the embedded faces (dravon::EmbeddedFonts::typefaceFor).
[[maybe_unused]] juce::Font fontPlain   = dravon::EmbeddedFonts::makeFont (dravon::EmbeddedFonts::latinFamily, false);
[[maybe_unused]] juce::Font fontBold    = dravon::EmbeddedFonts::makeFont (dravon::EmbeddedFonts::latinFamily, true);
[[maybe_unused]] juce::Font fontPlainSY = dravon::EmbeddedFonts::makeFont (dravon::EmbeddedFonts::cjkFamily, false);
[[maybe_unused]] juce::Font fontBoldSY  = dravon::EmbeddedFonts::makeFont (dravon::EmbeddedFonts::cjkFamily, true);

// USB MIDI port names of the models; index + 1 is the device id (R6 1 ... K5 7). Recognition
// tests them in this order.
[[maybe_unused]] const juce::String ZavDevcieNameList[7] {
    "ZAV QPX-R6", "ZAV QTA-R9", "ZAV QTA-J4", "ZAV QTA-J7", "ZAV QTA-K1", "ZAV QTA-K3", "ZAV QTA-K5"
};
[[maybe_unused]] constexpr int ZavDevcieNameCount = 7;
} // namespace
