#pragma once

#include "controls/ZavKnob.h"
#include "editors/SidePanels.h"
#include "model/store/DeviceStateStore.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"
#include "tools/devicesim/SimFlood.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// An editor, connected to a simulated amp, used while the amp floods it with messages from its
// own thread. The fixture knows the editor only through EditorHandles, so one set of checks
// serves the signal-chain editors (R6/R9, J7/J4) and the K line alike.
namespace dravon::test
{
struct EditorHandles
{
    juce::Component* editor = nullptr;
    DeviceStateStore* store = nullptr;
    juce::Array<ZavKnob*> rowKnobs;                      // the selected module's knob row
    std::map<int, juce::Component*> moduleIcons;         // by module number
    juce::Button* save = nullptr;
    std::vector<juce::Button*> panelButtons;             // opened during the browsing flood
    juce::Button* editingPanelButton = nullptr;          // left open while the editor edits
    std::function<bool()> anyPanelOpen;
    std::function<void()> closePanels;
};

class FloodFixture : public ::testing::Test
{
protected:
    // Connects the editor of `model`; the test then fills `handles` from the editor.
    void connect (sim::ModelCode model);
    void TearDown() override;

    // Floods for `milliseconds` with the full mix (program changes, re-read notices) while the
    // editor only opens panels, switches modules and repaints.
    void browseUnderFlood (int milliseconds);

    // Floods with the mix that leaves the edited bytes alone while the editor turns the knobs
    // of its selected module, switches modules on and off and saves, with a panel open.
    void editUnderFlood (int milliseconds);

    // After the flood: the editor holds and shows what the amp sent last, and the amp holds
    // what the editor sent last.
    void expectEditorAndAmpAgree();

    sim::SimulatedAmp& amp() { return connection->amp(); }
    juce::Component& editorComponent() { return *handles.editor; }
    void press (juce::Component& icon, bool rightButton = false);
    void click (juce::Button& button);

    std::unique_ptr<ConnectedEditor> connection;
    EditorHandles handles;
    std::map<int, int> lastEdits;       // controller -> value the editor sent last
    int savesClicked = 0;
    int floodMessages = 0;

private:
    void runFlood (sim::FloodMix mix, int milliseconds, const std::function<void (int step)>& action);
    void turnKnobs (int step);
};

// Each model's editor pieces for the fixture.
EditorHandles handlesOf (juce::Component* mainComponent);

// Milliseconds of each flood phase: DRAVON_FLOOD_MS when set, else `fallback`.
int floodMilliseconds (int fallback);
} // namespace dravon::test
