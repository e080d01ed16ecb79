/*
 * Handles the notifications a main editor receives and the control changes the amp reports on its
 * own. A preset change first reads the current module's type again from the preset and then
 * refreshes the editor. A device control change is shown on the matching knobs and toggles; when
 * it falls in the module range, the editor also refreshes its preset. Ids that are not handled
 * here, and device messages that fail to decode, go to handleLineNotification.
 */
#include "editors/ZavMainEditorBase.h"

#include "controls/ZavToggle.h"
#include "editors/ChainStrip.h"
#include "editors/DeviceValueDisplay.h"
#include "editors/EditorEntries.h"

// The notifications every main editor handles, and the values the amp reports by itself.

void ZavMainEditorBase::handleNotification (int id, void* data, int size)
{
    switch (id)
    {
        case NotifyPresetChanged:
            currentType = (juce::uint8) (currentPreset()[currentModule] & EditorEntries::typeMask);
            updateCurrentPreset (false);
            return;

        case NotifyModuleLinkChanged:
            updateHeadLink();
            return;

        case NotifyPresetStateChanged:
            updatePresetState();
            return;

        case NotifyDeviceCC:
            if (int cc = 0, v = 0; DeviceValueDisplay::decode (data, size, cc, v))
                handleDeviceControlChange (cc, v);
            else
                handleLineNotification (id, data, size);
            return;

        case NotifyFirmwareTooOld:
            toggleVersionErrorPanel();
            return;

        default:
            // The open side panels handle their own.
            handleLineNotification (id, data, size);
            return;
    }
}

void ZavMainEditorBase::handleDeviceControlChange (int cc, int v)
{
    for (auto* knob : DeviceValueDisplay::show (cc, v, knobList, { controls.switchToggle, controls.twoChoiceToggle },
                                                *controls.choiceButton, isAnyPanelOpen()))
        knobFollowedDevice (*knob);

    const int firstModuleCC = controllerAt (EditorEntries::firstModuleEntry);
    const int lastModuleCC = controllerAt (EditorEntries::lastModuleEntry);
    // A module CC counts only when the first module entry has a controller; with first 10 and last
    // 19, cc 12 takes this branch and cc 20 does not.
    if (firstModuleCC >= 0 && cc >= firstModuleCC && cc <= lastModuleCC)
    {
        // A module's type or on/off state changed: the amp has stored it already.
        moduleByteChangedOnDevice (cc);

        juce::Component::SafePointer<ZavMainEditorBase> self (this);
        updateCurrentPreset (false);
        // updateCurrentPreset can end with this editor deleted; the SafePointer shows that, so the
        // patch-level step below never runs on a freed object.
        if (self == nullptr)
            return;
    }

    // This check runs after the module branch too, so a CC that is both a module CC and the
    // patch-level CC updates both.
    if (cc == controllerAt (EditorEntries::patchLevelEntry))
        controls.patchLevel->setValue ((float) v);
}
