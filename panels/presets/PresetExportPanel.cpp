/*
 * Lists the user presets as clickable rows, lets the user mark any of them, and exports the marked
 * ones into a chosen folder. rowSelected holds one mark per row; setRowMarked keeps each label's
 * colour in step with it. followMarks derives the select-all toggle and the Export button's state
 * from the marks. Clicks on rows are taken by the panel's own mouseDown/mouseUp, since the rows
 * ignore the mouse. Export asks for a folder first; exportInto then passes the marks to the line,
 * clears them and closes the panel.
 */
#include "panels/presets/PresetExportPanel.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"
#include "controls/ZavToggle.h"
#include "ui/FileChooserSeam.h"
#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/DeviceStateStore.h"

using namespace presetpanels;

PresetExportPanel::PresetExportPanel (const PresetLine& l) : PresetPanelFrame (l)
{
    itemBg = std::make_unique<juce::Component> ("itemBg");
    addAndMakeVisible (*itemBg);

    selectAllToggle = std::make_unique<ZavToggle>();
    addAndMakeVisible (*selectAllToggle);

    selectAllLabel = makeLabel ("Select All", juce::translate ("Select All"), 25.0f, juce::Justification::centredLeft);
    addAndMakeVisible (*selectAllLabel);

    exportButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*exportButton);
    exportButton->addListener (this);
    exportButton->setImages (false, true, true,
                             CommonCode::getImageFromMemory ("UI_Preset_Export_N_png"), 1.0f, juce::Colours::transparentBlack,
                             CommonCode::getImageFromMemory ("UI_Preset_Export_O_png"), 1.0f, juce::Colours::transparentBlack,
                             CommonCode::getImageFromMemory ("UI_Preset_Export_D_png"), 1.0f, juce::Colours::transparentBlack, 0.0f);

    for (auto& row : rows)
    {
        // Placeholder text, replaced below with each row's number and preset name.
        row = makeLabel ({}, juce::translate ("01 Preset Name"), 14.0f, juce::Justification::centredLeft);
        addAndMakeVisible (*row);
    }

    setDesignSize();

    fontBold.setBold (true);
    fontBold.setHeight (16.0f);
    selectAllLabel->setFont (fontBold);

    selectAllToggle->setDrawType (ZavToggle::drawFromImages);
    selectAllToggle->setImages (CommonCode::getImageFromMemory ("UI_Preset_Toggle_Off_png"),
                                CommonCode::getImageFromMemory ("UI_Preset_Toggle_On_png"));
    selectAllToggle->addListener (this);
    selectAllToggle->setSize (25, 25);
    resized(); // the toggle's own size gave way to the layout's above

    // Stays disabled until at least one row is marked.
    exportButton->setEnabled (false);

    // One mark per row, all unmarked at first.
    rowSelected.insertMultiple (0, false, rowCount);
    // The rows and the item background let clicks through, so the panel's own mouseDown and
    // mouseUp receive them.
    itemBg->setInterceptsMouseClicks (false, false);
    fontPlain.setHeight (16.0f);
    for (auto& row : rows)
    {
        row->setFont (fontPlain);
        row->setInterceptsMouseClicks (false, false);
        rowLabels.add (row.get());
    }

    for (int i = 0; i < rowCount; ++i)
        rowLabels[i]->setText (juce::String::formatted ("%d.", i + 1) + DeviceStateStore::getUserPresetName (i),
                               juce::dontSendNotification);

    Singleton<LanguageManager>::GetInstancePtr()->addChildLabel (this);
}

PresetExportPanel::~PresetExportPanel()
{
    Singleton<LanguageManager>::GetInstancePtr()->removeChildLabel (this);
    itemBg.reset();
    selectAllToggle.reset();
    selectAllLabel.reset();
    exportButton.reset();
    for (auto& row : rows)
        row.reset();
    rowLabels.clear();
}

juce::Rectangle<int> PresetExportPanel::getBoxBounds() const
{
    return line.getExportLayout().box.in (getWidth(), getHeight());
}

void PresetExportPanel::resized()
{
    const auto& layout = line.getExportLayout();
    const int w = getWidth(), h = getHeight();

    itemBg->setBounds (layout.itemBg.in (w, h));
    selectAllToggle->setBounds (layout.selectAllToggle.in (w, h));
    selectAllLabel->setBounds (layout.selectAllLabel.in (w, h));
    exportButton->setBounds (layout.exportButton.in (w, h));
    for (int k = 0; k < rowCount; ++k)
        rows[(size_t) k]->setBounds (rowBounds (layout.row, layout.rowCentres[(size_t) k], w, h));
}

