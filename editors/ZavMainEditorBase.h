#pragma once

#include <zav_link/zav_link.h>

#include "ui/ZavPanelHost.h"

#include <memory>
#include <vector>

// What every model's main editor shares until the full editors land: it is the editor on screen
// (CommonCode's parentComponent), listens on the notification bus, keeps one owning slot per side
// panel kind and shows the version-error panel when the firmware is too old.
class ZavMainEditorBase : public juce::Component,
                          public juce::ZavMessageManagerListener,
                          public ZavPanelHost
{
public:
    // `panelKinds` counts the editor's side panels, the version-error panel (the last slot) among them.
    ZavMainEditorBase (int width, int height, int panelKinds);
    ~ZavMainEditorBase() override;

    // Deletes every open side panel and clears its slot.
    void closePanel() override;

    // The settings panel of the model this editor was built for, in the SidePanelKind slot.
    juce::Component* openSettingPanel() override;

    // The device id of the model this editor was built for (it stays when the device goes away).
    int getModelDeviceId() const noexcept { return modelDeviceId; }

    void handleNotification (int id, void* data, int size) override;

    int getPanelKindCount() const noexcept { return (int) sidePanels.size(); }
    int getVersionErrorSlot() const noexcept { return getPanelKindCount() - 1; }
    juce::Component* getSidePanel (int kind) const noexcept;

protected:
    // Puts `panel` in its slot (deleting what was there), shows it at the editor's size.
    void showSidePanel (int kind, std::unique_ptr<juce::Component> panel);

    // For a constructor that fails part way: the editor CommonCode named before this one is
    // named again.
    void restorePreviousEditor();

    // Firmware too old: shows the version-error panel, or, while it shows, closes every panel.
    void toggleVersionErrorPanel();

    // Layout step: the open side panels and the preset progress panel keep their corner and
    // take the editor's size.
    void fitSidePanelsToEditor();

private:
    std::vector<std::unique_ptr<juce::Component>> sidePanels;
    juce::Component::SafePointer<juce::Component> previousEditor;
    const int modelDeviceId;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavMainEditorBase)
};
