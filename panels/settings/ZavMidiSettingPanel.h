#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/CustomLookAndFeel.h"
#include "ui/ZavButtonLanguage.h"
#include "controls/ZavImageLanguage.h"
#include "panels/settings/ZavMidiSettingPanelCell.h"

/*  The MIDI controller list of models R6 and R9, opened by the settings panel's List button and
    held in CommonCode's top panel, over the settings panel: a white frame with the column
    header, the 124 controller slots in a vertically scrolling list, a note on program changes
    and OK. Read-only; OK or a release outside the frame closes it (and deletes it).
*/
class ZavMidiSettingPanel : public juce::Component,
                            public juce::Button::Listener
{
public:
    ZavMidiSettingPanel();
    ~ZavMidiSettingPanel() override;

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    juce::Viewport& getViewport() const { return *listViewport; }
    ZavMidiCellRoot* getCellRoot() const noexcept { return cellRoot; }
    juce::Component& getFrame() const { return *frameComponent; }
    juce::Button& getOkButton() const { return *okButton; }
    ZavImageLanguage& getTitleImage() const { return *titleImage; }
    juce::Label& getProgramChangeLabel() const { return *programChangeLabel; }

private:
    void close();

    ZavMidiCellRoot* cellRoot = nullptr; // owned by listViewport
    std::unique_ptr<CustomLookAndFeel> lookAndFeel;
    std::unique_ptr<juce::Component> frameComponent;
    std::unique_ptr<juce::Component> scrollTrack;
    std::unique_ptr<juce::Viewport> listViewport;
    std::unique_ptr<ZavImageLanguage> titleImage;
    std::unique_ptr<juce::Label> programChangeLabel;
    std::unique_ptr<ZavButtonLanguage> okButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavMidiSettingPanel)
};
