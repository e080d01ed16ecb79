/*
  ==============================================================================

   BEGIN_JUCE_MODULE_DECLARATION

    ID:                 zav_link
    vendor:             dravon
    version:            0.1.0
    name:               Dravon device link
    description:        The one USB MIDI connection to the amplifier: notification bus, outgoing
                        queue with reply matching, port polling, USB hot-plug and incoming fan-out.
    license:            GPL-3.0
    minimumCppStandard: 17

    dependencies:       juce_core juce_events juce_gui_basics juce_audio_basics juce_audio_devices

   END_JUCE_MODULE_DECLARATION

  ==============================================================================
*/

#pragma once
#define ZAV_LINK_H_INCLUDED

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_devices/juce_audio_devices.h>

#include <atomic>
#include <functional>
#include <memory>

#include "common/Singleton.h"
#include "bus/ListenerManager.h"
#include "bus/ZavNotifications.h"
#include "bus/ZavMessageManager.h"
#include "ports/MidiPorts.h"
#include "ports/SystemMidiBackend.h"
#include "ports/VirtualCable.h"
#include "usb/ZavLibUSBManager.h"
#include "io/ZAV_MIDI_IO.h"
#include "io/ZavMidi.h"
