/*
 * Drives a connected editor while the simulated amp floods it with messages. handlesOf gathers the
 * editor's store, knobs, module icons, panel buttons and save button. FloodFixture uses them
 * inside runFlood to press icons, click buttons and turn knobs, first while browsing and then
 * while editing with a panel open. connect has to succeed first, and the editing phase records
 * each controller's last value in lastEdits and counts saves in savesClicked.
 * expectEditorAndAmpAgree then checks the store, the messages the editor sent and the shown knobs
 * against the amp's state.
 */
#include "FloodTestSupport.h"

#include "editors/signalchain/SignalChainEditor.h"
#include "editors/k/KLineEditor.h"
#include "model/catalogue/ModuleType.h"
#include "model/store/KLineStore.h"
#include "model/store/LocalCacheStore.h"
#include "protocol/ZavProtocolSupport.h"
#include "tools/devicesim/ControllerMap.h"

#include <cstdlib>

namespace dravon::test
{
namespace
{
// Controllers the flood turns in the current preset (Delay and Reverb parameters): the editor
// leaves them alone while it edits.
bool isFloodedPresetController (int cc)
{
    // turnKnobs skips these, and the final check reads them back from the screen.
    return cc >= 53 && cc <= 64;
}

int controllerOf (const juce::Component& c)
{
    const auto id = c.getComponentID();
    // A knob's component ID holds its controller number; an empty or non-numeric ID gives -1.
    return id.isNotEmpty() && id.containsOnly ("0123456789") ? id.getIntValue() : -1;
}

// A preset write F0 43 58 70 0B 01 ..., or the same in the second framing.
bool isPresetWrite (const Bytes& m)
{
    // Each framing needs at least one byte beyond its 6- or 7-byte prefix.
    const bool first = m.size() > 6 && m[0] == 0xF0 && m[1] == 0x43 && m[2] == 0x58 && m[3] == 0x70 && m[4] == 0x0B && m[5] == 0x01;
    const bool second = m.size() > 7 && m[0] == 0xF0 && m[1] == 0x00 && m[2] == 0x21 && m[3] == 0x7A && m[4] == 0x70
                        && m[5] == 0x0B && m[6] == 0x01;
    return first || second;
}

void addIcon (EditorHandles& h, int module, juce::Component* icon)
{
    // Hidden icons are left out, so no phase presses one.
    if (icon != nullptr && icon->isVisible())
        h.moduleIcons[module] = icon;
}

void addButton (std::vector<juce::Button*>& buttons, juce::Button* b)
{
    if (b != nullptr && b->isVisible())
        buttons.push_back (b);
}
} // namespace

int floodMilliseconds (int fallback)
{
    // Unset, zero, negative or non-numeric values keep the fallback, as atoi gives 0 for text.
    if (const char* text = std::getenv ("DRAVON_FLOOD_MS"))
        if (const int ms = std::atoi (text); ms > 0)
            return ms;
    return fallback;
}

EditorHandles handlesOf (juce::Component* main)
{
    EditorHandles h;
    // Any other main component leaves the handles empty, and connect then fails on them.
    if (auto* e = dynamic_cast<SignalChainEditor*> (main))
    {
        h.editor = e;
        h.store = e->getAccess().store();
        for (auto& k : e->paramKnobs)
            h.rowKnobs.add (k.get());
        addIcon (h, Comp, e->compIcon.get());
        addIcon (h, EFX, e->efxIcon.get());
        addIcon (h, AMP, e->ampIcon.get());
        addIcon (h, EQ, e->eqIcon.get());
        addIcon (h, NoiseGate, e->gateIcon.get());
        addIcon (h, Mod, e->modIcon.get());
        addIcon (h, Delay, e->delayIcon.get());
        addIcon (h, Reverb, e->reverbIcon.get());
        h.save = e->saveButton.get();
        addButton (h.panelButtons, e->tunerButton.get());
        addButton (h.panelButtons, e->drumLoopButton.get());
        addButton (h.panelButtons, e->bluetoothButton.get());
        addButton (h.panelButtons, e->settingsButton.get());
        h.editingPanelButton = e->drumLoopButton.get();
        h.anyPanelOpen = [e] { return e->isAnyPanelOpen(); };
        h.closePanels = [e] { e->closePanel(); };
    }
    else if (auto* k = dynamic_cast<KLineEditor*> (main))
    {
        h.editor = k;
        h.store = k->getTraits().store();
        h.rowKnobs = k->knobList;
        // K-line icons are taken from firstModule up, without IR.
        for (int module = firstModule; module < (int) k->moduleIcons.size(); ++module)
            if (module != IR)
                addIcon (h, module, k->moduleIcons[(size_t) module].get());
        h.save = k->saveButton.get();
        addButton (h.panelButtons, k->tunerButton.get());
        addButton (h.panelButtons, k->drumLoopButton.get());
        addButton (h.panelButtons, k->bluetoothButton.get());
        addButton (h.panelButtons, k->settingButton.get());
        h.editingPanelButton = k->drumLoopButton.get();
        h.anyPanelOpen = [k] { return k->isAnyPanelOpen(); };
        h.closePanels = [k] { k->closePanel(); };
    }
    return h;
}

//==============================================================================
void FloodFixture::connect (sim::ModelCode model)
{
    connection = std::make_unique<ConnectedEditor> (model);
    // These ASSERTs return only from connect; the test checks HasFatalFailure before going on.
    ASSERT_TRUE (connection->waitForConnection());
    handles = handlesOf (connection->window().getMainComponent());
    ASSERT_NE (handles.editor, nullptr);
    ASSERT_NE (handles.store, nullptr);
    ASSERT_TRUE (handles.moduleIcons.count (AMP) && handles.moduleIcons.count (Delay));
    ASSERT_NE (handles.save, nullptr);
    ASSERT_NE (handles.editingPanelButton, nullptr);
}

void FloodFixture::TearDown()
{
    if (handles.closePanels)
        handles.closePanels();
    connection.reset();
}

void FloodFixture::press (juce::Component& icon, bool rightButton)
{
    auto& e = editorComponent();
    // The icon's centre, in its parent's coordinates, is delivered to the editor's own mouseDown
    // and mouseUp as a left or right click.
    const auto at = icon.getBounds().getCentre().toFloat();
    const juce::ModifierKeys mods (rightButton ? juce::ModifierKeys::rightButtonModifier : juce::ModifierKeys::leftButtonModifier);
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), at, mods, 0.0f, 0.0f, 0.0f, 0.0f,
                                  0.0f, &e, &e, now, at, now, 1, false);
    e.mouseDown (event);
    e.mouseUp (event);
}

