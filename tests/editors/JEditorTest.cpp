#include "MainContentTestSupport.h"

#include "ui/CommonCode.h"
#include "editors/CabinetIRArea.h"
#include "editors/ChainStrip.h"
#include "editors/ParameterRow.h"
#include "ui/ZavTipsComponent.h"
#include "ui/FileChooserSeam.h"
#include "editors/j/JEditorTraits.h"
#include "editors/j/MainComponentJ4.h"
#include "editors/j/MainComponentJ7.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/LocalCacheStore.h"
#include "model/catalogue/DeviceIds.h"
#include "tests/editors/IRImportTestSupport.h"
#include "tools/devicesim/AmpState.h"

#include <cmath>

using namespace dravon;
using namespace dravon::test;

// The J7 and J4 editors end to end: the real main window, link and protocol against the
// simulated amp of each model. Every case runs for both models.
namespace
{
class JEditor : public SignalChainEditorFixture<JLineEditor, LocalCacheStore, ::testing::TestWithParam<sim::ModelCode>>
{
protected:
    sim::ModelCode model() const override { return GetParam(); }
    bool isJ7() const { return GetParam() == sim::ModelCode::J7; }

    void showModuleBytes (std::initializer_list<std::pair<int, int>> bytes)
    {
        auto preset = store->copyCurrentPreset();
        for (const auto& [index, value] : bytes)
            preset[index] = (juce::uint8) value;
        showPreset (preset);
        ASSERT_TRUE (connection->settle());
    }

    std::vector<Bytes> channelMessagesSince (size_t from) const
    {
        std::vector<Bytes> out;
        for (const auto& m : sentSince (from))
            if (isChannelMessage (m))
                out.push_back (m);
        return out;
    }

    void press (juce::Component& icon, juce::ModifierKeys mods)
    {
        const auto at = icon.getBounds().getCentre().toFloat();
        editor->mouseDown (mouseAt (at, at, mods));
        editor->mouseUp (mouseAt (at, at, mods));
    }

    // Selects a module by a press on its icon and lets the row's 1 ms centring run.
    void select (juce::Component& icon)
    {
        press (icon, left());
        ASSERT_TRUE (pumpUntil ([this] { return editor->getParameterRow().getPendingCentrings() == 0; }));
    }

    static juce::String tipText()
    {
        const auto* tip = Singleton<CommonCode>::GetInstancePtr()->getCurrentTip();
        return tip != nullptr ? tip->getTipText() : juce::String ("(no tip)");
    }
};

// The two looks of a chain icon, told apart by what the picture shows: bit 6 set, the module
// is off and its icon grey, crossed by a straight horizontal signal line; bit 6 clear, it is on
// and its icon coloured.
struct IconLook
{
    bool crossed = false;   // a row across the whole picture in the line's light cyan
    bool grey = false;      // no coloured pixel off that line
    bool coloured = false;  // a lit, coloured part (at least 100 strongly coloured pixels)
};

IconLook lookOf (const juce::Image& picture)
{
    IconLook look;
    if (! picture.isValid())
        return look;

    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readOnly);
    const auto saturation = [] (juce::Colour c) {
        return juce::jmax (c.getRed(), c.getGreen(), c.getBlue()) - juce::jmin (c.getRed(), c.getGreen(), c.getBlue());
    };
    const auto isCyan = [] (juce::Colour c) {
        return c.getAlpha() > 200 && c.getRed() > 100 && c.getGreen() - c.getRed() > 50 && c.getBlue() - c.getRed() > 50;
    };

    int lineRow = -1;
    for (int y = 0; y < pixels.height && lineRow < 0; ++y)
    {
        int cyan = 0;
        for (int x = 0; x < pixels.width; ++x)
            cyan += isCyan (pixels.getPixelColour (x, y)) ? 1 : 0;
        if (cyan * 50 >= pixels.width * 49) // from edge to edge
            lineRow = y;
    }
    look.crossed = lineRow >= 0;

    int strong = 0, colouredOffLine = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
        {
            const auto c = pixels.getPixelColour (x, y);
            if (c.getAlpha() < 128)
                continue;
            const bool nearLine = lineRow >= 0 && std::abs (y - lineRow) <= 8;
            if (saturation (c) > 60)
                ++strong;
            if (! nearLine && saturation (c) > 40)
                ++colouredOffLine;
        }
    look.grey = colouredOffLine == 0;
    look.coloured = strong >= 100;
    return look;
}

bool looksBypassed (const juce::ImageComponent& icon)
{
    const auto look = lookOf (icon.getImage());
    return look.crossed && look.grey;
}

bool looksOn (const juce::ImageComponent& icon)
{
    const auto look = lookOf (icon.getImage());
    return look.coloured && ! look.crossed;
}

