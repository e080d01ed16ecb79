// The program's file dialog and warning box, in the program's look: every text of the dialog
// reads against what lies behind it (contrast at least 4.5:1, taken from the colours the drawing
// code uses), and the warning box holds its whole icon, clear of its text. The pictures are
// kept in <build>/artefacts. The warning box is a window of its own: these cases need a display
// (CTest gives *WindowTest* cases a private X server).

#include "protocol/ZavProtocolSupport.h"
#include "support/Artefacts.h"
#include "support/MessagePump.h"
#include "support/TextContrastProbe.h"
#include "support/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace dravon::test
{
namespace
{
constexpr double minimumContrast = 4.5;

// A folder as a user's might look: a subfolder and files of different sizes.
struct SampleFolder
{
    SampleFolder()
    {
        folder.getChildFile ("Presets").createDirectory();
        folder.getChildFile ("Clean.prst").replaceWithText (juce::String::repeatedString ("x", 1500));
        folder.getChildFile ("Lead.prst").replaceWithText (juce::String::repeatedString ("x", 40000));
        folder.getChildFile ("Cabinet.wav").replaceWithText ("RIFF");
    }
    ~SampleFolder() { folder.deleteRecursively(); }

    static constexpr int entries = 4;
    juce::TemporaryFile holder;
    juce::File folder { holder.getFile() };
};

// The dialog as juce::FileChooser builds it for FileChooserSeam (JUCE's own dialog, at its
// default size), inside a plain parent instead of on the desktop.
struct FileDialog
{
    FileDialog (const juce::String& title, int flags, const juce::File& start)
        : filter ("*", "*", {}),
          browser (flags, start, &filter, nullptr),
          box (title, {}, browser, false, browser.findColour (juce::AlertWindow::backgroundColourId), &parent)
    {
        parent.setSize (700, 600);
        box.setBounds (50, 50, 600, 500); // the size the chooser gives it
    }

    juce::ListBox* list() const
    {
        for (auto* c : browser.getChildren())
            if (auto* l = dynamic_cast<juce::ListBox*> (c))
                return l;
        return nullptr;
    }

    juce::Component parent;
    juce::WildcardFileFilter filter;
    juce::FileBrowserComponent browser;
    juce::FileChooserDialogBox box;
};

juce::AlertWindow* shownAlert()
{
    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (auto* alert = dynamic_cast<juce::AlertWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)))
            return alert;
    return nullptr;
}
} // namespace

class DialogWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (openWindowTestDisplay()) << "no X display: run it through CTest"; }
};

TEST_F (DialogWindowTest, EveryTextOfTheFileDialogsReads)
{
    SampleFolder sample;
    const struct
    {
        const char* name;
        const char* title;
        int flags;
    } dialogs[] {
        { "file-dialog-open", "Import the Preset data.",
          juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles },
        { "file-dialog-save", "Save As IR File",
          juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
              | juce::FileBrowserComponent::warnAboutOverwriting },
    };

    for (const auto& d : dialogs)
    for (const bool chosen : { false, true })
    {
        const auto name = juce::String (d.name) + (chosen ? "-chosen" : "");
        FileDialog dialog (d.title, d.flags, sample.folder);
        auto* list = dialog.list();
        ASSERT_NE (list, nullptr) << name;
        ASSERT_TRUE (pumpUntil ([&] { return list->getModel()->getNumRows() == SampleFolder::entries; }))
            << name << ": the folder was not read";
        list->updateContent();
        if (chosen)
            list->selectRow (2); // a file's row as chosen: its own colours, and Open enabled

        const TextContrastProbe probe (dialog.box);
        keepArtefact (probe.image(), name);

        // The rows' sizes and dates are small texts at the right of the list.
        const auto rows = list->getScreenBounds() - dialog.box.getScreenPosition();
        const auto rightOfRows = rows.withTrimmedLeft (rows.getWidth() * 7 / 10);
        EXPECT_GE (probe.glyphsIn (rightOfRows).size(), 20u) << name << ": no sizes and dates drawn";
        ASSERT_GE (probe.glyphs().size(), 60u) << name;

        for (const auto& g : probe.glyphs())
        {
            EXPECT_TRUE (g.plainColour) << name << ": text at " << g.at.toString();
            EXPECT_GE (g.contrast(), minimumContrast)
                << name << ": text at " << g.at.toString() << " (" << g.height << " px) in #"
                << g.text.toDisplayString (false) << " on #" << g.background.toDisplayString (false);
        }
    }
}

TEST_F (DialogWindowTest, TheWarningBoxHoldsItsWholeIcon)
{
    // A refused preset file, as the program reports it.
    protocol::reportRefusal ("The preset file was not imported.", "The file is not a preset file of this device.");
    juce::AlertWindow* alert = nullptr;
    ASSERT_TRUE (pumpUntil ([&] { return (alert = shownAlert()) != nullptr; })) << "no warning box";

    const TextContrastProbe probe (*alert);
    keepArtefact (probe.image(), "warning-box");
    const auto& image = probe.image();
    const auto inside = juce::Colour (alert->findColour (juce::AlertWindow::backgroundColourId));

    // The text starts at the leftmost glyph; the icon is whatever else is drawn left of it.
    int textLeft = image.getWidth();
    for (const auto& g : probe.glyphs())
        textLeft = juce::jmin (textLeft, g.at.x);
    ASSERT_GT (textLeft, 20) << "the text leaves no room for an icon";

    // Within the outline (2 pixels) and the rounded corners, left of the text.
    juce::Rectangle<int> icon;
    for (int y = 6; y < image.getHeight() - 6; ++y)
        for (int x = 6; x < textLeft; ++x)
            if (image.getPixelAt (x, y) != inside)
                icon = icon.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : icon.getUnion ({ x, y, 1, 1 });

    EXPECT_FALSE (icon.isEmpty()) << "no icon";
    EXPECT_GE (icon.getX(), 8) << "icon " << icon.toString() << " reaches the box's left edge";
    EXPECT_GE (icon.getY(), 8) << "icon " << icon.toString() << " reaches the box's top edge";
    EXPECT_LE (icon.getRight(), textLeft - 4) << "icon " << icon.toString() << " runs into the text at " << textLeft;
    EXPECT_GE (icon.getWidth(), 32) << "icon " << icon.toString() << " too small to see";
    EXPECT_GE (icon.getHeight(), 32) << "icon " << icon.toString() << " too small to see";

    alert->exitModalState (0);
    pumpUntil ([] { return shownAlert() == nullptr; });
}
} // namespace dravon::test