void FloodFixture::click (juce::Button& button)
{
    button.triggerClick();
    // triggerClick posts the click asynchronously, so messages are pumped for it to run.
    pumpMessages (2);
}

void FloodFixture::runFlood (sim::FloodMix mix, int milliseconds, const std::function<void (int)>& action)
{
    // The amp waits while the editor is far behind (a sanitised build runs several times
    // slower), so the backlog stays bounded and the editor can catch up at the end.
    auto holdBack = [] {
        auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
        // The amp waits while more than 500 deferred protocol steps or 64 queued MIDI messages are
        // pending.
        return protocol::pendingDeferredSteps() > 500 || (link != nullptr && link->getNumQueuedMessages() > 64);
    };

    sim::SimFlood flood (amp(), std::move (mix), holdBack);
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    // Steps run until the deadline, each followed by a message pump, so their number depends on
    // the build's speed.
    for (int step = 0; juce::Time::getMillisecondCounter() < end; ++step)
    {
        action (step);
        pumpMessages (5);
    }
    flood.stop();
    floodMessages += flood.messagesSent();
    // At least two flood rounds must go out, and the connection must then settle before the next
    // phase.
    EXPECT_GT (flood.roundsSent(), 1);
    ASSERT_TRUE (connection->settle (60000));
}

void FloodFixture::browseUnderFlood (int milliseconds)
{
    const auto icons = handles.moduleIcons;
    runFlood (sim::FloodMix::forModel (amp().model()), milliseconds, [&] (int step)
    {
        const auto& buttons = handles.panelButtons;
        // Every third step clicks the next panel button. With four buttons, steps 0, 3, 6 and 9
        // click buttons 0 to 3, and step 12 clicks button 0 again.
        if (! buttons.empty() && step % 3 == 0)
            click (*buttons[(size_t) (step / 3) % buttons.size()]);   // opens, and a round later closes

        auto icon = icons.begin();
        std::advance (icon, step % (int) icons.size());
        press (*icon->second);

        // A snapshot every fourth step makes the editor paint under the flood.
        if (step % 4 == 0)
            editorComponent().createComponentSnapshot (editorComponent().getLocalBounds());
    });
    handles.closePanels();
    pumpMessages (5);
}