INSTANTIATE_TEST_SUITE_P (Models, JEditor, ::testing::Values (sim::ModelCode::J7, sim::ModelCode::J4),
                          [] (const auto& info) { return info.param == sim::ModelCode::J7 ? "J7" : "J4"; });

TEST_P (JEditor, IsTheModelsOwnEditorAndBuildingOneSendsAndStoresNothing)
{
    EXPECT_EQ (dynamic_cast<MainComponentJ7*> (editor) != nullptr, isJ7());
    EXPECT_EQ (dynamic_cast<MainComponentJ4*> (editor) != nullptr, ! isJ7());
    EXPECT_EQ (editor->getTitlePicture(), isJ7() ? JEditorTraits::j7TitlePicture : JEditorTraits::j4TitlePicture);
    EXPECT_EQ (editor->bluetoothButton->isVisible(), isJ7());
    EXPECT_EQ (editor->irLevelShadow->isVisible(), isJ7());
    EXPECT_FALSE (editor->speakerButton->isVisible());
    // The J line has no Comp and no EQ in its chain.
    EXPECT_FALSE (editor->compIcon->isVisible());
    EXPECT_FALSE (editor->eqIcon->isVisible());

    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();
    store->setBlockByte (DeviceStateStore::Block::currentPreset, 0, 0x5A);
    const auto presetBefore = store->copyCurrentPreset();

    std::unique_ptr<JLineEditor> second;
    if (isJ7())
        second = std::make_unique<MainComponentJ7>();
    else
        second = std::make_unique<MainComponentJ4>();
    ASSERT_TRUE (connection->settle());

    EXPECT_EQ (sentCount(), before);
    EXPECT_EQ (juce::MemoryBlock (store->copyCurrentPreset().bytes, 128), juce::MemoryBlock (presetBefore.bytes, 128));
    EXPECT_EQ (second->getBounds().getWidth(), 976);
    EXPECT_EQ (second->getBounds().getHeight(), 794);
    EXPECT_EQ (second->irLevelKnob->getValue(), 50.0);
    EXPECT_EQ (second->irHighCutKnob->getValue(), 100.0);

    // Until the first refresh: gate, EFX, AMP, IR, reverb, delay, mod, each showing the module
    // switched off.
    const juce::Array<juce::Component*> initial { second->gateIcon.get(), second->efxIcon.get(), second->ampIcon.get(),
                                                  second->irIcon.get(), second->reverbIcon.get(), second->delayIcon.get(),
                                                  second->modIcon.get() };
    EXPECT_EQ (second->getChainIcons(), initial);
    for (auto* icon : initial)
        EXPECT_TRUE (looksBypassed (*dynamic_cast<juce::ImageComponent*> (icon))) << icon->getComponentID();
}

// Bit 6 of a module byte set: the module is off, its icon grey and crossed by the signal line;
// clear: on, coloured. A right-click (or ctrl-click) flips the bit, stores and sends the byte.
TEST_P (JEditor, BitSixSetShowsTheModuleOffAndTheToggleFlipsIt)
{
    auto& e = *editor;
    const std::pair<int, juce::ImageComponent*> icons[] {
        { NoiseGate, e.gateIcon.get() }, { EFX, e.efxIcon.get() }, { AMP, e.ampIcon.get() }, { Mod, e.modIcon.get() },
        { Delay, e.delayIcon.get() }, { Reverb, e.reverbIcon.get() }, { IR, e.irIcon.get() } };

    // EFX and Delay off, the other five on; then all seven on.
    showModuleBytes ({ { NoiseGate, 0x01 }, { EFX, 0x41 }, { AMP, 0x01 }, { Mod, 0x01 }, { Delay, 0x41 },
                       { Reverb, 0x01 }, { IR, 0x05 } });
    for (const auto& [module, icon] : icons)
    {
        const bool off = module == EFX || module == Delay;
        EXPECT_EQ (looksBypassed (*icon), off) << module;
        EXPECT_EQ (looksOn (*icon), ! off) << module;
    }
    showModuleBytes ({ { EFX, 0x01 }, { Delay, 0x01 } });
    for (const auto& [module, icon] : icons)
        EXPECT_TRUE (looksOn (*icon)) << module;

    // Noise gate type 1: 0x41 off, 0x01 on.
    showModuleBytes ({ { NoiseGate, 0x41 } });
    EXPECT_TRUE (looksBypassed (*e.gateIcon));
    showModuleBytes ({ { NoiseGate, 0x01 } });
    EXPECT_TRUE (looksOn (*e.gateIcon));

    // A right-click on the IR icon switches the cabinet off: byte 9 becomes 0x45 on controller 9,
    // and the icon turns grey and crossed; a ctrl-click switches it on again.
    showModuleBytes ({ { IR, 0x05 } });
    auto before = sentCount();
    press (*e.irIcon, right());
    ASSERT_TRUE (connection->settle());
    auto sent = channelMessagesSince (before);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], (Bytes { 0xB0, 0x09, 0x45 }));
    EXPECT_EQ (store->copyCurrentPreset()[IR], 0x45);
    EXPECT_EQ (connection->amp().stateSnapshot().current[IR], 0x45);
    EXPECT_TRUE (looksBypassed (*e.irIcon));

    before = sentCount();
    press (*e.irIcon, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier));
    ASSERT_TRUE (connection->settle());
    sent = channelMessagesSince (before);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], (Bytes { 0xB0, 0x09, 0x05 }));
    EXPECT_TRUE (looksOn (*e.irIcon));
}

