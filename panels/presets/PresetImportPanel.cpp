/*
 * Shows seven rows named after the stored user presets and lets the user pick one as the target
 * for a preset file that was chosen before the panel opened. A press picks the row under it
 * (mouseDown). The release colours the picked row and enables Import (mouseUp). Import then hands
 * the row and the file to the line's importFile and closes the panel. Children are placed by the
 * line's import layout in resized(), and a release outside the body also closes the panel.
 */
#include "panels/presets/PresetImportPanel.h"

#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"
#include "ui/ZavButtonLanguage.h"
#include "model/store/DeviceStateStore.h"

using namespace presetpanels;

PresetImportPanel::PresetImportPanel (const PresetLine& l, const juce::File& file)
    : PresetPanelFrame (l), presetFile (file)
{
    body = std::make_unique<juce::Component>();
    addAndMakeVisible (*body);

    titleLabel = makeLabel ("Please Choose The Slot For Patch Storage",
                            juce::translate ("Please Choose The Slot For Patch Storage"), 20.0f, juce::Justification::centred);
    addAndMakeVisible (*titleLabel);

    for (auto& row : rows)
    {
        row = makeLabel ({}, juce::translate ("01 Preset Name"), 14.0f, juce::Justification::centredLeft);
        addAndMakeVisible (*row);
    }

    importButton = std::make_unique<ZavButtonLanguage>();
    addAndMakeVisible (*importButton);
    cancelButton = std::make_unique<ZavButtonLanguage>();
    addAndMakeVisible (*cancelButton);

    // setSize triggers resized(), which dereferences every child, so this call must come after all
    // of them are created.
    setDesignSize();

    fontBold.setBold (true);
    fontBold.setHeight (16.0f);
    titleLabel->setFont (fontBold);

    importButton->setEnabled (false);
    // The body and the rows take no clicks, so presses on them reach this panel's mouseDown and
    // mouseUp.
    body->setInterceptsMouseClicks (false, false);

    fontPlain.setHeight (14.0f);
    for (auto& row : rows)
    {
        row->setFont (fontPlain);
        row->setInterceptsMouseClicks (false, false);
        rowLabels.add (row.get());
    }
    // This replaces the placeholder text: row 0 shows "1." followed by the name of user preset 0,
    // and row 6 shows "7." with preset 6.
    for (int i = 0; i < rowCount; ++i)
        rowLabels[i]->setText (juce::String::formatted ("%d.", i + 1) + DeviceStateStore::getUserPresetName (i),
                               juce::dontSendNotification);

    const auto suffix = languageSuffix();
    importButton->addListener (this);
    cancelButton->addListener (this);
    importButton->setImages ("UI_Button_Import_N", "UI_Button_Import_O", "UI_Button_Import_D", suffix);
    cancelButton->setImages ("UI_Button_Cancel_N", "UI_Button_Cancel_O", "UI_Button_Cancel_D", suffix);

    // The destructor removes this registration again before resetting any child.
    Singleton<LanguageManager>::GetInstancePtr()->addChildLabel (this);
}

PresetImportPanel::~PresetImportPanel()
{
    Singleton<LanguageManager>::GetInstancePtr()->removeChildLabel (this);
    body.reset();
    titleLabel.reset();
    for (auto& row : rows)
        row.reset();
    importButton.reset();
    cancelButton.reset();
    rowLabels.clear();
}

juce::Button& PresetImportPanel::getImportButton() const noexcept { return *importButton; }
juce::Button& PresetImportPanel::getCancelButton() const noexcept { return *cancelButton; }

juce::Rectangle<int> PresetImportPanel::getBoxBounds() const
{
    // This is the same placement resized() gives the body, so the painted grey box matches the
    // area where a release keeps the panel open.
    return line.getImportLayout().body.in (getWidth(), getHeight());
}

void PresetImportPanel::resized()
{
    const auto& layout = line.getImportLayout();
    const int w = getWidth(), h = getHeight();

    body->setBounds (layout.body.in (w, h));
    titleLabel->setBounds (layout.title.in (w, h));
    for (int k = 0; k < rowCount; ++k)
        rows[(size_t) k]->setBounds (rowBounds (layout.row, layout.rowCentres[(size_t) k], w, h));
    importButton->setBounds (layout.importButton.in (w, h));
    cancelButton->setBounds (layout.cancelButton.in (w, h));
}

int PresetImportPanel::rowAt (juce::Point<int> position) const
{
    // This is a hit test in panel coordinates: the first row whose bounds hold the point wins, and
    // -1 means the point is outside every row.
    for (int i = 0; i < rowLabels.size(); ++i)
        if (rowLabels[i]->getBounds().contains (position))
            return i;
    return -1;
}

void PresetImportPanel::mouseDown (const juce::MouseEvent& e)
{
    // The row under the press is the choice; a press elsewhere clears it.
    const int row = rowAt (e.getPosition());
    chosenRow = row >= 0 ? rowLabels[row] : nullptr;
}

void PresetImportPanel::mouseUp (const juce::MouseEvent& e)
{
    // Nothing changes while no row is picked. Once one is picked, it gets the choose colour and
    // every other row gets the normal colour.
    if (chosenRow != nullptr)
    {
        for (auto* row : rowLabels)
            row->setColour (juce::Label::textColourId,
                            row == chosenRow ? Zav_Label_Choose_Colour : Zav_Label_Normal_Preset_User_Colour);
        // Import stays enabled after this, so buttonClicked still checks getChosenRow.
        importButton->setEnabled (true);
    }

    // This runs after the recolouring, since closing deletes the panel.
    if (! body->getBounds().contains (e.getPosition()))
        closeFromHandler();
}

void PresetImportPanel::buttonClicked (juce::Button* button)
{
    if (button == importButton.get())
    {
        // getChosenRow is the index of chosenRow in rowLabels, or -1 when chosenRow is null.
        const int row = getChosenRow();
        if (row < 0)
            return; // nothing chosen: the panel stays open

        // A bad file is refused with a message before anything is sent; either way we close.
        line.importFile (row, presetFile);
        // closeFromHandler is the last statement of each branch, because it deletes the panel.
        closeFromHandler();
    }
    else if (button == cancelButton.get())
    {
        closeFromHandler();
    }
}
