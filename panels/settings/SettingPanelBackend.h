#pragma once

#include <juce_core/juce_core.h>

#include <memory>

class DeviceStateStore;

/*  How a settings panel reaches its model's device: which store holds the system settings (and,
    on the K line, the sticky block), how a changed block goes out, and whether the dragged
    controls (dry/wet knob, level faders) go out as control changes or inside the whole block.
*/
class SettingPanelBackend
{
public:
    virtual ~SettingPanelBackend() = default;

    // The model's store once it is initialised; null before (or without) a recognised device.
    virtual DeviceStateStore* store() const = 0;

    // Queues the whole system settings block / sticky block as the store holds it.
    virtual void sendSystemBlock() = 0;
    virtual void sendStickyBlock() {}

    // K line: a dragged control goes out as one control change, its controller number read from
    // the store's controller table at `slot`; elsewhere the whole system block goes out.
    virtual bool sendsDragsAsControlChanges() const { return false; }

    // The connected device's firmware text.
    juce::String firmwareVersion() const;

    // One backend per model line.
    static std::unique_ptr<SettingPanelBackend> forJ7();
    static std::unique_ptr<SettingPanelBackend> forJ4();
    static std::unique_ptr<SettingPanelBackend> forR9(); // R6 and R9
    static std::unique_ptr<SettingPanelBackend> forK1();
    static std::unique_ptr<SettingPanelBackend> forK3();
    static std::unique_ptr<SettingPanelBackend> forK5(); // each write in the connected K5's framing
};
