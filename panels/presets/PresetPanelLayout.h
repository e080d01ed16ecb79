#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// Where the children of the preset panels go. Every value follows the panel's current size: a
// fraction of the width or height, rounded in single precision (halves to even), or a fixed
// number of pixels. A child placed by its centre starts half its extent (rounded down) before it.
namespace presetpanels
{
struct Axis
{
    float at = 0.0f;        // fraction of the size: the edge, or the centre when `centred`
    bool centred = true;
    float extent = 0.0f;    // fraction of the size, unless `pixels` is set
    int pixels = 0;         // fixed extent in pixels (0: use `extent`)

    juce::Range<int> placeIn (int size) const noexcept;
};

struct Placement
{
    Axis x, y;
    juce::Rectangle<int> in (int width, int height) const noexcept;
};

inline constexpr int rowCount = 7;

struct ExportLayout
{
    Placement box, itemBg, selectAllToggle, selectAllLabel, exportButton;
    Placement row;                           // the row's y.at is replaced by rowCentres[k]
    std::array<float, rowCount> rowCentres;
};

struct ImportLayout
{
    Placement body, title, row, importButton, cancelButton;
    std::array<float, rowCount> rowCentres;
};

struct ResetLayout
{
    Placement box, body, message, cancelButton, okButton;
};

// Rows of a panel: the row placement moved to centre k.
juce::Rectangle<int> rowBounds (const Placement& row, float centre, int width, int height) noexcept;

// The layouts of each line and kind.
const ExportLayout& exportLayoutJ();
const ExportLayout& exportLayoutK();
const ImportLayout& importLayoutJ7();
const ImportLayout& importLayoutJ4R9();
const ImportLayout& importLayoutK();
const ResetLayout& resetLayoutJ();
const ResetLayout& resetLayoutR9();
const ResetLayout& resetLayoutK();
} // namespace presetpanels