// The amp's factory presets mean what the screen shows: a module a factory preset plays is
// on, so its icon is coloured. The first preset plays its amplifier and cabinet.
TEST_P (JEditor, TheAmpsFactoryPresetShowsItsAmplifierAndCabinetOn)
{
    const auto factory = connection->amp().stateSnapshot().factoryPresets.front();
    EXPECT_EQ (factory[AMP] & 0x40, 0);
    EXPECT_EQ (factory[IR] & 0x40, 0);

    PresetRecord preset;
    std::copy (factory.begin(), factory.end(), preset.bytes);
    showPreset (preset);
    EXPECT_TRUE (looksOn (*editor->ampIcon));
    EXPECT_TRUE (looksOn (*editor->irIcon));
}

TEST_P (JEditor, ChainOrderIsFixedWithTheAmplifierRule)
{
    struct Case { int ampByte; bool irFirst; };
    for (const auto c : { Case { 0x1C, true }, Case { 0x5D, true }, Case { 0x1E, false }, Case { 0x5B, false } })
    {
        showModuleBytes ({ { AMP, c.ampByte } });
        auto& e = *editor;
        juce::Array<juce::Component*> expected { e.gateIcon.get(), e.efxIcon.get(), e.ampIcon.get(), e.irIcon.get(),
                                                 e.modIcon.get(), e.delayIcon.get(), e.reverbIcon.get() };
        if (c.irFirst)
            expected.swap (2, 3);
        EXPECT_EQ (e.getChainIcons(), expected) << c.ampByte;

        // At the design size the icons stand at these lefts, in chain order.
        const int lefts[] { 98, 181, 264, 347, 430, 513, 599 };
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ (expected[i]->getBounds(), juce::Rectangle<int> (lefts[i], 129, 52, 70)) << c.ampByte << " " << i;
    }

    // The order cannot be dragged, and a drag sends nothing.
    const auto order = editor->getChainIcons();
    const auto before = sentCount();
    const auto down = editor->gateIcon->getBounds().getCentre().toFloat();
    editor->mouseDown (mouseAt (down, down, left()));
    editor->mouseDrag (mouseAt (down.translated (2, 0), down, left()));
    editor->mouseDrag (mouseAt (down.translated (400, 0), down, left()));
    editor->mouseUp (mouseAt (down.translated (400, 0), down, left()));
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (editor->getChainIcons(), order);
    EXPECT_EQ (editor->gateIcon->getX(), 98);
    EXPECT_EQ (sentCount(), before);
}

