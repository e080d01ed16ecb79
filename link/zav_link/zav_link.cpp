#ifdef ZAV_LINK_H_INCLUDED
 /* When you add this cpp file to your project, you mustn't include it in a file where you've
    already included any other headers - just put it inside a file on its own, possibly with your config
    flags preceding it, but don't include anything else. That also includes avoiding any automatic prefix
    header files that the compiler may be using.
 */
 #error "Incorrect use of JUCE cpp file"
#endif

#include "zav_link.h"

#include "bus/ZavMessageManager.cpp"
#include "ports/MidiPorts.cpp"
#include "ports/SystemMidiBackend.cpp"
#include "ports/VirtualCable.cpp"
#include "usb/ZavLibUSBManager.cpp"
#include "io/ZAV_MIDI_IO.cpp"
#include "io/ZAV_MIDI_IO_Queue.cpp"
#include "io/ZAV_MIDI_IO_Ports.cpp"
#include "io/ZavMidi.cpp"
