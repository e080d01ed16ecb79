/*
 * Tests how the preset bank turns two R9 store bytes into the look of its seven buttons: the
 * enable bits in system byte 0x13 and the current preset number in device-state byte 0. Each case
 * writes those bytes, calls updatePresetState, then reads back which picture names each button was
 * given, its enabled state and, in edit mode, its toggle state. The fixture's picture lookup makes
 * one image per name, so the images a button holds can be traced back to the names the bank asked
 * for. Further tests cover turning edit-mode clicks back into enable bits, the button index lookup
 * and the embedded picture names.
 */
#include "ParameterRowTestSupport.h"

#include "ui/CommonCode.h"
#include "editors/PresetButtonBank.h"
#include "editors/r/R9EditorTraits.h"

using namespace dravon::test;
using Block = DeviceStateStore::Block;
using Picture = PresetButtonBank::Picture;

namespace preset_button_bank_test
{
// Buttons, edit box and a picture lookup that hands out one distinct picture per name, so a
// button's pictures tell which names it was given.
class PresetButtonBankTest : public R9StoreFixture
{
protected:
    void SetUp() override
    {
        // The base set-up must run first: it creates the catalogue and store that the bank reads
        // through storePointer.
        R9StoreFixture::SetUp();
        PresetButtonBank::Controls controls;
        for (int k = 0; k < 7; ++k)
        {
            buttons.push_back (std::make_unique<ZavToggle>());
            buttons.back()->setDrawType (ZavToggle::drawFromImages);
            controls.buttons.add (buttons.back().get());
        }
        controls.editBox = &editBox;

        // The layout callback only counts its calls, and the picture lookup goes through
        // pictureFor.
        bank = std::make_unique<PresetButtonBank> (controls, R9EditorTraits::presetButtons(), &storePointer,
                                                   [this] { ++layouts; },
                                                   [this] (const juce::String& name) { return pictureFor (name); });
    }

    juce::Image pictureFor (const juce::String& name)
    {
        // operator[] inserts a null image the first time a name is asked for, so each name gets
        // its image once and keeps it. juce::Image equality compares the shared pixel data, so
        // blank images of the same size still tell the names apart.
        auto& picture = pictures[name];
        if (picture.isNull())
            picture = juce::Image (juce::Image::ARGB, 124, 54, true);
        return picture;
    }

    // The names of button k's off and on pictures.
    std::pair<juce::String, juce::String> shownNames (int k)
    {
        std::pair<juce::String, juce::String> names;
        // A picture not found in the map leaves its name as an empty string, so a wrong picture
        // shows up as a mismatch.
        for (const auto& [name, picture] : pictures)
        {
            if (picture == buttons[(size_t) k]->getOffImage()) names.first = name;
            if (picture == buttons[(size_t) k]->getOnImage()) names.second = name;
        }
        return names;
    }

    static void setDevice (int enableBits, int current)
    {
        // Unlike setPresetByte, these writes are not asserted.
        store().setBlockByte (Block::system, 0x13, (juce::uint8) enableBits);
        store().setBlockByte (Block::deviceState, 0, (juce::uint8) current);
    }