// Independent of the editor's own layout code: the rules in single precision, halves to even.
TEST_P (JEditor, LayoutAtTwoSizesMatchesTheRules)
{
    const auto place = [] (char form, float fx, float fy, float fw, float fh, int width, int height)
    {
        const auto r = [] (float v) { return (int) std::nearbyint (v); };
        const int a = r (0.8197f * (float) width);
        const int w = r (fw * (float) a), h = r (fh * (float) height);
        const int x = r (fx * (float) a), y = r (fy * (float) height);
        switch (form)
        {
            case 'R': return juce::Rectangle<int> (x - w, y, w, h);
            case 'C': return juce::Rectangle<int> (x - w / 2, y - h / 2, w, h);
            case 'B': return juce::Rectangle<int> (x - w / 2, y - h, w, h);
            default:  return juce::Rectangle<int> (x, y, w, h);
        }
    };

    struct Case { juce::Component* child; char form; float fx, fy, fw, fh; };
    auto& e = *editor;
    const Case cases[] {
        { e.titleImage.get(), 'T', 0.0112f, 0.0265f, 0.5f, 0.0214f },
        { e.drumLoopButton.get(), 'R', 1.125f, 0.0176f, 0.04f, 0.0416f },
        { e.settingsButton.get(), 'R', 1.185f, 0.0176f, 0.04f, 0.0416f },
        // J7: the tuner in the speaker button's place; J4: in the Bluetooth button's.
        { e.tunerButton.get(), 'R', isJ7() ? 1.005f : 1.065f, 0.0176f, 0.04f, 0.0416f },
        { e.presetButtonToggles[0].get(), 'T', 0.1475f, 0.0882f, 0.0775f, 0.0302f },
        { e.presetButtonToggles[6].get(), 'T', 0.71f, 0.0882f, 0.0775f, 0.0302f },
        { e.resetAllButton.get(), 'T', 0.8688f, 0.0831f, 0.04f, 0.0416f },
        { e.editBoxToggle.get(), 'T', 0.925f, 0.0831f, 0.04f, 0.0416f },
        { e.saveButton.get(), 'T', 0.9237f, 0.131f, 0.04f, 0.0416f },
        { e.presetImportButton.get(), 'T', 0.9237f, 0.2343f, 0.04f, 0.0416f },
        { e.chainStripImage.get(), 'T', 0.0525f, 0.1398f, 0.83f, 0.1146f },
        { e.typeNameButton.get(), 'T', 0.04f, 0.2746f, 0.2587f, 0.0378f },
        { e.spectrumView.get(), 'T', 0.0725f, 0.5466f, 0.8588f, 0.3703f },
        { e.loadIRButton.get(), 'R', 0.5575f, 0.5063f, 0.04f, 0.0416f },
        { e.irNameButton.get(), 'T', 0.5825f, 0.5063f, 0.22f, 0.0416f },
        { e.webPageButton.get(), 'T', 0.11f, 0.4899f, 0.075f, 0.0756f },
        { e.irLevelKnob.get(), 'C', 0.9981f, 0.6045f, 0.0813f, 0.0806f },
        { e.irHighCutShadow.get(), 'C', 0.9988f, 0.8829f, 0.1f, 0.0982f },
        { e.irLowCutLabel.get(), 'B', 1.1338f, 0.7657f, 0.115f, 0.0353f },
        { e.irHighCutLabel.get(), 'B', 1.1338f, 0.9106f, 0.115f, 0.0353f },
        { e.patchLevelFader.get(), 'T', 1.1238f, 0.1398f, 0.0362f, 0.3249f },
    };

    for (const auto& [width, height] : { std::pair { 976, 794 }, std::pair { 1464, 1191 } })
    {
        editor->setSize (width, height);
        for (const auto& c : cases)
            EXPECT_EQ (c.child->getBounds(), place (c.form, c.fx, c.fy, c.fw, c.fh, width, height))
                << width << " " << c.fx << " " << c.fy;

        // Icons: top and size from the strip; the first at 0.1 W, the last centred on 0.64 W.
        const auto strip = e.chainStripImage->getBounds();
        const auto icons = e.getChainIcons();
        ASSERT_EQ (icons.size(), 7);
        EXPECT_EQ (icons[0]->getY(), strip.getY() + (int) std::nearbyint (0.1978f * (float) strip.getHeight()));
        EXPECT_EQ (icons[0]->getWidth(), (int) std::nearbyint (0.0783f * (float) strip.getWidth()));
        EXPECT_EQ (icons[0]->getX(), (int) std::nearbyint (0.1f * (float) width));
        EXPECT_EQ (icons[6]->getX() + icons[6]->getWidth() / 2, (int) std::nearbyint (0.64f * (float) width));
    }

    editor->setSize (976, 794);
    EXPECT_EQ (e.tunerButton->getBounds(), isJ7() ? juce::Rectangle<int> (772, 14, 32, 33) : juce::Rectangle<int> (820, 14, 32, 33));
    EXPECT_EQ (e.irLowCutLabel->getBounds(), juce::Rectangle<int> (861, 580, 92, 28));
}

TEST_P (JEditor, KnobFaderAndPresetButtonsSendTheirMessages)
{
    showModuleBytes ({ { AMP, 0x01 } }); // Jazz Clean, on
    auto* gain = editor->paramKnobs[0].get();
    ASSERT_EQ (gain->getComponentID(), "23");

    // AMP knob 42: B0 17 2A, preset byte 27.
    auto before = sentCount();
    gain->setValue (42.0f, true);
    ASSERT_TRUE (connection->settle());
    auto sent = channelMessagesSince (before);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], (Bytes { 0xB0, 0x17, 0x2A }));
    EXPECT_EQ (store->copyCurrentPreset()[27], 42);
    EXPECT_EQ (connection->amp().stateSnapshot().current[27], 42);

    // Patch level at 100: B0 49 64, preset byte 84.
    before = sentCount();
    editor->patchLevelFader->setValue (100.0f);
    editor->zavFaderValueChanged (editor->patchLevelFader.get());
    ASSERT_TRUE (connection->settle());
    sent = channelMessagesSince (before);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], (Bytes { 0xB0, 0x49, 0x64 }));
    EXPECT_EQ (store->copyCurrentPreset()[84], 100);

    // Preset 5: C0 04 alone; the current preset becomes stored preset 4.
    store->setBlockByte (DeviceStateStore::Block::system, 19, 0x7F);
    juce::ZavMessageManager::postNotification (NotifyPresetStateChanged, nullptr, 0);
    PresetRecord stored4;
    ASSERT_TRUE (store->copyPreset (4, stored4));
    before = sentCount();
    editor->presetButtonToggles[4]->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return sentCount() > before; }, 5000));
    ASSERT_TRUE (connection->settle());
    sent = channelMessagesSince (before);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], (Bytes { 0xC0, 0x04 }));
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::deviceState, 0), 4);
    EXPECT_EQ (juce::MemoryBlock (store->copyCurrentPreset().bytes, 128), juce::MemoryBlock (stored4.bytes, 128));

    // Edit mode with byte 19 = 0x85: a click on preset 3 is one 29-byte system write, bit 7 kept.
    editor->editBoxToggle->triggerClick();
    pumpMessages (5);
    store->setBlockByte (DeviceStateStore::Block::system, 19, 0x85);
    juce::ZavMessageManager::postNotification (NotifyPresetStateChanged, nullptr, 0);
    before = sentCount();
    editor->presetButtonToggles[2]->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return sentCount() > before; }, 5000));
    ASSERT_TRUE (connection->settle());
    sent = sentSince (before);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_TRUE (isFrame (sent[0], 0x14, 0x01));
    EXPECT_EQ (sent[0].size(), 29u);
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::system, 19), 0x81);
}

