#pragma once

#include "editors/k/KLineEditor.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/KLineStore.h"
#include "tests/editors/ConnectedEditorFixture.h"
#include "tools/devicesim/AmpState.h"

namespace dravon::test
{
// A K editor as the main window built it, connected to a simulated K amp through the real link
// and protocol. The model comes from the test parameter or from model().
class KEditorFixture : public ConnectedEditorFixture<KLineEditor, KLineStore>
{
protected:
    sim::ModelCode model() const override { return sim::ModelCode::K1; }
    KLineStore* storeOf (KLineEditor& shown) const override { return shown.getTraits().store(); }

    void setCurrentPresetNumber (int n)
    {
        store->setBlockByte (DeviceStateStore::Block::deviceState, 0, (juce::uint8) n);
        editor->updatePresetState();
    }

    // The number of the catalogue's type of `module` named `name`, -1 when there is none.
    int typeNumber (int module, const juce::String& name) const
    {
        auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
        if (module == AMP)
        {
            if (auto* config = catalogue->getPresetConfig())
                for (const auto& [number, amp] : config->ampConfigs)
                    if (amp != nullptr && amp->name == name)
                        return number;
            return -1;
        }
        return catalogue->getTypeName ((_imodule_t) module).indexOf (name) + 1;
    }

    // Shows the current preset with `module` switched on at `type`, then presses the module's
    // chain icon, so that the knob row shows it.
    void showType (int module, int type)
    {
        auto preset = store->copyCurrentPreset();
        preset[module] = (juce::uint8) type;
        showPreset (preset);
        const auto at = editor->moduleIcons[(size_t) module]->getBounds().getCentre().toFloat();
        editor->mouseDown (mouseAt (at, at, left()));
        editor->mouseUp (mouseAt (at, at, left()));
        ASSERT_EQ (editor->getCurrentType(), type);
    }

    // Drags the chain icon of `module` sideways by `dx` pixels and lets it go.
    void dragIcon (int module, float dx)
    {
        const auto down = editor->moduleIcons[(size_t) module]->getBounds().getCentre().toFloat();
        editor->mouseDown (mouseAt (down, down, left()));
        editor->mouseDrag (mouseAt (down.translated (1, 0), down, left()));
        editor->mouseDrag (mouseAt (down.translated (dx, 0), down, left()));
        editor->mouseUp (mouseAt (down.translated (dx, 0), down, left()));
    }

    // Clicks a button as the user does: a toggle flips (a radio toggle turns the others of its
    // group off), then the editor hears of it.
    void click (juce::Button& b, KLineEditor* target = nullptr)
    {
        if (b.getClickingTogglesState())
            b.setToggleState (! b.getToggleState(), juce::dontSendNotification);
        (target != nullptr ? target : editor)->buttonClicked (&b);
    }
};

inline bool samePreset (const PresetRecord& a, const PresetRecord& b)
{
    return std::equal (std::begin (a.bytes), std::end (a.bytes), std::begin (b.bytes));
}

inline std::vector<Bytes> programChanges (const std::vector<Bytes>& all)
{
    std::vector<Bytes> out;
    for (const auto& m : all)
        if (m.size() == 2 && m[0] == 0xC0)
            out.push_back (m);
    return out;
}

inline std::vector<Bytes> controlChanges (const std::vector<Bytes>& all)
{
    std::vector<Bytes> out;
    for (const auto& m : all)
        if (m.size() == 3 && m[0] == 0xB0)
            out.push_back (m);
    return out;
}

// Frames F0 43 58 70 <command> <direction> (first framing) or F0 00 21 7A 70 <command>
// <direction> (second framing).
inline bool isSecondFramingFrame (const Bytes& m, juce::uint8 command, juce::uint8 direction)
{
    return m.size() >= 8 && m[0] == 0xF0 && m[1] == 0x00 && m[2] == 0x21 && m[3] == 0x7A && m[4] == 0x70
           && m[5] == command && m[6] == direction;
}

inline std::vector<Bytes> framesOf (const std::vector<Bytes>& all, juce::uint8 command, juce::uint8 direction)
{
    std::vector<Bytes> out;
    for (const auto& m : all)
        if (isFrame (m, command, direction) || isSecondFramingFrame (m, command, direction))
            out.push_back (m);
    return out;
}
} // namespace dravon::test