//==============================================================================
int PresetExportPanel::rowAt (juce::Point<int> position) const
{
    // -1 when the point lies on no row.
    for (int i = 0; i < rowLabels.size(); ++i)
        if (rowLabels[i]->getBounds().contains (position))
            return i;
    return -1;
}

void PresetExportPanel::setRowMarked (int row, bool marked)
{
    rowSelected.set (row, marked);
    // The mark is shown only by the label's colour.
    rowLabels[row]->setColour (juce::Label::textColourId,
                               marked ? Zav_Label_Choose_Colour : Zav_Label_Normal_Preset_User_Colour);
}

void PresetExportPanel::followMarks()
{
    int marked = 0;
    for (int i = 0; i < rowLabels.size(); ++i)
        marked += rowSelected[i] ? 1 : 0;

    // On only when every row is marked; no notification, so buttonClicked does not run selectAll
    // again.
    selectAllToggle->setToggleState (marked == rowLabels.size(), juce::dontSendNotification);
    exportButton->setEnabled (marked > 0);
}

void PresetExportPanel::mouseDown (const juce::MouseEvent& e)
{
    const int row = rowAt (e.getPosition());
    // Remembers the row pressed, or none, for mouseUp to compare.
    pressedRow = row >= 0 ? rowLabels[row] : nullptr;
}

void PresetExportPanel::mouseUp (const juce::MouseEvent& e)
{
    const auto position = e.getPosition();

    if (pressedRow != nullptr)
    {
        const int row = rowAt (position);
        if (row >= 0)
        {
            // A row flips only when pressed and released on it.
            if (rowLabels[row] == pressedRow)
                setRowMarked (row, ! rowSelected[row]);
            // The toggle and Export button are brought up to date on any release over a row, even
            // when nothing flipped.
            followMarks();
        }
    }

    // Any release outside the item background closes the panel, wherever the press began.
    if (! itemBg->getBounds().contains (position))
        closeFromHandler();
}

void PresetExportPanel::selectAll (bool marked)
{
    for (int i = 0; i < rowLabels.size(); ++i)
        setRowMarked (i, marked);
    // Export is enabled exactly when every row is marked, and disabled when none is.
    exportButton->setEnabled (marked);
}

void PresetExportPanel::buttonClicked (juce::Button* button)
{
    if (button == selectAllToggle.get())
        selectAll (selectAllToggle->getToggleState());
    else if (button == exportButton.get())
        chooseFolderAndExport();
}

//==============================================================================
juce::File PresetExportPanel::proposedFolder()
{
    // The desktop when it exists, otherwise the home folder.
    const auto desktop = juce::File::getSpecialLocation (juce::File::userDesktopDirectory);
    if (desktop.isDirectory())
        return desktop;
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

void PresetExportPanel::chooseFolderAndExport()
{
    dravon::FileChooserRequest request;
    request.title = "Export the Preset data.";
    request.initialLocation = proposedFolder();
    // Every model's dialog offers this pattern; only folders can be chosen anyway.
    request.patterns = Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID() == DeviceIdR9 ? "*.r9patch" : "*.r6patch";
    request.flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories;

    juce::Component::SafePointer<PresetExportPanel> self (this);
    dravon::FileChooserSeam::launch (request, [self] (const juce::File& chosen)
    {
        // Cancelled: the panel stays as it was. Closed meanwhile: its marks are gone with it.
        if (self != nullptr && chosen != juce::File())
            self->exportInto (chosen);
    });
}

void PresetExportPanel::exportInto (const juce::File& folder)
{
    juce::Array<int> marked;
    for (int i = 0; i < rowLabels.size(); ++i)
        if (rowSelected[i])
            marked.add (i);

    // All rows marked sends an empty list with the all flag; otherwise it sends the marked
    // indices. The folder path gets a trailing slash.
    const bool all = marked.size() == rowCount;
    line.exportRows (folder.getFullPathName() + "/", all ? juce::Array<int>() : marked, all);

    // The toggle is cleared silently and every row unmarked before the panel closes.
    selectAllToggle->setToggleState (false, juce::dontSendNotification);
    selectAll (false);
    closeFromHandler();
}