TEST_P (JEditor, TheIRHighCutLabelReadsTheFrequencyOfItsKnob)
{
    // 5000 * 4^(v / 100) with the exponent in single precision: at 79 that is 14948.504.
    const struct { float value; const char* text; } cases[] = {
        { 1.0f, "5070 Hz" }, { 79.0f, "14949 Hz" }, { 99.0f, "19725 Hz" }, { 0.0f, "5000 Hz" }
    };
    for (const auto& c : cases)
    {
        editor->irHighCutKnob->setValue (c.value, true);
        ASSERT_TRUE (connection->settle());
        EXPECT_EQ (editor->irHighCutLabel->getText(), juce::String (c.text)) << c.value;
    }
}

TEST_P (JEditor, SaveSendsTheFrameAndAnInvalidSlotNothing)
{
    store->setBlockByte (DeviceStateStore::Block::deviceState, 0, 2);
    store->setBlockByte (DeviceStateStore::Block::currentPreset, 20, 0x9A);
    auto before = sentCount();
    editor->saveButton->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return sentCount() > before; }, 5000));
    ASSERT_TRUE (connection->settle());

    const auto sent = sentSince (before);
    ASSERT_FALSE (sent.empty());
    ASSERT_EQ (sent[0].size(), 135u);
    EXPECT_TRUE (isFrame (sent[0], 0x0B, 0x01));
    EXPECT_EQ (sent[0][6], 2);
    EXPECT_EQ (sent[0][7 + 20], 0x0A);
    EXPECT_EQ (sent[0].back(), 0xF7);
    PresetRecord stored;
    ASSERT_TRUE (store->copyPreset (2, stored));
    EXPECT_EQ (stored[20], 0x9A);

    // A current slot past the seven presets: nothing is saved or sent.
    store->setBlockByte (DeviceStateStore::Block::deviceState, 0, 9);
    before = sentCount();
    editor->saveButton->triggerClick();
    pumpMessages (20);
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (sentCount(), before);
}

TEST_P (JEditor, SelectingAModuleOnlyShowsItAndChoosingATypeSendsItsParameters)
{
    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
    showModuleBytes ({ { EFX, 0x41 }, { AMP, 0x02 }, { IR, 0x45 } });

    // A press on the EFX icon selects it and sends nothing.
    auto before = sentCount();
    press (*editor->efxIcon, left());
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (editor->getCurrentModule(), EFX);
    EXPECT_EQ (editor->getCurrentType(), 1);
    EXPECT_EQ (sentCount(), before);

    // EFX type 16: the type (on/off bit kept), then one change per remembered parameter.
    const auto* row = store->getParaFollowRow (EFX, 16);
    ASSERT_NE (row, nullptr);
    const int count = row[0];
    before = sentCount();
    JLineEditor::effectSelectCallback (16, editor);
    ASSERT_TRUE (connection->settle());
    auto sent = channelMessagesSince (before);
    ASSERT_EQ ((int) sent.size(), 1 + count);
    EXPECT_EQ (sent[0], (Bytes { 0xB0, 0x02, 0x40 | 16 }));
    const auto preset = store->copyCurrentPreset();
    for (int j = 0; j < count; ++j)
        EXPECT_EQ (sent[(size_t) j + 1], (Bytes { 0xB0, (juce::uint8) (17 + j), preset[20 + j] })) << j;
    EXPECT_EQ (editor->typeNameLabel->getText(), catalogue->getTypeName (EFX)[15]);

    // AMP type 1: the type, its parameters, then the linked cabinet and its three values.
    press (*editor->ampIcon, left());
    auto* amp = catalogue->getAmpConfig (1);
    ASSERT_NE (amp, nullptr);
    const int cabinet = catalogue->getCabinetIndex (amp->linkName);
    ASSERT_GT (cabinet, 0);
    if (auto* irRow = store->getParaFollowRow (IR, cabinet))
        std::fill (irRow + 4, irRow + 7, (juce::uint8) 255);
    before = sentCount();
    JLineEditor::effectSelectCallback (1, editor);
    ASSERT_TRUE (connection->settle());
    sent = channelMessagesSince (before);
    ASSERT_GE (sent.size(), 5u);
    EXPECT_EQ (sent.front(), (Bytes { 0xB0, 0x03, 0x01 }));
    const std::vector<Bytes> link { { 0xB0, 0x09, (juce::uint8) (0x40 | cabinet) },
                                    { 0xB0, 68, (juce::uint8) amp->linkValues[0] },
                                    { 0xB0, 69, (juce::uint8) amp->linkValues[1] },
                                    { 0xB0, 70, (juce::uint8) amp->linkValues[2] } };
    EXPECT_EQ (std::vector<Bytes> (sent.end() - 4, sent.end()), link);
    EXPECT_EQ (store->copyCurrentPreset()[IR], 0x40 | cabinet);
    EXPECT_EQ (connection->amp().stateSnapshot().current[9], 0x40 | cabinet);
}

