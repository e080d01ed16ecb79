// Where the preset panels put their children, at the size their constructor sets and at the
// size of the editors that show them, against bounds worked out by hand.
#include "PresetPanelTestSupport.h"

#include "ui/LanguageManager.h"
#include "ui/ZavButtonLanguage.h"
#include "controls/ZavToggle.h"

using namespace dravon::test;
using R = juce::Rectangle<int>;

namespace
{
// Builds one rectangle per top, all sharing the same left edge, width and height.
std::vector<R> rowsAt (int left, int width, int height, std::initializer_list<int> tops)
{
    std::vector<R> rows;
    for (int top : tops)
        rows.emplace_back (left, top, width, height);
    return rows;
}

// Reads the bounds of the seven row labels, indices 0 to 6.
template <typename Panel>
std::vector<R> rowBoundsOf (const Panel& panel)
{
    std::vector<R> rows;
    for (int i = 0; i < 7; ++i)
        rows.push_back (panel.getRowLabel (i).getBounds());
    return rows;
}

// The expected bounds of one export panel after setSize (w, h).
struct ExportCase
{
    const char* name;
    std::function<std::unique_ptr<PresetExportPanel>()> make;
    int w, h;
    R box, itemBg, toggle, label, exportButton;
    std::vector<R> rows;
};

// The expected bounds of one import panel. Its box and body must both match `body`.
struct ImportCase
{
    const char* name;
    std::function<std::unique_ptr<PresetImportPanel>()> make;
    int w, h;
    R body, title, importButton, cancelButton;
    std::vector<R> rows;
};

// The expected bounds of one reset-all panel. The background button is checked against the whole
// panel instead.
struct ResetCase
{
    const char* name;
    std::function<std::unique_ptr<AllPresetResetPanel>()> make;
    int w, h;
    R box, body, message, cancelButton, okButton;
};

// Returns a factory, so each case builds a fresh panel inside the loop.
template <typename Panel>
std::function<std::unique_ptr<Panel>()> maker()
{
    return [] { return std::make_unique<Panel>(); };
}

// Import panels take a file. Only bounds are checked here, so the path does not need to exist.
template <typename Panel>
std::function<std::unique_ptr<PresetImportPanel>()> importMaker()
{
    return [] { return std::make_unique<Panel> (juce::File ("/tmp/none.patch")); };
}
} // namespace

TEST (PresetPanelLayout, ExportPanels)
{
    // At 794 high the J rows step by 39 or 40 pixels; at 768 high they step by 37 to 39.
    const auto jRows794 = rowsAt (415, 146, 32, { 277, 317, 357, 396, 436, 476, 516 });
    const auto jRows768 = rowsAt (417, 147, 31, { 268, 307, 345, 384, 423, 460, 499 });
    // The K rows keep the same tops at both widths; only left edge and width move, by 2 and 1
    // pixels.
    const auto kRows976 = rowsAt (415, 146, 30, { 97, 134, 171, 208, 245, 282, 319 });
    const auto kRows980 = rowsAt (417, 147, 30, { 97, 134, 171, 208, 245, 282, 319 });

    // Width and height are judged separately. At 976 wide the J7 box is 293 where 980 gives 294.
    // At 794 high it is 357 tall where 768 gives 346. Only at 976x794 does the item background
    // differ from the box, by one pixel.
    const std::vector<ExportCase> cases {
        { "J7 976x794", maker<ZavPresetExportPanelJ7>(), 976, 794, { 342, 219, 293, 357 }, { 342, 218, 293, 358 },
          { 357, 234, 25, 26 }, { 388, 236, 118, 21 }, { 584, 232, 30, 27 }, jRows794 },
        { "R9 980x768", maker<ZavPresetExportPanel>(), 980, 768, { 343, 211, 294, 346 }, { 343, 211, 294, 346 },
          { 358, 226, 25, 25 }, { 390, 228, 118, 20 }, { 586, 224, 30, 26 }, jRows768 },
        { "J4 980x768", maker<ZavPresetExportPanelJ4>(), 980, 768, { 343, 211, 294, 346 }, { 343, 211, 294, 346 },
          { 358, 226, 25, 25 }, { 390, 228, 118, 20 }, { 586, 224, 30, 26 }, jRows768 },
        { "K1 976x440", maker<ZavPresetExportPanelK1>(), 976, 440, { 342, 25, 293, 346 }, { 342, 25, 293, 346 },
          { 357, 51, 25, 25 }, { 388, 54, 118, 20 }, { 584, 48, 30, 26 }, kRows976 },
        { "K5 980x440", maker<ZavPresetExportPanelK5>(), 980, 440, { 343, 25, 294, 346 }, { 343, 25, 294, 346 },
          { 358, 51, 25, 25 }, { 390, 54, 118, 20 }, { 586, 48, 30, 26 }, kRows980 },
    };

    for (const auto& c : cases)
    {
        auto panel = c.make();
        panel->setSize (c.w, c.h);
        EXPECT_EQ (panel->getBoxBounds(), c.box) << c.name;
        EXPECT_EQ (panel->getItemBg().getBounds(), c.itemBg) << c.name;
        EXPECT_EQ (panel->getSelectAllToggle().getBounds(), c.toggle) << c.name;
        EXPECT_EQ (panel->getSelectAllLabel().getBounds(), c.label) << c.name;
        EXPECT_EQ (panel->getExportButton().getBounds(), c.exportButton) << c.name;
        // Vector equality checks all seven rows at once, in order.
        EXPECT_EQ (rowBoundsOf (*panel), c.rows) << c.name;
    }
}

