#pragma once

// The complete vocabulary of the notification bus: two names and the numbered notifications.
// Payload pointers are valid only during the call; copy what you need to keep.

/** Named notifications (compared case-sensitively). */
namespace ZavNotificationName
{
// 2 bytes: [0] 1 = a port was opened / the connection announced, 0 = a port was closed;
//          [1] 1 = the input port, 0 = the output port.
inline constexpr const char* midiDeviceChange = "MIDI Device Change";
// No payload: the first reads of a newly recognised model have been queued.
inline constexpr const char* deviceDataOK = "ZAV_MIDI_IO_DeviceDataOK";
} // namespace ZavNotificationName

/** Numbered notifications; the comment gives the payload. */
enum ZavNotificationId : int
{
    NotifyPresetChanged        = 1,  // none
    NotifyModuleLinkChanged    = 2,  // none
    NotifyPresetStateChanged   = 3,  // none
    NotifySystemSetChanged     = 4,  // none
    NotifyDeviceStateChanged   = 5,  // none
    NotifyAuxEQChanged         = 6,  // none
    NotifySpeakerEQChanged     = 7,  // none
    NotifyIRSpectrumData       = 8,  // 8192 bytes: 2048 floats
    NotifyIRNameChanged        = 9,  // none
    NotifyLocalIRData          = 10, // none
    NotifyIRDeleted            = 11, // none
    NotifyDeviceCC             = 12, // 4 bytes: (controller << 8) | value; or 2 bytes: IR slot (uint16)
    NotifyKeyPressed           = 13, // 4 bytes: int key code
    NotifyDrumLoopChanged      = 14, // none
    NotifyTunerChanged         = 15, // 4 bytes: the tuner block
    NotifyTunerSignal          = 16, // 1 byte
    NotifyTunerNote            = 17, // 1 byte
    NotifyTunerString          = 18, // 1 byte
    NotifyTunerCents           = 19, // 1 byte
    NotifyStickyChanged        = 20, // none
    NotifyConnectionState      = 21, // 1 byte: bool connected
    NotifyMainComponentCreated = 22, // a juce::String holding the input port name
    NotifyFirmwareTooOld       = 23  // none
};