// "Touch Wah" (EFX 16): its "Type" is a knob stepping through CRY, VX, FULL and TALK, named in
// its tip; "Wow" and "Sense" follow. The row spreads three slots from 215 to 527.
TEST_P (JEditor, TouchWahTypeIsAKnobNamedByItsValues)
{
    store->setBlockByte (DeviceStateStore::Block::currentPreset, 20, 2); // Type FULL
    store->setBlockByte (DeviceStateStore::Block::currentPreset, 21, 30);
    store->setBlockByte (DeviceStateStore::Block::currentPreset, 22, 70);
    showModuleBytes ({ { EFX, 16 } });
    select (*editor->efxIcon);
    ASSERT_EQ (editor->getCurrentType(), 16);

    auto& type = *editor->paramKnobs[0];
    ASSERT_TRUE (type.isVisible());
    EXPECT_EQ (type.getComponentID(), "17");
    EXPECT_DOUBLE_EQ (type.range.start, 0.0);
    EXPECT_DOUBLE_EQ (type.range.end, 3.0);
    EXPECT_EQ (type.getValue(), 2.0);
    EXPECT_EQ (type.getName(), "CRY VX FULL TALK ");

    const char* names[] { "Type", "Wow", "Sense" };
    const char* ids[] { "17", "18", "19" };
    const int centres[] { 215, 371, 527 };
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE (editor->paramKnobs[(size_t) i]->isVisible()) << i;
        EXPECT_EQ (editor->paramKnobs[(size_t) i]->getComponentID(), ids[i]);
        EXPECT_EQ (editor->paramKnobs[(size_t) i]->getBounds().getCentreX(), centres[i]) << i;
        EXPECT_EQ (editor->paramLabels[i]->getText(), names[i]);
        EXPECT_EQ (editor->paramLabels[i]->getBounds().getCentreX(), centres[i]) << i;
        EXPECT_TRUE (editor->knobShadows[i]->isVisible()) << i;
        EXPECT_EQ (editor->knobShadows[i]->getBounds().getCentreX(), centres[i]) << i;
    }
    EXPECT_EQ (editor->paramKnobs[1]->getValue(), 30.0);
    EXPECT_EQ (editor->paramKnobs[2]->getValue(), 70.0);

    // Hovering names the value; turning it names each value and sends it.
    editor->zavKnobMouseEnter (&type);
    EXPECT_EQ (tipText(), "FULL");
    const char* words[] { "CRY", "VX", "FULL", "TALK" };
    for (int v = 0; v < 4; ++v)
    {
        const auto before = sentCount();
        type.setValue ((float) v, true);
        ASSERT_TRUE (connection->settle());
        EXPECT_EQ (tipText(), words[v]) << v;
        const auto sent = channelMessagesSince (before);
        if (v != 2) // 2 is where it stood: no change, nothing sent
        {
            ASSERT_EQ (sent.size(), 1u) << v;
            EXPECT_EQ (sent[0], (Bytes { 0xB0, 17, (juce::uint8) v }));
            EXPECT_EQ (store->copyCurrentPreset()[20], v);
        }
    }

    // Another EFX type whose first slot is a plain knob: 0..100, no names, the preset's value.
    store->setBlockByte (DeviceStateStore::Block::currentPreset, 20, 80);
    showModuleBytes ({ { EFX, 1 } });
    EXPECT_DOUBLE_EQ (type.range.end, 100.0);
    EXPECT_TRUE (type.getName().isEmpty());
    EXPECT_EQ (type.getValue(), 80.0);
    editor->zavKnobMouseEnter (&type);
    EXPECT_EQ (tipText(), "80");
}