TEST (PresetPanelLayout, ImportPanels)
{
    const auto jRows794 = rowsAt (415, 146, 32, { 262, 302, 341, 381, 421, 460, 500 });
    const auto jRows768 = rowsAt (417, 147, 31, { 253, 293, 331, 369, 407, 445, 485 });
    const auto kRows976 = rowsAt (415, 146, 31, { 85, 124, 161, 199, 238, 275, 314 });
    const auto kRows980 = rowsAt (417, 147, 31, { 85, 124, 161, 199, 238, 275, 314 });

    // J7 appears at both editor sizes. At 976x794, R9's buttons sit at 548 where J7's sit at 550,
    // and J4's at 531 where J7's at 768 sit at 532.
    const std::vector<ImportCase> cases {
        { "J7 976x794", importMaker<ZavPresetImportPanelJ7>(), 976, 794, { 293, 199, 390, 397 }, { 304, 213, 369, 26 },
          { 329, 550, 123, 34 }, { 525, 550, 123, 34 }, jRows794 },
        { "J7 980x768", importMaker<ZavPresetImportPanelJ7>(), 980, 768, { 294, 192, 392, 384 }, { 305, 206, 370, 25 },
          { 330, 532, 124, 33 }, { 526, 532, 124, 33 }, jRows768 },
        { "R9 976x794", importMaker<ZavPresetImportPanel>(), 976, 794, { 293, 199, 390, 397 }, { 304, 213, 369, 26 },
          { 329, 548, 123, 34 }, { 525, 548, 123, 34 }, jRows794 },
        { "J4 980x768", importMaker<ZavPresetImportPanelJ4>(), 980, 768, { 294, 192, 392, 384 }, { 305, 206, 370, 25 },
          { 330, 531, 124, 33 }, { 526, 531, 124, 33 }, jRows768 },
        { "K3 976x440", importMaker<ZavPresetImportPanelK3>(), 976, 440, { 293, 28, 390, 384 }, { 304, 46, 369, 25 },
          { 329, 361, 123, 33 }, { 525, 361, 123, 33 }, kRows976 },
        { "K5 980x440", importMaker<ZavPresetImportPanelK5>(), 980, 440, { 294, 28, 392, 384 }, { 305, 46, 370, 25 },
          { 330, 361, 124, 33 }, { 526, 361, 124, 33 }, kRows980 },
    };

    for (const auto& c : cases)
    {
        auto panel = c.make();
        panel->setSize (c.w, c.h);
        // The box the panel reports and its body component must coincide.
        EXPECT_EQ (panel->getBoxBounds(), c.body) << c.name;
        EXPECT_EQ (panel->getBody().getBounds(), c.body) << c.name;
        EXPECT_EQ (panel->getTitleLabel().getBounds(), c.title) << c.name;
        EXPECT_EQ (panel->getImportButton().getBounds(), c.importButton) << c.name;
        EXPECT_EQ (panel->getCancelButton().getBounds(), c.cancelButton) << c.name;
        EXPECT_EQ (rowBoundsOf (*panel), c.rows) << c.name;
    }
}

