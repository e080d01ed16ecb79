/*
 * Creates the shared link on first construction, registers with it and relays each message no
 * reply matcher claimed to this object's listeners, newest first. Delivery keeps its own
 * references to the listener list and the alive flag, so a listener that deletes ZavMidi mid-walk
 * stops later calls without touching freed members. shutDownZavLink stops input before deleting
 * the instance, then empties and deletes the link.
 */
#include "ZavMidi.h"

ZavMidi::ZavMidi()
{
    if (ZAV_MIDI_IO_Manager::sharedMidiIO == nullptr)
        ZAV_MIDI_IO_Manager::sharedMidiIO = std::make_unique<juce::ZAV_MIDI_IO> (defaultTimerDelays());

    midiIO = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
    midiIO->listeners.add (this);
    midiIO->startAutoConnect();
}

ZavMidi::~ZavMidi()
{
    *alive = false;

    // The link must never call a deleted ZavMidi: leave its list (waits for a call in progress).
    if (midiIO != nullptr && ZAV_MIDI_IO_Manager::sharedMidiIO.get() == midiIO)
        midiIO->listeners.remove (this);

    listeners->clear();
}

void ZavMidi::addListener (Listener* l)
{
    listeners->addIfAbsent (l);
}

void ZavMidi::removeListener (Listener* l)
{
    if (l != nullptr)
        listeners->remove (l);
}

void ZavMidi::removeAllListeners()
{
    listeners->clear();
}

void ZavMidi::handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message)
{
    // Keeping these references alive lets a destructor run from inside a callback clear the flag
    // without freeing the list being walked.
    const auto guard = alive;
    const auto list = listeners;
    const juce::MidiMessage copy (message);

    list->callReverse ([&] (Listener& l)
    {
        if (guard->load())
            l.handleIncomingMidiMessage (source, copy);
    });
}

void shutDownZavLink()
{
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->stopInput();

    if (ZavMidi::HasInstance())
        ZavMidi::DeleteInstance();

    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->listeners.clear();

    ZAV_MIDI_IO_Manager::sharedMidiIO.reset();
}