// Mod "Phase 90" has one parameter: knob "Speed" (controller 47) with its backdrop and label,
// all centred at 390; the row keeps the span of the type shown before.
TEST_P (JEditor, ALoneKnobStandsOnItsBackdrop)
{
    showModuleBytes ({ { Mod, 5 } }); // Flanger, four parameters
    select (*editor->modIcon);
    const auto span = editor->getParameterRow().getKnobRowFractions();
    EXPECT_FLOAT_EQ (span.first, 0.16f);

    showModuleBytes ({ { Mod, 6 } });
    ASSERT_TRUE (pumpUntil ([this] { return editor->getParameterRow().getPendingCentrings() == 0; }));
    auto& speed = *editor->paramKnobs[0];
    ASSERT_TRUE (speed.isVisible());
    EXPECT_EQ (speed.getComponentID(), "47");
    EXPECT_EQ (speed.getBounds().getCentreX(), 390);
    EXPECT_TRUE (editor->knobShadows[0]->isVisible());
    EXPECT_EQ (editor->knobShadows[0]->getBounds().getCentreX(), 390);
    EXPECT_EQ (editor->paramLabels[0]->getText(), "Speed");
    EXPECT_EQ (editor->paramLabels[0]->getBounds().getCentreX(), 390);
    for (int i = 1; i < 7; ++i)
        EXPECT_FALSE (editor->knobShadows[i]->isVisible()) << i;
    EXPECT_FLOAT_EQ (editor->getParameterRow().getKnobRowFractions().first, 0.16f);
    EXPECT_FLOAT_EQ (editor->getParameterRow().getKnobRowFractions().last, 0.60f);
}

TEST_P (JEditor, IRMenuHas54SlotsWithTheUserSlotsApart)
{
    showModuleBytes ({ { IR, 40 } });
    editor->getIRArea().buildCabinetMenu();
    int items = 0, separatorAfter = -1, ticked = 0;
    for (juce::PopupMenu::MenuItemIterator it (editor->popupMenu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.isSeparator)
            separatorAfter = items;
        else
            ++items;
        if (item.isTicked)
            ticked = item.itemID;
    }
    EXPECT_EQ (items, 54);
    EXPECT_EQ (separatorAfter, 36);
    EXPECT_EQ (ticked, 40);

    // Factory slots show no load button; user slots do.
    showModuleBytes ({ { IR, 36 } });
    EXPECT_FALSE (editor->loadIRButton->isVisible());
    showModuleBytes ({ { IR, 37 } });
    EXPECT_TRUE (editor->loadIRButton->isVisible());
}

TEST_P (JEditor, IRImportDeleteOfAUserSlot)
{
    const auto folder = makeUniqueTempFolder ("dravon-j-import-ir");
    ASSERT_TRUE (folder.createDirectory());
    const auto recording = folder.getChildFile ("Cabinet.wav");
    ASSERT_TRUE (ir::writeWav (recording, ir::decayingClick (3000), 48000.0));

    showModuleBytes ({ { IR, 0x40 | 45 } }); // user slot 45 (0-based 44), off
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest&, FileChooserDone done) { done (recording); });

    auto before = sentCount();
    editor->loadIRButton->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return sentCount() > before; }, 5000));
    ASSERT_TRUE (connection->settle());

    auto sent = sentSince (before);
    ASSERT_EQ (sent.size(), 65u);
    for (size_t i = 0; i < 64; ++i)
        EXPECT_TRUE (isFrame (sent[i], 0x10, 0x01)) << i;
    EXPECT_TRUE (isFrame (sent[64], 0x09, 0x01));
    EXPECT_EQ (sent[64].size(), 61u);
    EXPECT_EQ (sent[64][6], 44);

    EXPECT_TRUE (store->getLocalFolder().getChildFile ("IR44.bin").existsAsFile());
    const auto cached = store->loadLocalIRData (44);
    EXPECT_EQ (cached.used, 1u);
    EXPECT_STREQ (cached.name, "Cabinet");
    EXPECT_EQ (cached.samples[2047], connection->amp().stateSnapshot().irSlots[44].samples[2047]);
    ASSERT_TRUE (editor->deleteIRButton->isVisible());

    // Delete: the 16 01 frame; the slot is cleared on the amp's reply.
    before = sentCount();
    editor->deleteIRButton->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return sentCount() > before; }, 5000));
    ASSERT_TRUE (connection->settle());
    sent = sentSince (before);
    ASSERT_FALSE (sent.empty());
    EXPECT_EQ (sent[0], (Bytes { 0xF0, 0x43, 0x58, 0x70, 0x16, 0x01, 44, 0, 0, 0, 0, 0, 0, 0, 0xF7 }));
    EXPECT_EQ (connection->amp().stateSnapshot().irSlots[44].used, 0u);
    EXPECT_EQ (store->loadLocalIRData (44).used, 0u);
    EXPECT_FALSE (editor->deleteIRButton->isVisible());

    folder.deleteRecursively();
}

