#pragma once

#include "panels/presets/PresetPanelFrame.h"

class ZavToggle;

/*  The preset export panel of every model: seven rows (presets on the J line, preset groups on
    the K line) that the user marks by clicking or all at once with Select All; Export asks for a
    folder and writes one file per marked row, or the model's all-presets file when every row is
    marked. A release outside the box closes the panel.

    Rules kept at all times: a marked row is green and an unmarked one white; Export is enabled
    while at least one row is marked; Select All is on exactly while all rows are marked.
*/
class PresetExportPanel : public PresetPanelFrame
{
public:
    ~PresetExportPanel() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    juce::Rectangle<int> getBoxBounds() const override;

    // For tests and the screen checks.
    juce::Label& getRowLabel (int row) const { return *rowLabels[row]; }
    bool isRowMarked (int row) const { return rowSelected[row]; }
    ZavToggle& getSelectAllToggle() const noexcept { return *selectAllToggle; }
    juce::Label& getSelectAllLabel() const noexcept { return *selectAllLabel; }
    juce::Button& getExportButton() const noexcept { return *exportButton; }
    juce::Component& getItemBg() const noexcept { return *itemBg; }

    // Where the folder dialog starts: the desktop, or the home folder where there is none.
    static juce::File proposedFolder();

protected:
    explicit PresetExportPanel (const PresetLine& line);

private:
    int rowAt (juce::Point<int> position) const;
    void setRowMarked (int row, bool marked);
    void followMarks();             // Select All and Export after a row changed
    void selectAll (bool marked);
    void chooseFolderAndExport();
    void exportInto (const juce::File& folder);

    juce::Label* pressedRow = nullptr;
    juce::Array<juce::Label*> rowLabels;
    juce::Array<bool> rowSelected;

    std::unique_ptr<juce::Component> itemBg;
    std::unique_ptr<ZavToggle> selectAllToggle;
    std::unique_ptr<juce::Label> selectAllLabel;
    std::unique_ptr<juce::ImageButton> exportButton;
    std::array<std::unique_ptr<juce::Label>, presetpanels::rowCount> rows;

    JUCE_DECLARE_NON_COPYABLE (PresetExportPanel)
};
