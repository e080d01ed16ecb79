#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <zav_link/zav_link.h>

/*  One row of the MIDI controller list: list number (slot + 1), parameter name, controller
    number (the slot) and value range, on a light background with column separators. Display
    only: it takes no clicks (they reach the list beneath) and never changes after updateInfo.
*/
class ZavMidiSettingPanelCell : public juce::Component,
                                public juce::ZavMessageManagerListener
{
public:
    ZavMidiSettingPanelCell();
    ~ZavMidiSettingPanelCell() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleNotification (int, void*, int) override {}

    // Fills the row with the texts of `slot`; `tableByte` is that slot's controller-table entry,
    // kept but not shown (the row shows the slot's own texts).
    void updateInfo (int slot, unsigned char tableByte);

    int ccMapValue = 0;
    juce::Label& getNumberLabel() const { return *numberLabel; }
    juce::Label& getNameLabel() const { return *nameLabel; }
    juce::Label& getCCNumberLabel() const { return *ccNumberLabel; }
    juce::Label& getRangeLabel() const { return *rangeLabel; }

    static constexpr int rowWidth = 467, rowHeight = 23;

private:
    std::unique_ptr<juce::Label> numberLabel, nameLabel, ccNumberLabel, rangeLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavMidiSettingPanelCell)
};

// The scrolled content of the list: its own copy of the controller table (taken when the list
// opens) and the 124 rows, stacked once the content sits in its viewport.
class ZavMidiCellRoot : public juce::Component
{
public:
    explicit ZavMidiCellRoot (int width);
    ~ZavMidiCellRoot() override;

    void mouseUp (const juce::MouseEvent&) override {}
    void resized() override;

    const juce::OwnedArray<ZavMidiSettingPanelCell>& getCells() const noexcept { return cells; }

private:
    juce::HeapBlock<juce::uint8> controllerTable;
    juce::OwnedArray<ZavMidiSettingPanelCell> cells;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavMidiCellRoot)
};
