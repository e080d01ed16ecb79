#pragma once

#include "panels/presets/PresetPanelFrame.h"

class ZavButtonLanguage;

/*  The preset import panel of every model, opened by the editor with a one-preset file (J line)
    or a one-group file (K line). The user chooses the target row by pressing on it and presses
    Import: the file is checked whole and, only when it passes, its preset(s) (and on the J line
    the user IR it carries) are sent to the chosen slot. The panel closes before the amplifier
    answers; the protocol object follows the answers.
*/
class PresetImportPanel : public PresetPanelFrame
{
public:
    ~PresetImportPanel() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    juce::Rectangle<int> getBoxBounds() const override;

    const juce::File& getPresetFile() const noexcept { return presetFile; }
    juce::Label& getRowLabel (int row) const { return *rowLabels[row]; }
    int getChosenRow() const { return rowLabels.indexOf (chosenRow); }
    juce::Label& getTitleLabel() const noexcept { return *titleLabel; }
    juce::Button& getImportButton() const noexcept;
    juce::Button& getCancelButton() const noexcept;
    juce::Component& getBody() const noexcept { return *body; }

protected:
    PresetImportPanel (const PresetLine& line, const juce::File& presetFile);

private:
    int rowAt (juce::Point<int> position) const;

    juce::File presetFile;
    juce::Label* chosenRow = nullptr;
    juce::Array<juce::Label*> rowLabels;

    std::unique_ptr<juce::Component> body;
    std::unique_ptr<juce::Label> titleLabel;
    std::array<std::unique_ptr<juce::Label>, presetpanels::rowCount> rows;
    std::unique_ptr<ZavButtonLanguage> importButton;
    std::unique_ptr<ZavButtonLanguage> cancelButton;

    JUCE_DECLARE_NON_COPYABLE (PresetImportPanel)
};
