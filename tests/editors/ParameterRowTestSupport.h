#pragma once

// Shared set-up of the parameter-row, type-memory and preset-button tests: the R6/R9 store and
// catalogue in a private configuration folder, and the parameter row's controls on a bare host
// component at the editor's places for 976 x 794.

#include "support/ProtocolHarness.h"
#include "support/MessagePump.h"

#include "editors/ParameterRow.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/catalogue/DeviceIds.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ7.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dravon::test
{
// The catalogue of one model and its initialised store, both removed again afterwards.
template <typename Store, int deviceId>
class ModelStoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home = std::make_unique<TemporaryConfigHome>();
        Store::DeleteInstance();
        ModelerConfig::DeleteInstance();
        auto* catalogue = ModelerConfig::GetInstancePtr();
        catalogue->setDeviceID (deviceId);
        ASSERT_TRUE (catalogue->init());
        Store::GetInstancePtr()->init();
    }

    void TearDown() override
    {
        Store::DeleteInstance();
        ModelerConfig::DeleteInstance();
        home.reset();
    }

    static Store& store() { return *Store::GetInstancePtr(); }
    static DeviceStateStore* storePointer() { return Store::GetInstancePtr(); }

    static void setPresetByte (int index, int value)
    {
        ASSERT_TRUE (store().setBlockByte (DeviceStateStore::Block::currentPreset, index, (juce::uint8) value));
    }

    static int presetByte (int index) { return store().getBlockByte (DeviceStateStore::Block::currentPreset, index); }

    // A run of current-preset bytes from `first` on.
    static void setPresetBytes (int first, const std::vector<int>& values)
    {
        for (size_t i = 0; i < values.size(); ++i)
            setPresetByte (first + (int) i, values[i]);
    }

    static std::vector<int> presetBytes (int first, int count)
    {
        std::vector<int> bytes;
        for (int i = 0; i < count; ++i)
            bytes.push_back (presetByte (first + i));
        return bytes;
    }

    static void setControllerEntry (int entry, int controller)
    {
        ASSERT_TRUE (store().setBlockByte (DeviceStateStore::Block::midiCCTable, entry, (juce::uint8) controller));
    }

private:
    std::unique_ptr<TemporaryConfigHome> home;
};

// The R9 catalogue and UserData; the J7 catalogue (the J line's) and UserDataJ7.
using R9StoreFixture = ModelStoreFixture<UserData, DeviceIdR9>;
using J7StoreFixture = ModelStoreFixture<UserDataJ7, DeviceIdJ7>;

// Counts notifications of the row's controls: filling the row must tell no one.
struct ControlNotificationCounter : ZavKnob::Listener, juce::Button::Listener, ZavPlistButton::Listener
{
    int count = 0;
    void zavKnobValueChanged (ZavKnob*) override { ++count; }
    void zavKnobMouseEnter (ZavKnob*) override {}
    void buttonClicked (juce::Button*) override { ++count; }
    void zavPlistButtonValueChanged (ZavPlistButton*) override { ++count; }
};

// The row's controls on a host of the editor's size, at the places the editor's layout gives
// them at 976 x 794.
struct RowScreen
{
    juce::Component host;
    std::vector<std::unique_ptr<ZavKnob>> knobs;
    std::vector<std::unique_ptr<juce::ImageComponent>> shadows;
    std::vector<std::unique_ptr<juce::Label>> labels;
    ZavToggle switchToggle, twoChoiceToggle;
    ZavPlistButton choiceButton;
    ControlNotificationCounter notifications;

    RowScreen()
    {
        host.setSize (976, 794);
        const int knobX[] = { 24, 128, 231, 336, 441, 544, 648 };
        const int shadowX[] = { 12, 116, 220, 324, 428, 533, 636 };
        const int labelX[] = { 10, 112, 217, 322, 427, 530, 634 };

        for (int i = 0; i < 7; ++i)
        {
            knobs.push_back (std::make_unique<ZavKnob>());
            knobs.back()->setBounds (knobX[i], 258, 72, 73);
            knobs.back()->setRange (0, 100, 1);
            knobs.back()->addListener (&notifications);
            shadows.push_back (std::make_unique<juce::ImageComponent>());
            shadows.back()->setBounds (shadowX[i], 247, 96, 94);
            labels.push_back (std::make_unique<juce::Label>());
            labels.back()->setBounds (labelX[i], 352, 101, 28);

            host.addAndMakeVisible (*shadows.back());
            host.addAndMakeVisible (*knobs.back());
            host.addAndMakeVisible (*labels.back());
        }

        for (juce::Component* c : { (juce::Component*) &switchToggle, (juce::Component*) &twoChoiceToggle,
                                    (juce::Component*) &choiceButton })
        {
            c->setBounds (533, 247, 96, 94);
            host.addChildComponent (c);
        }

        const juce::Image picture (juce::Image::ARGB, 4, 4, true);
        choiceButton.setPlistImage (picture, picture, picture);

        switchToggle.addListener (&notifications);
        twoChoiceToggle.addListener (&notifications);
        choiceButton.addListener (&notifications);
    }

    ~RowScreen() { host.removeAllChildren(); }

    ParameterRow::Controls controls()
    {
        ParameterRow::Controls c;
        c.host = &host;
        for (size_t i = 0; i < 7; ++i)
        {
            c.knobs.add (knobs[i].get());
            c.shadows.add (shadows[i].get());
            c.labels.add (labels[i].get());
        }
        c.switchToggle = &switchToggle;
        c.twoChoiceToggle = &twoChoiceToggle;
        c.choiceButton = &choiceButton;
        return c;
    }

    // "k0".."k6" a knob, "A" the switch toggle, "B" the two-choice toggle, "P" the choice button.
    juce::Component& control (const std::string& key)
    {
        if (key == "A") return switchToggle;
        if (key == "B") return twoChoiceToggle;
        if (key == "P") return choiceButton;
        return *knobs[(size_t) (key[1] - '0')];
    }

    std::vector<std::string> visibleControls()
    {
        std::vector<std::string> shown;
        for (const char* key : { "k0", "k1", "k2", "k3", "k4", "k5", "k6", "A", "B", "P" })
            if (control (key).isVisible())
                shown.push_back (key);
        return shown;
    }

    static int centreX (const juce::Component& c) { return c.getBounds().getCentreX(); }
};

// Pumps until a callback scheduled now, `ms` later, has run: every 1 ms step scheduled
// before it has had its turn by then.
inline bool pumpPastDelay (int ms = 5)
{
    auto done = std::make_shared<bool> (false);
    juce::Timer::callAfterDelay (ms, [done] { *done = true; });
    return pumpUntil ([done] { return *done; }, 5000);
}
} // namespace dravon::test