TEST (PresetPanelLayout, ResetPanels)
{
    // In the same box, R9's buttons sit at 438 where J7 and J4 put theirs at 453.
    const std::vector<ResetCase> cases {
        { "J7 980x768", maker<ZavAllPresetResetPanelJ7>(), 980, 768, { 294, 269, 392, 230 }, { 294, 269, 392, 230 },
          { 305, 293, 370, 115 }, { 330, 453, 124, 33 }, { 526, 453, 124, 33 } },
        { "J4 980x768", maker<ZavAllPresetResetPanelJ4>(), 980, 768, { 294, 269, 392, 230 }, { 294, 269, 392, 230 },
          { 305, 293, 370, 115 }, { 330, 453, 124, 33 }, { 526, 453, 124, 33 } },
        { "R9 980x768", maker<ZavAllPresetResetPanel>(), 980, 768, { 294, 269, 392, 230 }, { 294, 269, 392, 230 },
          { 305, 293, 370, 115 }, { 330, 438, 124, 33 }, { 526, 438, 124, 33 } },
        { "K1 980x440", maker<ZavAllPresetResetPanelK1>(), 980, 440, { 294, 83, 392, 230 }, { 294, 83, 392, 230 },
          { 305, 108, 370, 115 }, { 330, 255, 124, 33 }, { 526, 255, 124, 33 } },
        { "K5 976x440", maker<ZavAllPresetResetPanelK5>(), 976, 440, { 293, 83, 390, 230 }, { 293, 83, 390, 230 },
          { 304, 108, 369, 115 }, { 329, 255, 123, 33 }, { 525, 255, 123, 33 } },
        // Taller than designed: fixed heights keep their pixels, centres follow.
        { "K3 976x880", maker<ZavAllPresetResetPanelK3>(), 976, 880, { 293, 281, 390, 230 }, { 293, 281, 390, 230 },
          { 304, 272, 369, 115 }, { 329, 527, 123, 33 }, { 525, 527, 123, 33 } },
    };

    for (const auto& c : cases)
    {
        auto panel = c.make();
        panel->setSize (c.w, c.h);
        EXPECT_EQ (panel->getBoxBounds(), c.box) << c.name;
        EXPECT_EQ (panel->getBody().getBounds(), c.body) << c.name;
        EXPECT_EQ (panel->getMessageLabel().getBounds(), c.message) << c.name;
        EXPECT_EQ (panel->getCancelButton().getBounds(), c.cancelButton) << c.name;
        EXPECT_EQ (panel->getOkButton().getBounds(), c.okButton) << c.name;
        // The background button covers the whole panel, so any press outside the box lands on it.
        EXPECT_EQ (panel->getBackgroundButton().getBounds(), R (0, 0, c.w, c.h)) << c.name;
    }
}

// The J and R panels are built at 980x768, the K panels at 980x440, whatever size they are later
// given.
TEST (PresetPanelLayout, ConstructorSizesPerLine)
{
    EXPECT_EQ (ZavPresetExportPanelJ7().getBounds(), R (0, 0, 980, 768));
    EXPECT_EQ (ZavPresetImportPanel (juce::File()).getBounds(), R (0, 0, 980, 768));
    EXPECT_EQ (ZavAllPresetResetPanelK1().getBounds(), R (0, 0, 980, 440));
    EXPECT_EQ (ZavPresetExportPanelK3().getBounds(), R (0, 0, 980, 440));
}

