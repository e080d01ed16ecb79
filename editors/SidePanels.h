#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// The kinds of side panel a main editor can open. Every editor keeps one slot per kind, indexed
// by this enum, in the order closePanel empties them; a model without a kind leaves its slot
// empty. The version-error panel is the last slot (ZavMainEditorBase keeps it there).
enum SidePanelKind : int
{
    tunerPanel,
    drumLoopPanel,
    bluetoothPanel,
    speakerPanel,
    settingPanel,
    presetExportPanel,
    presetImportPanel,   // for a one-preset (or one-group) file
    allPresetResetPanel,
    eqParameterPanel,
    versionErrorPanel,
    SidePanelKindCount
};

namespace SidePanels
{
// Builds the panel of a kind for the connected model (`presetFile`: the file of the preset
// import panel). Null while the panel of that kind does not exist for that model: its button
// then keeps its place and opens nothing.
std::unique_ptr<juce::Component> make (SidePanelKind kind, int deviceId, const juce::File& presetFile);

// Tests replace the panels by their own for a scope (an empty function restores the real ones).
using Factory = std::function<std::unique_ptr<juce::Component> (SidePanelKind, int deviceId, const juce::File&)>;

class ScopedFactory
{
public:
    explicit ScopedFactory (Factory factory);
    ~ScopedFactory();

private:
    Factory previous;
    JUCE_DECLARE_NON_COPYABLE (ScopedFactory)
};
} // namespace SidePanels
