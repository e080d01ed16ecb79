#pragma once

#include "../common/Singleton.h"
#include "ZAV_MIDI_IO.h"

/** The process-wide entry point to the device link: creates the link (if none exists), starts its
    first polling window and passes incoming MIDI that no reply matcher claimed on to its own
    listeners (the protocol object of the connected model), the most recently registered first.

    Threads: deliveries run on the MIDI input thread; the listener list may change on any thread.
    A listener removed (by removeListener / removeAllListeners) is not called after the call
    returns, unless the removal was made from inside a delivery on the delivering thread, where
    only the listener making the call may still be running. The destructor takes ZavMidi off the
    link's listeners first, so the link never calls a deleted ZavMidi. */
class ZavMidi : public Singleton<ZavMidi>,
                public juce::ZAV_MIDI_IO::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) = 0;
    };

    ~ZavMidi() override;

    /** Appends l unless it is null or already registered. */
    void addListener (Listener* l);
    void removeListener (Listener* l);
    void removeAllListeners();
    int getNumListeners() const { return listeners->size(); }

    juce::ZAV_MIDI_IO* getMidiIO() const noexcept { return midiIO; }

    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;

    /** The delays ZavMidi gives a link it creates. */
    static juce::ZAV_MIDI_IO::_TimerDelayParams defaultTimerDelays() { return { 1000, 2000, 10000, 100, 10000, 0, 0 }; }

    /** The link, held by ZAV_MIDI_IO_Manager::sharedMidiIO (not owned). */
    juce::ZAV_MIDI_IO* midiIO = nullptr;

private:
    friend class Singleton<ZavMidi>;
    ZavMidi();

    // Shared so that a delivery can finish its walk even if a listener deletes ZavMidi.
    std::shared_ptr<juce::ListenerManager<Listener>> listeners = std::make_shared<juce::ListenerManager<Listener>>();
    // Cleared by the destructor; a delivery that deleted ZavMidi stops at once.
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>> (true);
};

/** Tears the link down in a safe order: input stopped first, then ZavMidi deleted (if it exists),
    the link's listeners emptied and the link deleted. For the document window's destructor. */
void shutDownZavLink();