// Paints each panel kind into an image and samples pixels inside and outside its box.
TEST (PresetPanelLayout, PaintDimsTheEditorAndDrawsTheGreyBox)
{
    std::vector<std::unique_ptr<PresetPanelFrame>> panels;
    panels.push_back (std::make_unique<ZavPresetExportPanel>());
    panels.push_back (std::make_unique<ZavPresetImportPanelK1> (juce::File()));
    panels.push_back (std::make_unique<ZavAllPresetResetPanelJ4>());

    for (auto& panel : panels)
    {
        // A panel whose design height is 440 is painted at 976x440; the others at 976x794.
        panel->setSize (976, panel->getLine().getDesignSize().y == 440 ? 440 : 794);
        juce::Image image (juce::Image::ARGB, panel->getWidth(), panel->getHeight(), true);
        {
            // The Graphics is destroyed at the end of this scope, before any pixel is read.
            juce::Graphics g (image);
            panel->paint (g);
        }
        const auto box = panel->getBoxBounds();
        // Outside the box the editor is dimmed with translucent black 0x70000000. Inside the box,
        // 8 pixels in, the grey is 0xFF757575. The box's own corner pixel is not grey because the
        // corners are rounded.
        EXPECT_EQ (image.getPixelAt (3, 3).getARGB(), 0x70000000u);
        EXPECT_EQ (image.getPixelAt (box.getX() + 8, box.getY() + 8).getARGB(), 0xFF757575u);
        EXPECT_EQ (image.getPixelAt (box.getRight() + 1, box.getCentreY()).getARGB(), 0x70000000u);
        EXPECT_NE (image.getPixelAt (box.getX(), box.getY()).getARGB(), 0xFF757575u) << "rounded corners";
    }
}

TEST (PresetPanelLanguage, ALanguageChangeRetranslatesTheNamedLabelsAndButtonsOnly)
{
    // The language manager is a shared singleton, so the language set here stays in force for
    // whatever runs next.
    auto* languages = Singleton<LanguageManager>::GetInstancePtr();
    languages->setType (LanguageEnglish);
    languages->updateCurrentLanguage();

    ZavPresetExportPanelK1 exportPanel;
    ZavAllPresetResetPanelJ7 resetPanel;
    // The row text is captured before the change so the test can show that rows are not
    // retranslated.
    const auto rowBefore = exportPanel.getRowLabel (3).getText();

    languages->setType (LanguageSimplifiedChinese);
    languages->updateCurrentLanguage();
    EXPECT_EQ (exportPanel.getSelectAllLabel().getText(), juce::CharPointer_UTF8 ("\xe5\x85\xa8\xe9\x80\x89")); // 全选
    EXPECT_EQ (exportPanel.getRowLabel (3).getText(), rowBefore);
    // The OK button switches its image set by suffix instead of by text.
    EXPECT_EQ (dynamic_cast<ZavButtonLanguage&> (resetPanel.getOkButton()).suffix, "_CN_png");

    languages->setType (LanguageTraditionalChinese);
    languages->updateCurrentLanguage();
    EXPECT_EQ (exportPanel.getSelectAllLabel().getText(), juce::CharPointer_UTF8 ("\xe5\x85\xa8\xe9\x81\xb8")); // 全選

    // English is restored so the shared singleton is left as this test found it. The import panel
    // built afterwards takes the English title.
    languages->setType (LanguageEnglish);
    languages->updateCurrentLanguage();
    EXPECT_EQ (exportPanel.getSelectAllLabel().getText(), "Select All");
    EXPECT_EQ (dynamic_cast<ZavButtonLanguage&> (resetPanel.getOkButton()).suffix, "_png");
    ZavPresetImportPanelJ4 importPanel { juce::File() };
    EXPECT_EQ (importPanel.getTitleLabel().getText(), "Please select a slot to save the patch.");
}
