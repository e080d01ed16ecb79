/*
 * Tests how LanguageManager applies a language to registered labels and to language-aware images,
 * toggles and buttons. setType chooses the table, and updateCurrentLanguage pushes the texts,
 * fonts and picture suffixes to everything registered. The manager is a process-wide singleton, so
 * the fixture puts it back to English around each test.
 */
#include <gtest/gtest.h>

#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"
#include "ui/ZavButtonLanguage.h"
#include "controls/ZavImageLanguage.h"
#include "controls/ZavToggleLanguage.h"
#include "ui/CommonCode.h"
#include <DravonBinaryData.h>

// Thin wrapper over BinaryData::getNamedResource, used to read the translation tables by resource
// name.
static const char* BinaryData_getNamed (const char* name, int& size) { return BinaryData::getNamedResource (name, size); }

namespace
{
class LanguageManagerTest : public ::testing::Test
{
protected:
    // The singleton keeps its language between tests, so each test starts from English whatever
    // ran before it.
    void SetUp() override { manager().setType (LanguageEnglish); }
    // setType alone does not refresh what is registered; updateCurrentLanguage is also needed so
    // that no label or image is left in the language of the last test.
    void TearDown() override
    {
        manager().setType (LanguageEnglish);
        manager().updateCurrentLanguage();
    }
    static LanguageManager& manager() { return *LanguageManager::GetInstancePtr(); }
};

TEST_F (LanguageManagerTest, ImagesFollowTheLanguageSuffix)
{
    ZavImageLanguage image ("settings picture");
    // The language suffix goes between the base name and "_png": Chinese gives
    // "Setting_Image2_1_CN_png", and English adds nothing.
    image.setImage ("Setting_Image2_1", "_png");

    const std::pair<LanguageType, const char*> cases[] {
        { LanguageSimplifiedChinese, "Setting_Image2_1_CN_png" },
        { LanguageEnglish, "Setting_Image2_1_png" },
        { LanguageTraditionalChinese, "Setting_Image2_1_FT_png" },
    };
    for (const auto& [type, identifier] : cases)
    {
        manager().setType (type);
        manager().updateCurrentLanguage();
        EXPECT_EQ (image.baseName + image.suffix, identifier);
        EXPECT_EQ (image.getImage(), CommonCode::getImageFromMemory (identifier));
    }
}

TEST_F (LanguageManagerTest, LabelsAreTranslatedFromTheirNameWithTheLanguagesFont)
{
    juce::Component panel;
    // The label's name is its translation key. Its current text is thrown away and replaced by the
    // translation of "USB Connect".
    juce::Label plain ("USB Connect", "whatever was there");
    juce::Label bold ("Finished", "");
    // The height of 18 and the bold flag must survive every change of typeface the language makes.
    auto boldFont = fontBold;
    boldFont.setHeight (18.0f);
    bold.setFont (boldFont);
    panel.addChildComponent (plain);
    panel.addChildComponent (bold);

    // Registering applies the current language at once, with no separate updateCurrentLanguage
    // call, which is why the English text is already there on the next line.
    manager().addChildLabel (&panel);
    EXPECT_EQ (plain.getText(), "Please Connect The Modeler With USB");
    EXPECT_EQ (bold.getFont().getTypefaceName(), fontBold.getTypefaceName());
    EXPECT_TRUE (bold.getFont().isBold());
    EXPECT_FLOAT_EQ (bold.getFont().getHeight(), 18.0f);

    // In Chinese, plain labels switch to fontPlainSY and bold ones to fontBoldSY; the height and
    // boldness stay as they were.
    manager().setType (LanguageSimplifiedChinese);
    manager().updateCurrentLanguage();
    EXPECT_EQ (plain.getText(), juce::String::fromUTF8 ("请使用 USB 连接设备"));
    EXPECT_EQ (bold.getText(), juce::String::fromUTF8 ("完成！"));
    EXPECT_EQ (bold.getFont().getTypefaceName(), fontBoldSY.getTypefaceName());
    EXPECT_TRUE (bold.getFont().isBold());
    EXPECT_FLOAT_EQ (bold.getFont().getHeight(), 18.0f);
    EXPECT_EQ (plain.getFont().getTypefaceName(), fontPlainSY.getTypefaceName());
    EXPECT_FALSE (plain.getFont().isBold());

    // After removal, later language changes no longer touch the label.
    manager().removeChildLabel (&panel);
    EXPECT_FALSE (manager().isRegistered (&plain));
}

TEST_F (LanguageManagerTest, ChildLabelsRegisterOnceAndOnlyDirectNamedChildren)
{
    juce::Component panel, inner;
    juce::Label direct ("DRUM", "x"), unnamed ({}, "keep"), nested ("LOOP", "y");
    panel.addChildComponent (direct);
    panel.addChildComponent (unnamed);
    panel.addChildComponent (inner);
    inner.addChildComponent (nested);

    // Registering the same panel twice adds its one eligible label once. The unnamed label and the
    // grandchild are left alone, with their text unchanged.
    const auto before = manager().getNumLabels();
    manager().addChildLabel (&panel);
    manager().addChildLabel (&panel);
    EXPECT_EQ (manager().getNumLabels(), before + 1);
    EXPECT_TRUE (manager().isRegistered (&direct));
    EXPECT_FALSE (manager().isRegistered (&nested));
    EXPECT_EQ (unnamed.getText(), "keep");
    EXPECT_EQ (nested.getText(), "y");

    juce::Component empty;
    // A component with no labels adds nothing to the count.
    manager().addChildLabel (&empty); // only refreshes
    manager().removeChildLabel (&panel);
    // Removing a panel that is not registered leaves the count as it is.
    manager().removeChildLabel (&panel); // not registered any more: ignored
    EXPECT_EQ (manager().getNumLabels(), before);
}

// When no table holds the name, the label shows the key itself instead of going blank or keeping
// its old text.
TEST_F (LanguageManagerTest, KeysMissingFromTheTableShowThemselves)
{
    juce::Label label ("No Such Key In Any Table", "old");
    manager().addLabel (&label);
    manager().updateCurrentLanguage();
    EXPECT_EQ (label.getText(), "No Such Key In Any Table");
    manager().removeLabel (&label);
}

// An out-of-range type is stored in type as given, but the table loaded earlier still answers
// translate, and the image suffix falls back to the plain "_png".
TEST_F (LanguageManagerTest, UnknownTypeKeepsThePreviousTranslations)
{
    manager().setType (LanguageTraditionalChinese);
    manager().setType (5);
    EXPECT_EQ (manager().type, 5);
    EXPECT_EQ (juce::translate ("Finished"), juce::String::fromUTF8 ("完成！"));
    EXPECT_EQ (manager().getImageSuffix(), "_png");
}

TEST_F (LanguageManagerTest, TogglesAndButtonsReloadTheirPicturesForTheLanguage)
{
    ZavToggleLanguage toggle ("record mode");
    toggle.setTopLeftPosition (10, 20);
    // The toggle takes the AutoRecord picture's 460 by 40 pixels divided by the 2.0f scale, which
    // gives 230 by 20 at its existing top-left.
    CommonCode::GetInstancePtr()->initToggleLanguage (&toggle, "UI_Loop_Toggle_NormalRecord",
                                                       "UI_Loop_Toggle_AutoRecord", "_png", 2, nullptr, 2.0f);
    EXPECT_EQ (toggle.getBounds(), juce::Rectangle<int> (10, 20, 230, 20));

    ZavButtonLanguage button ("ok");
    button.setImages ("UI_Button_OK_N", "UI_Button_OK_O", "UI_Button_OK_D", "_png");

    manager().setType (LanguageSimplifiedChinese);
    manager().updateCurrentLanguage();
    EXPECT_EQ (toggle.suffix, "_CN_png");
    EXPECT_EQ (toggle.getOffImage(), CommonCode::getImageFromMemory ("UI_Loop_Toggle_NormalRecord_CN_png"));
    EXPECT_EQ (toggle.getOnImage(), CommonCode::getImageFromMemory ("UI_Loop_Toggle_AutoRecord_CN_png"));
    // Reloading the pictures for Chinese keeps the toggle at 230 by 20.
    EXPECT_EQ (toggle.getBounds(), juce::Rectangle<int> (10, 20, 230, 20));
    EXPECT_EQ (button.suffix, "_CN_png");
    EXPECT_EQ (button.getNormalImage(), CommonCode::getImageFromMemory ("UI_Button_OK_N_CN_png"));
    EXPECT_EQ (button.getDownImage(), CommonCode::getImageFromMemory ("UI_Button_OK_D_CN_png"));
}

TEST_F (LanguageManagerTest, ToggleWithMissingPicturesShrinksToNothing)
{
    ZavToggleLanguage toggle;
    toggle.setBounds (5, 5, 40, 40);
    // Missing pictures decode as null, 0 by 0 images, so the toggle keeps its position but its
    // size becomes 0 by 0.
    CommonCode::GetInstancePtr()->initToggleLanguage (&toggle, "No_Such", "Also_Missing", "_png", 2, nullptr, 2.0f);
    EXPECT_EQ (toggle.getBounds(), juce::Rectangle<int> (5, 5, 0, 0));
}

// Each line is cut before "=", so the key keeps its leading quote, and the first key of every
// table must read "chs". Each table must have no byte-order mark and must use CRLF line endings,
// and all three must list the same keys in the same order.
TEST_F (LanguageManagerTest, TablesHaveTheSameKeysInTheSameOrderWithChsFirst)
{
    juce::StringArray keys[3];
    for (int language = 1; language <= 3; ++language)
    {
        int size = 0;
        const auto* data = BinaryData_getNamed (LanguageManager::tableResourceName (language), size);
        ASSERT_NE (data, nullptr);
        const auto text = juce::String::fromUTF8 (data, size);
        EXPECT_FALSE (text.startsWithChar (0xFEFF));
        auto lines = juce::StringArray::fromLines (text);
        lines.removeEmptyStrings();
        for (const auto& line : lines)
            keys[language - 1].add (line.upToFirstOccurrenceOf ("\"=\"", false, false));
        EXPECT_EQ (keys[language - 1][0], "\"chs");
        EXPECT_TRUE (text.contains ("\r\n"));
    }
    EXPECT_EQ (keys[0], keys[1]);
    EXPECT_EQ (keys[0], keys[2]);
}
} // namespace