void FloodFixture::turnKnobs (int step)
{
    const auto model = amp().model();
    const auto state = amp().stateSnapshot();
    for (int i = 0; i < handles.rowKnobs.size(); ++i)
    {
        auto* knob = handles.rowKnobs[i];
        const int cc = controllerOf (*knob);
        // Only visible knobs are turned, and only those whose controller is outside the flooded
        // range and held in the amp's preset for this model.
        if (! knob->isVisible() || cc < 0 || isFloodedPresetController (cc)
            || ! sim::presetValueOfController (state, model, cc).has_value())
            continue;
        // Values stay in 0 to 100: step 3 and knob 2 give (21 + 26) % 101 = 47. The value read
        // back from the knob is recorded, and a later step overwrites it.
        knob->setValue ((float) ((step * 7 + i * 13) % 101), true);
        lastEdits[cc] = (int) knob->getValue();
    }
}

void FloodFixture::editUnderFlood (int milliseconds)
{
    // The AMP module is shown and the drum loop panel opened, and the panel must be open before
    // the flood starts.
    press (*handles.moduleIcons.at (AMP));
    click (*handles.editingPanelButton);
    ASSERT_TRUE (handles.anyPanelOpen());

    runFlood (sim::FloodMix::whileEditing (amp().model()), milliseconds, [&] (int step)
    {
        turnKnobs (step);
        // Every fifth step right-clicks the Comp icon, or EFX when the condition on Comp fails.
        if (step % 5 == 2)
            press (*handles.moduleIcons.at (Comp > 0 && handles.moduleIcons.count (Comp) ? Comp : EFX), true);
        // Every ninth step saves; the count is later matched against the preset writes the editor
        // sent.
        if (step % 9 == 1)
        {
            click (*handles.save);
            ++savesClicked;
        }
    });
    EXPECT_FALSE (lastEdits.empty());
}

void FloodFixture::expectEditorAndAmpAgree()
{
    ASSERT_TRUE (connection->settle (60000));
    const auto model = amp().model();
    const auto state = amp().stateSnapshot();
    auto& store = *handles.store;

    // The current preset, byte for byte as the amp holds it (byte 127 never travels).
    const auto preset = store.copyCurrentPreset();
    // MIDI data bytes carry 7 bits, so the store's byte is masked before comparing.
    for (int i = 0; i < 127; ++i)
        EXPECT_EQ (preset[i] & 0x7F, state.current[(size_t) i]) << "current preset byte " << i;

    // Blocks the flood wrote: drum, loop, the aux EQ gains.
    const auto drum = store.copyBlock (DeviceStateStore::Block::drum);
    // Sizes are asserted first so the byte loops stay within both sides.
    ASSERT_EQ (drum.getSize(), state.drum.size());
    for (size_t i = 0; i < state.drum.size(); ++i)
        EXPECT_EQ (static_cast<const juce::uint8*> (drum.getData())[i], state.drum[i]) << "drum byte " << i;
    const auto loop = store.copyBlock (DeviceStateStore::Block::loop);
    ASSERT_EQ (loop.getSize(), state.loop.size());
    for (size_t i = 0; i < state.loop.size(); ++i)
        EXPECT_EQ (static_cast<const juce::uint8*> (loop.getData())[i], state.loop[i]) << "loop byte " << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (store.getBlockByte (DeviceStateStore::Block::auxEQ, i), state.auxEQ[(size_t) i]) << "aux EQ byte " << i;

    // Nothing the editor sent was lost: the amp took the last value of every control it turned,
    // and every save.
    const auto received = connection->sentByEditor();
    for (const auto& [cc, value] : lastEdits)
    {
        EXPECT_EQ (sim::presetValueOfController (state, model, cc), std::optional<std::uint8_t> ((std::uint8_t) value)) << "controller " << cc;
        // Searching from the end finds the last 3-byte control change for this controller on any
        // channel.
        auto last = std::find_if (received.rbegin(), received.rend(), [cc = cc] (const Bytes& m) {
            return m.size() == 3 && (m[0] & 0xF0) == 0xB0 && m[1] == cc;
        });
        ASSERT_NE (last, received.rend()) << "controller " << cc;
        EXPECT_EQ ((*last)[2], value) << "controller " << cc;
    }
    // Each save click must have sent exactly one preset write, in either framing.
    EXPECT_EQ ((int) std::count_if (received.begin(), received.end(), isPresetWrite), savesClicked);

    // The screen shows the flooded module's last values.
    press (*handles.moduleIcons.at (Delay));
    pumpMessages (5);
    int shown = 0;
    for (auto* knob : handles.rowKnobs)
    {
        const int cc = controllerOf (*knob);
        if (! knob->isVisible() || ! isFloodedPresetController (cc))
            continue;
        ++shown;
        EXPECT_EQ ((int) knob->getValue(), (int) *sim::presetValueOfController (state, model, cc)) << "knob of controller " << cc;
    }
    EXPECT_GT (shown, 0);
}
} // namespace dravon::test
