#pragma once

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "editors/SidePanels.h"
#include "editors/ZavMainEditorBase.h"
#include "model/store/DeviceStateStore.h"
#include "panels/settings/ZavSystemSettingPanel.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace dravon::test
{
using dravon::settings::Child;

// What a model's settings panel edits, as the tests see it.
struct SettingsModel
{
    sim::ModelCode code;
    const char* name;
    bool kLine;             // Cab Sim, Sticky Mode, drags as control changes
    int headerLength;       // bytes before the data of a frame: 6, or 7 in the K5's second framing
};

inline const SettingsModel settingsModels[] {
    { sim::ModelCode::R9, "R9", false, 6 },
    { sim::ModelCode::R6, "R6", false, 6 },
    { sim::ModelCode::J7, "J7", false, 6 },
    { sim::ModelCode::J4, "J4", false, 6 },
    { sim::ModelCode::K1, "K1", true, 6 },
    { sim::ModelCode::K3, "K3", true, 6 },
    { sim::ModelCode::K5, "K5", true, 7 },
    { sim::ModelCode::K5_V1, "K5_V1", true, 6 },
};

inline std::string modelName (const ::testing::TestParamInfo<SettingsModel>& info) { return info.param.name; }

// Switches the interface language with its table installed, and refreshes what follows it.
inline void switchLanguage (LanguageType type)
{
    LanguageManager::GetInstancePtr()->setType (type);
    LanguageManager::GetInstancePtr()->updateCurrentLanguage();
}

// The device settings the amp starts with in these tests: every edited byte away from the
// factory values, so a control that shows the wrong byte is seen.
constexpr int ampRecording = 30, ampPlayback = 70, ampRouting = 0x11, ampDryWet = 80, ampCabSim = 1, ampSticky = 1;

// A model's editor connected to its simulated amp, with the amp's settings set as above.
class SettingsFixture : public ::testing::TestWithParam<SettingsModel>
{
protected:
    void SetUp() override { connect (true); }

    // English with its table installed, as the application starts in it.
    static void useEnglish() { switchLanguage (LanguageEnglish); }

    void connect (bool waitForAll, sim::SimOptions options = {})
    {
        useEnglish();
        connection = std::make_unique<ConnectedEditor> (GetParam().code, std::move (options));
        connection->amp().withState ([] (auto& s)
        {
            s.system[15] = ampRecording;
            s.system[16] = ampPlayback;
            s.system[17] = ampRouting;
            s.system[18] = ampDryWet;
            s.system[4] = ampCabSim;
            s.sticky[0] = ampSticky;
            return 0;
        });
        if (waitForAll)
            ASSERT_TRUE (connection->waitForConnection());
    }

    void TearDown() override
    {
        useEnglish();
        connection.reset();
    }

    ZavMainEditorBase* editor() const
    {
        return dynamic_cast<ZavMainEditorBase*> (connection->window().getMainComponent());
    }

    // Opens the settings panel the way the editor's settings button does.
    ZavSystemSettingPanel* openPanel() const
    {
        auto* e = editor();
        return e != nullptr ? dynamic_cast<ZavSystemSettingPanel*> (e->openSettingPanel()) : nullptr;
    }

    ZavSystemSettingPanel* openedPanel() const
    {
        auto* e = editor();
        return e != nullptr ? dynamic_cast<ZavSystemSettingPanel*> (e->getSidePanel (settingPanel)) : nullptr;
    }

    DeviceStateStore* store() const { return dynamic_cast<DeviceStateStore*> (findStore()); }
    DeviceStateStore* findStore() const;

    // What the amp received after `from` messages.
    std::vector<Bytes> receivedSince (size_t from) const
    {
        const auto all = connection->amp().received();
        return { all.begin() + (std::ptrdiff_t) std::min (from, all.size()), all.end() };
    }

    size_t receivedCount() const { return connection->amp().received().size(); }

    // System-block writes (14 01) or sticky writes (5F 01) among `messages`.
    static int countFrames (const std::vector<Bytes>& messages, juce::uint8 command)
    {
        int n = 0;
        for (const auto& m : messages)
            if (sim::SimulatedAmp::request (command, 0x01) (m))
                ++n;
        return n;
    }

    std::array<std::uint8_t, 22> ampSystem() { return connection->amp().withState ([] (auto& s) { return s.system; }); }
    int ampStickyMode() { return connection->amp().withState ([] (auto& s) { return (int) s.sticky[0]; }); }

    // A user's click, reported at once: a toggle flips (a radio member only turns on; the group
    // switches the others off, each reporting its click), any other button reports the click.
    static void click (juce::Button* b, juce::Button::Listener* owner)
    {
        ASSERT_NE (b, nullptr);
        if (b->getClickingTogglesState())
        {
            const bool on = b->getRadioGroupId() != 0 || ! b->getToggleState();
            if (on != b->getToggleState())
            {
                b->setToggleState (on, juce::sendNotificationSync);
                return;
            }
        }
        owner->buttonClicked (b);
    }

    bool settle() { return connection->settle(); }

    std::unique_ptr<ConnectedEditor> connection;
};
} // namespace dravon::test
