#pragma once

// What the protocol shows of preset transfers on screen. The protocol reports each step here; the
// user interface's shared services register the one view (the preset progress panel, the preset
// hint, the side panels). In a program without screens nothing is registered and the reports go
// nowhere. Message thread only.
class PresetTransferView
{
public:
    enum class Direction
    {
        importToDevice = 1,
        exportToFile = 2
    };

    virtual ~PresetTransferView() = default;

    // A single preset has been loaded into the device.
    virtual void presetLoaded() = 0;
    // A transfer of `presetCount` presets begins; each one done is reported by presetTransferred.
    virtual void transferStarted (int presetCount, Direction direction) = 0;
    virtual void presetTransferred() = 0;
    // The transfer ends before its last preset (a file could not be written).
    virtual void transferStopped() = 0;
    // A finished action closes the side panels of the editor on screen.
    virtual void closeSidePanels() = 0;

    // The registered view, or null.
    static PresetTransferView* current() noexcept;
    // Registers `view` (null: none). A view unregisters itself before it goes.
    static void setCurrent (PresetTransferView* view) noexcept;
};
