#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <zav_link/zav_link.h>

#include "ui/ZavHintPanel.h"
#include "ui/ZavPresetProgressPanel.h"

class MainWindow;
class StandaloneFilterWindow;
class ZavTipsComponent;
class ZavToggleLanguage;

// The user interface's shared helper: embedded images by identifier, the transient overlays laid
// over the main editor on screen (preset hint, preset progress panel, bubble tip), closing of that
// editor's side panels, and a few small shared services. Message thread only.
class CommonCode : public Singleton<CommonCode>
{
public:
    CommonCode();
    ~CommonCode() override;

    // The version this program shows (the application object's, and the settings panels' About).
    static constexpr const char* applicationVersion = "2.4.3.12";

    // The main editor on screen. Each main editor stores itself here early in its constructor;
    // a SafePointer, so an editor deleted at a model switch is never reached afterwards.
    juce::Component::SafePointer<juce::Component> parentComponent;

    // Embedded image by identifier ("Preset_1_Close_png", "UI_Button_OK_N_CN_png"...); a null
    // image for unknown identifiers and for resources that are not images.
    static juce::Image getImageFromMemory (const juce::String& identifier);

    // Sets up a language-aware image toggle whose images are shown at 1/scale of their size.
    void initToggleLanguage (ZavToggleLanguage* toggle, juce::String offName, juce::String onName,
                             juce::String suffix, int drawType, juce::Button::Listener* listener,
                             float scale);

    // Pieces of `text` between separators; empty pieces are kept.
    static juce::StringArray stringSplit (juce::String text, const char* separator);

    // Preset hint over the editor for two seconds.
    void showHints (HintType type);
    // Opens the preset progress panel for `count` presets (type: ZavPresetProgressPanel::Type).
    void showPresetProgressPanel (short count, ZavPresetProgressPanel::Type type);
    // One preset of the open progress panel done; nothing without an open panel.
    void addPresetProgress();
    // Removes and deletes the open progress panel (OK button, device lost).
    void closePresetProgressPanel();
    ZavPresetProgressPanel* getPresetProgressPanel() const noexcept;

    // The one panel laid over the editor on screen and owned here (the preset progress panel or
    // the MIDI controller list): a new one replaces the one held. The panel keeps the size it
    // has; it is added to the editor as its last child. closeTopPanel() removes and deletes it.
    void showTopPanel (std::unique_ptr<juce::Component> panel);
    juce::Component* getTopPanel() const noexcept { return progressPanel.get(); }
    void closeTopPanel() { closePresetProgressPanel(); }
    ZavHintPanel* getHintPanel() const noexcept { return dynamic_cast<ZavHintPanel*> (hintPanel.get()); }

    // Closes every side panel of the main editor on screen.
    void closeSecondPanel();

    // Shows or moves the one bubble tip next to `target` (placement: BubbleComponent flags) for a
    // second from now.
    void showGlobalTips (juce::Component* target, const juce::String& text, int placement);
    ZavTipsComponent* getCurrentTip() const noexcept { return currentTip.get(); }
    // Deletes the bubble tip if one shows.
    void hideGlobalTips();
    // Called by the tip's own timer: deletes it.
    void removeTip (ZavTipsComponent* tip);

    virtual juce::String getLastFileChooserDirectory() const { return lastFileChooserDirectory; }
    virtual void setLastFileChooserDirectory (juce::String path) { lastFileChooserDirectory = std::move (path); }
    virtual MainWindow* getMainWindow() const { return mainWindow; }
    virtual void setMainWindow (MainWindow* window) { mainWindow = window; }
    // The main window as the listener a newly opened MIDI input port reports to (null before
    // start-up has stored the window).
    juce::ZAV_MIDI_IO::Listener* getMainWindowPortListener() const { return mainWindowPortListener; }
    void setMainWindowPortListener (juce::ZAV_MIDI_IO::Listener* listener) { mainWindowPortListener = listener; }
    virtual StandaloneFilterWindow* getStandaloneFilterWindow() const { return standaloneFilterWindow; }
    virtual void setStandaloneFilterWindow (StandaloneFilterWindow* window) { standaloneFilterWindow = window; }

private:
    class TransferView;

    void removeHint (juce::Component* panel);

    std::unique_ptr<TransferView> transferView;
    std::unique_ptr<ZavTipsComponent> currentTip;
    std::unique_ptr<juce::Component> progressPanel;
    std::unique_ptr<juce::Component> hintPanel;
    juce::String lastFileChooserDirectory;
    MainWindow* mainWindow = nullptr;
    juce::ZAV_MIDI_IO::Listener* mainWindowPortListener = nullptr;
    StandaloneFilterWindow* standaloneFilterWindow = nullptr;
};
