#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/presets/PresetPanelLayout.h"

class ZavProtocolCommon;

// What a model line brings to the preset panels: the J line (J7, J4, R6/R9) works on seven
// presets, each with its user IR; the K line (K1, K3, K5) on seven groups of three presets. The
// protocol object is looked up at every action, so K5 speaks the framing its amplifier speaks
// at that moment. Message thread only.
class PresetLine
{
public:
    virtual ~PresetLine() = default;

    // The size a panel of this line sets in its constructor (the editor then gives its own).
    virtual juce::Point<int> getDesignSize() const = 0;

    virtual const presetpanels::ExportLayout& getExportLayout() const = 0;
    virtual const presetpanels::ImportLayout& getImportLayout() const = 0;
    virtual const presetpanels::ResetLayout& getResetLayout() const = 0;

    // Writes the marked rows (ascending) into `folder` (ending in "/"): one file per row, or the
    // all-presets file when `all`. Opens the export progress panel first; files after the first
    // are written by the protocol object after the panel has closed.
    virtual void exportRows (const juce::String& folder, const juce::Array<int>& rows, bool all) const = 0;

    // Loads a one-preset (J) or one-group (K) file into `row`; a bad file is refused with a
    // message before anything is sent.
    virtual juce::Result importFile (int row, const juce::File& file) const = 0;

    // The protocol object that carries the reset-all request now.
    virtual ZavProtocolCommon& resetProtocol() const = 0;
};

namespace presetpanels
{
const PresetLine& lineJ7();
const PresetLine& lineJ4();
const PresetLine& lineR9();   // R6 and R9: file names follow the device id
const PresetLine& lineK1();
const PresetLine& lineK3();
const PresetLine& lineK5();
} // namespace presetpanels