    std::vector<std::unique_ptr<ZavToggle>> buttons;
    ZavToggle editBox;
    std::map<juce::String, juce::Image> pictures;
    std::unique_ptr<PresetButtonBank> bank;
    int layouts = 0;
};

struct BankCase
{
    const char* name;
    int enableBits, current;
    bool edit;
    // Choose marks a button whose enable bit is set, and Open marks the current preset. For
    // example, 0x05 with current 1 gives "CoCcccc": buttons 0 and 2 are enabled, and button 1 is
    // current but not enabled.
    const char* kinds;   // per button: c Close, C Close_Choose, o Open, O Open_Choose; edit: off/on pair
    const char* enabled; // per button: 1 enabled
    const char* states;  // edit mode: toggle states; "" when not checked
};

void PrintTo (const BankCase& c, std::ostream* os) { *os << c.name; }

class PresetButtonBankStates : public PresetButtonBankTest, public ::testing::WithParamInterface<BankCase> {};

Picture pictureOf (char kind)
{
    switch (kind)
    {
        case 'c': return Picture::close;
        case 'C': return Picture::closeChoose;
        case 'o': return Picture::open;
        default:  return Picture::openChoose;
    }
}

TEST_P (PresetButtonBankStates, ShowsEnableBitsAndTheCurrentPreset)
{
    const auto& c = GetParam();
    setDevice (c.enableBits, c.current);
    editBox.setToggleState (c.edit, juce::dontSendNotification);

    bank->updatePresetState();

    for (int k = 0; k < 7; ++k)
    {
        const auto [off, on] = shownNames (k);
        if (c.edit)
        {
            EXPECT_EQ (off, PresetButtonBank::pictureName (k, Picture::open)) << k;
            EXPECT_EQ (on, PresetButtonBank::pictureName (k, Picture::openChoose)) << k;
            EXPECT_EQ (buttons[(size_t) k]->getToggleState(), c.states[k] == '1') << k;
        }
        else
        {
            EXPECT_EQ (off, PresetButtonBank::pictureName (k, pictureOf (c.kinds[k]))) << k;
            // Outside edit mode, both states of a button show the same picture.
            EXPECT_EQ (on, off) << k;
        }
        EXPECT_EQ (buttons[(size_t) k]->isEnabled(), c.enabled[k] == '1') << k;
    }
    // Exactly one layout call per update.
    EXPECT_EQ (layouts, 1) << "the layout follows the new picture sizes";
}

// In AllEnabledCurrent0, bit 7 of 0xFF has no button, so the result matches 0x7F.
INSTANTIATE_TEST_SUITE_P (PresetButtonBankR9, PresetButtonBankStates, ::testing::Values (
    BankCase { "AllEnabledCurrent2", 0x7F, 2, false, "CCOCCCC", "1111111", "" },
    BankCase { "SomeEnabledCurrentDisabled", 0x05, 1, false, "CoCcccc", "1010000", "" },
    BankCase { "SomeEnabledEditMode", 0x05, 1, true, "", "1111111", "1010000" },
    BankCase { "NoneEnabledCurrent6", 0x00, 6, false, "cccccco", "0000000", "" },
    BankCase { "AllEnabledCurrent0", 0xFF, 0, false, "OCCCCCC", "1111111", "" },
    // A current-preset number from the device past the last button marks none as current.
    BankCase { "CurrentOutOfRange", 0x7F, 9, false, "CCCCCCC", "1111111", "" },
    BankCase { "CurrentFar", 0x03, 255, false, "CCccccc", "1100000", "" }
), [] (const auto& info) { return std::string (info.param.name); });

TEST_F (PresetButtonBankTest, EveryCurrentPresetShowsItsOpenPicture)
{
    for (const int bits : { 0x7F, 0x00 })
        for (int current = 0; current < 7; ++current)
        {
            setDevice (bits, current);
            bank->updatePresetState();
            // The current button shows Open_Choose when its enable bit is set and Open when the
            // bits are 0x00.
            EXPECT_EQ (shownNames (current).first,
                       PresetButtonBank::pictureName (current, bits != 0 ? Picture::openChoose : Picture::open));
        }
}

TEST_F (PresetButtonBankTest, EditModeClicksBecomeEnableBits)
{
    // Buttons 0 and 3 on, then a click turned 3 off: bit 3 clear, bit 0 set, bit 7 kept.
    for (int k = 0; k < 7; ++k)
        buttons[(size_t) k]->setToggleState (k == 0, juce::dontSendNotification);
    // Only button 0 is on, so the seven low bits become 0x01. The top bit comes from the argument:
    // 0x89 keeps bit 7, giving 0x81, while 0x7F has no bit 7, giving 0x01.
    EXPECT_EQ (bank->enableBitsFromButtons (0x89), 0x81);
    EXPECT_EQ (bank->enableBitsFromButtons (0x7F), 0x01);

    // Only the bank's own buttons have an index; the edit box and null both give -1.
    EXPECT_EQ (bank->indexOf (buttons[4].get()), 4);
    EXPECT_EQ (bank->indexOf (&editBox), -1);
    EXPECT_EQ (bank->indexOf (nullptr), -1);
}

TEST (PresetButtonBankNames, PictureNamesAndEmbeddedPictures)
{
    // Button indices start at zero but the names count from one, so index 2 is Preset_3.
    EXPECT_EQ (PresetButtonBank::pictureName (2, Picture::openChoose), "Preset_3_Open_Choose_png");
    EXPECT_EQ (PresetButtonBank::pictureName (1, Picture::open), "Preset_2_Open_png");
    EXPECT_EQ (PresetButtonBank::pictureName (0, Picture::closeChoose), "Preset_1_Close_Choose_png");
    EXPECT_EQ (PresetButtonBank::pictureName (6, Picture::close), "Preset_7_Close_png");

    // Every name the bank asks for is an embedded 124 x 54 picture.
    for (int k = 0; k < 7; ++k)
        for (const auto kind : { Picture::close, Picture::closeChoose, Picture::open, Picture::openChoose })
        {
            const auto image = CommonCode::getImageFromMemory (PresetButtonBank::pictureName (k, kind));
            // Validity is asserted before the size is compared, so a missing picture stops at its
            // name.
            ASSERT_TRUE (image.isValid()) << PresetButtonBank::pictureName (k, kind);
            EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (124, 54)) << PresetButtonBank::pictureName (k, kind);
        }
}
} // namespace preset_button_bank_test
