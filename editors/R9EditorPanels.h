#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// The side panels of the R6/R9 editor, one slot per kind, in the order closePanel empties them.
// The version-error panel is the last slot (ZavMainEditorBase keeps it there).
enum R9PanelKind : int
{
    tunerPanel,
    drumLoopPanel,
    bluetoothPanel,
    speakerPanel,
    settingPanel,
    presetExportPanel,
    presetImportPanel,   // for a one-preset file
    allPresetResetPanel,
    eqParameterPanel,
    versionErrorPanel,
    R9PanelKindCount
};

namespace R9SidePanels
{
// Builds the panel of a kind for the connected model (`presetFile`: the file of the preset
// import panel). Null while the panel of that kind is not part of the program: its button then
// keeps its place and opens nothing.
std::unique_ptr<juce::Component> make (R9PanelKind kind, int deviceId, const juce::File& presetFile);

// Tests replace the panels by their own for a scope (an empty function restores the real ones).
using Factory = std::function<std::unique_ptr<juce::Component> (R9PanelKind, int deviceId, const juce::File&)>;

class ScopedFactory
{
public:
    explicit ScopedFactory (Factory factory);
    ~ScopedFactory();

private:
    Factory previous;
    JUCE_DECLARE_NON_COPYABLE (ScopedFactory)
};
} // namespace R9SidePanels