TEST_P (JEditor, DeviceChangesMoveControlsAndSendNothingBack)
{
    showModuleBytes ({ { AMP, 0x01 }, { IR, 0x45 } });
    const auto before = sentCount();

    connection->amp().sendControlChange (23, 42);
    ASSERT_TRUE (pumpUntil ([&] { return (int) editor->paramKnobs[0]->getValue() == 42; }, 5000));
    connection->amp().sendControlChange (73, 100);
    ASSERT_TRUE (pumpUntil ([&] { return (int) editor->patchLevelFader->getValue() == 100; }, 5000));

    // The amplifier switched off and on again on the device: same type, so the cabinet and
    // the parameters stay.
    connection->amp().sendControlChange (3, 0x41);
    connection->amp().sendControlChange (3, 0x01);
    ASSERT_TRUE (connection->settle());
    pumpMessages (20);
    EXPECT_TRUE (channelMessagesSince (before).empty());
    EXPECT_EQ (store->copyCurrentPreset()[IR], 0x45);
    EXPECT_EQ (store->copyCurrentPreset()[27], 42);

    // The 2-byte form names a refreshed IR slot and never moves a control.
    juce::uint8 slot[2] { 0x17, 0x00 };
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, slot, 2);
    EXPECT_EQ ((int) editor->paramKnobs[0]->getValue(), 42);
}

TEST_P (JEditor, ATypeChangeOnTheDeviceReDerivesThatModule)
{
    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
    auto* amp = catalogue->getAmpConfig (1);
    ASSERT_NE (amp, nullptr);
    const int cabinet = catalogue->getCabinetIndex (amp->linkName);
    showModuleBytes ({ { AMP, 0x02 }, { IR, 0x05 } });
    if (auto* irRow = store->getParaFollowRow (IR, cabinet))
        std::fill (irRow + 4, irRow + 7, (juce::uint8) 255);
    const auto before = sentCount();

    connection->amp().sendControlChange (3, 0x01);
    ASSERT_TRUE (pumpUntil ([&] { return editor->getCurrentType() == 1; }, 5000));
    ASSERT_TRUE (connection->settle());

    // The cabinet link goes out; the amplifier's own parameters are not echoed.
    const auto sent = channelMessagesSince (before);
    ASSERT_EQ (sent.size(), 4u);
    EXPECT_EQ (sent[0], (Bytes { 0xB0, 0x09, (juce::uint8) cabinet }));
    EXPECT_EQ (store->copyCurrentPreset()[IR], cabinet);
    EXPECT_EQ (editor->typeNameLabel->getText(), amp->name);
}
// The panel buttons open their kind of panel for the model through the shared panel factory;
// pressed again, every panel closes. The tuner asks for the tuner state when it opens.
TEST_P (JEditor, PanelButtonsOpenTheModelsPanels)
{
    std::vector<std::pair<SidePanelKind, int>> made;
    SidePanels::ScopedFactory factory ([&] (SidePanelKind kind, int deviceId, const juce::File&) {
        made.emplace_back (kind, deviceId);
        return std::make_unique<juce::Component>();
    });
    const int deviceId = isJ7() ? DeviceIdJ7 : DeviceIdJ4;

    std::vector<std::pair<juce::Button*, SidePanelKind>> buttons { { editor->settingsButton.get(), settingPanel },
                                                                   { editor->drumLoopButton.get(), drumLoopPanel },
                                                                   { editor->resetAllButton.get(), allPresetResetPanel },
                                                                   { editor->presetExportButton.get(), presetExportPanel } };
    if (isJ7())
        buttons.emplace_back (editor->bluetoothButton.get(), bluetoothPanel);

    for (const auto& [button, kind] : buttons)
    {
        button->triggerClick();
        pumpMessages (5);
        ASSERT_NE (editor->getPanel (kind), nullptr) << (int) kind;
        EXPECT_EQ (editor->getPanel (kind)->getBounds(), editor->getLocalBounds());
        EXPECT_EQ (made.back(), std::make_pair (kind, deviceId));
        button->triggerClick();
        pumpMessages (5);
        EXPECT_FALSE (editor->isAnyPanelOpen());
    }

    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();
    editor->tunerButton->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return sentCount() > before; }, 5000));
    ASSERT_NE (editor->getPanel (tunerPanel), nullptr);
    EXPECT_TRUE (isFrame (sentSince (before)[0], 0x6F, 0x00));
    editor->closePanel();
}
} // namespace
