#pragma once

#include "editors/ChainStrip.h"
#include "editors/r/ChainStripR9.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// A host component with the nine R6/R9 chain icons laid out on the strip as the editor does it
// at 976 x 794, and a fake device side that records what the strip writes and sends.
namespace dravon::test::chain
{
class FakeChainDevice : public ChainStripDevice
{
public:
    bool linkOpen = true;
    PresetRecord preset;
    std::vector<std::vector<juce::uint8>> sentBlocks; // preset bytes 89..99 at each send

    bool isLinkOpen() const override { return linkOpen; }
    PresetRecord copyCurrentPreset() const override { return preset; }

    void writeChainPositions (int firstByte, const std::vector<juce::uint8>& modules) override
    {
        for (size_t i = 0; i < modules.size(); ++i)
            preset[firstByte + (int) i] = modules[i];
    }

    void sendChainOrder() override { sentBlocks.emplace_back (preset.bytes + 89, preset.bytes + 100); }
};

// Modules in the strip's construction order: gate, EFX, AMP, EQ, IR, Comp, Reverb, Delay, Mod.
inline const std::vector<int> initialModules { 5, 2, 3, 4, 9, 1, 8, 7, 6 };
// Icon left edges of that order at width 976 (strip 98..625, icons 52 wide).
inline const std::vector<int> initialXs { 98, 160, 222, 284, 346, 408, 470, 532, 599 };

inline const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier };
inline const juce::ModifierKeys rightButton { juce::ModifierKeys::rightButtonModifier };
inline const juce::ModifierKeys ctrlLeft { juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier };

// A mouse event on `host` at `at`, pressed at `downAt`.
inline juce::MouseEvent mouseEvent (juce::Component& host, juce::Point<float> at, juce::Point<float> downAt,
                                    juce::ModifierKeys mods = leftButton)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (source, at, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &host, &host, now, downAt, now, 1, at != downAt);
}

class ChainStripFixture : public ::testing::Test
{
protected:
    static constexpr int iconY = 128, iconW = 52, iconH = 70;

    void SetUp() override
    {
        host.setSize (976, 794);
        strip = std::make_unique<ChainStrip> (host, makeR9ChainStripTraits(), device);
        for (int m = 1; m <= 9; ++m)
        {
            icons[(size_t) m] = std::make_unique<juce::ImageComponent>();
            host.addAndMakeVisible (*icons[(size_t) m]);
            icons[(size_t) m]->setBounds (0, iconY, iconW, iconH);
            strip->setIcon (m, icons[(size_t) m].get());
        }
        strip->setLimits (98, 625);
        restart();
    }

    // Back to the construction order with nothing sent, for the next case of a table.
    void restart()
    {
        device = FakeChainDevice();
        strip->setChainModules (strip->getTraits().initialOrder);
        strip->updateElementIconLayout (nullptr);
    }

    juce::ImageComponent& icon (int module) { return *icons[(size_t) module]; }

    std::vector<int> order() const
    {
        std::vector<int> modules;
        for (auto* c : strip->getChainIcons())
            modules.push_back (strip->getModule (c));
        return modules;
    }

    std::vector<int> xs() const
    {
        std::vector<int> result;
        for (auto* c : strip->getChainIcons())
            result.push_back (c->getX());
        return result;
    }

    juce::MouseEvent event (juce::Point<float> at, juce::Point<float> downAt, juce::ModifierKeys mods = leftButton)
    {
        return mouseEvent (host, at, downAt, mods);
    }

    // Press at the centre of an icon; returns the press position.
    juce::Point<float> pressOn (int module, juce::ModifierKeys mods = leftButton)
    {
        pressAt = icon (module).getBounds().getCentre().toFloat();
        strip->beginPress (event (pressAt, pressAt, mods));
        return pressAt;
    }

    void dragBy (float dx, juce::ModifierKeys mods = leftButton)
    {
        strip->drag (event (pressAt.translated (dx, 0.0f), pressAt, mods));
    }

    juce::Component* releaseAfter (float dx, juce::ModifierKeys mods = leftButton)
    {
        return strip->release (event (pressAt.translated (dx, 0.0f), pressAt, mods));
    }

    juce::Component host;
    FakeChainDevice device;
    std::array<std::unique_ptr<juce::ImageComponent>, 10> icons;
    std::unique_ptr<ChainStrip> strip; // declared last: gone before the icons and the device
    juce::Point<float> pressAt;
};
} // namespace dravon::test::chain
