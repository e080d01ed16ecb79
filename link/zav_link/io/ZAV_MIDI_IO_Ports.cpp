/*
 * Opens and closes the link's MIDI ports through the backend and runs the auto-connect poll.
 * setMidiInput and setMidiOutput open a port by its exact identifier and replace the old port.
 * checkDeivceIfChanged, called by poll, either closes a port whose device is no longer listed or
 * opens the first device whose name matches an auto-connect name. When the poll reports changes,
 * it schedules the announce timer; disConnectDevice closes a port and posts the closing on the
 * bus. Output ports are swapped under outputLock, so the send thread never uses a port that is
 * being deleted.
 */
#include "ZAV_MIDI_IO.h"
#include "../bus/ZavMessageManager.h"

// Ports: opening by identifier, the auto-connect poll, closing and announcing.

namespace juce
{
void ZAV_MIDI_IO::addAutoConnectMidiDevcie (String inputName, String outputName)
{
    autoConnectInputNames.add (inputName);
    autoConnectOutputNames.add (outputName);
}

void ZAV_MIDI_IO::setAutoConnectMidiDevice (String name, Listener* listener)
{
    // An empty name leaves the current auto-connect names and listener untouched.
    if (name.isEmpty())
        return;

    // Replaces the names added by addAutoConnectMidiDevcie instead of adding to them, and uses the
    // same name for both sides.
    autoConnectInputNames.clear();
    autoConnectOutputNames.clear();
    autoConnectInputNames.add (name);
    autoConnectOutputNames.add (name);
    autoConnectListener = listener;
}

void ZAV_MIDI_IO::addUSBListener (unsigned short vendorId, unsigned short productId)
{
    if (usbManager != nullptr)
        usbManager->addUSBDevice (vendorId, productId);
}

//==============================================================================
bool ZAV_MIDI_IO::setMidiInput (String identifier, Listener* listener)
{
    std::unique_ptr<dravon::MidiInputPort> port;
    // An empty identifier opens nothing, so the current input is closed.
    if (identifier.isNotEmpty())
        port = backend->openInput (identifier, this);

    if (port == nullptr)
    {
        deleteInput();
        return false;
    }

    // The listener is removed and then added again, so passing one that is already registered does
    // not register it a second time.
    listeners.remove (listener);
    if (listener != nullptr)
        listeners.add (listener);

    // The old input stops before the new one starts, so two ports never deliver at once.
    deleteInput();
    midiInput = std::move (port);
    inputOpen = true;
    midiInput->start();
    return true;
}

bool ZAV_MIDI_IO::setMidiOutput (String identifier)
{
    std::unique_ptr<dravon::MidiOutputPort> port;
    if (identifier.isNotEmpty())
        port = backend->openOutput (identifier);

    if (port == nullptr)
    {
        deleteOutput();
        return false;
    }

    // The old port is moved out under the lock but cleared and destroyed after the lock is
    // released, so the send thread waits only for the swap.
    std::unique_ptr<dravon::MidiOutputPort> old;
    {
        const ScopedLock ol (outputLock);   // never while a message is handed to the port
        old = std::move (midiOutput);
        midiOutput = std::move (port);
    }
    outputOpen = true;

    if (old != nullptr)
        old->clearAllPendingMessages();
    return true;
}

void ZAV_MIDI_IO::deleteInput()
{
    // The flag is cleared before the port stops, so isConnected turns false for other threads
    // first.
    inputOpen = false;
    if (midiInput != nullptr)
    {
        midiInput->stop();   // returns when no delivery is in progress
        midiInput.reset();
    }
}

void ZAV_MIDI_IO::deleteOutput()
{
    outputOpen = false;
    std::unique_ptr<dravon::MidiOutputPort> old;
    {
        const ScopedLock ol (outputLock);
        old = std::move (midiOutput);
    }
    if (old != nullptr)
        old->clearAllPendingMessages();
}

void ZAV_MIDI_IO::stopInput()
{
    deleteInput();
}

MidiDeviceInfo ZAV_MIDI_IO::getInputInfo() const
{
    return midiInput != nullptr ? midiInput->getDeviceInfo() : MidiDeviceInfo();
}

MidiDeviceInfo ZAV_MIDI_IO::getOutputInfo() const
{
    return midiOutput != nullptr ? midiOutput->getDeviceInfo() : MidiDeviceInfo();
}

//==============================================================================
namespace
{
bool listsIdentifier (const Array<MidiDeviceInfo>& devices, const String& identifier)
{
    for (auto& d : devices)
        if (d.identifier == identifier)
            return true;
    return false;
}
} // namespace

bool ZAV_MIDI_IO::checkDeivceIfChanged (bool input)
{
    if (input)
    {
        if (midiInput != nullptr)
        {
            // The open device is still listed under its identifier, so nothing changed.
            if (listsIdentifier (backend->getInputs(), midiInput->getDeviceInfo().identifier))
                return false;

            deleteInput();   // the device vanished: closed without an announcement
            return true;
        }

        // Auto-connecting the input needs a listener as well, because the opened port is
        // registered with it; the output side needs only names.
        if (autoConnectInputNames.isEmpty() || autoConnectListener == nullptr)
            return false;

        for (auto& source : backend->getInputs())
        {
            for (auto& name : autoConnectInputNames)
            {
                // This is a substring match: the first source in backend order whose name contains
                // any auto-connect name is chosen, e.g. the name "Amp" matches a source named "Amp
                // MIDI 1".
                if (source.name.contains (name))
                {
                    setMidiInput (source.identifier, autoConnectListener);
                    return true;
                }
            }
        }
        return false;
    }

    if (midiOutput != nullptr)
    {
        if (listsIdentifier (backend->getOutputs(), midiOutput->getDeviceInfo().identifier))
            return false;

        deleteOutput();   // vanished: the queue is left as it is
        return true;
    }

    if (autoConnectOutputNames.isEmpty())
        return false;

    // Taken once, so both passes see the same list.
    const auto destinations = backend->getOutputs();

    // A destination named exactly like an auto-connect name wins over one that only contains it.
    for (auto& destination : destinations)
    {
        if (autoConnectOutputNames.contains (destination.name))
        {
            setMidiOutput (destination.identifier);
            return true;
        }
    }

    for (auto& destination : destinations)
    {
        for (auto& name : autoConnectOutputNames)
        {
            if (destination.name.contains (name))
            {
                setMidiOutput (destination.identifier);
                return true;
            }
        }
    }
    return false;
}

void ZAV_MIDI_IO::poll()
{
    // The output is checked only when the input step reported a change, and the announcement is
    // scheduled only when both steps did. The timer is stopped first so the delay restarts, and a
    // delay of 0 or less becomes 1 ms.
    if (checkDeivceIfChanged (true) && checkDeivceIfChanged (false))
    {
        stopTimer (TimerAnnounce);
        startTimer (TimerAnnounce, jmax (1, (int) timerDelay.deviceChangeDelay));
    }
}

void ZAV_MIDI_IO::disConnectDevice (bool input)
{
    if (input)
    {
        deleteInput();
    }
    else
    {
        // The queue is emptied before the port goes, so nothing queued for this port is sent
        // later.
        removeAllMsgInList();

        outputOpen = false;
        std::unique_ptr<dravon::MidiOutputPort> old;
        {
            const ScopedLock ol (outputLock);
            old = std::move (midiOutput);
        }
        if (old != nullptr)
        {
            // Unlike deleteOutput, this also stops the port's background thread before clearing
            // what is pending.
            old->stopBackgroundThread();
            old->clearAllPendingMessages();
        }
    }

    postDeviceChange (false, input);
}

void ZAV_MIDI_IO::sentDeviceChangeEvent (bool input, bool)
{
    const auto names = input ? autoConnectInputNames : autoConnectOutputNames;

    listeners.call ([&] (Listener& l)
    {
        // Each listener is told once per auto-connect name of that side, e.g. two input names give
        // two calls per listener.
        for (auto& name : names)
            l.deviceConnectChange (true, input, name);
    });

    postDeviceChange (true, input);
}

void ZAV_MIDI_IO::postDeviceChange (bool opened, bool input)
{
    // Uses the layout of midiDeviceChange, e.g. a closed output posts {0, 0} and an announced
    // input posts {1, 1}.
    uint8 payload[2] = { (uint8) (opened ? 1 : 0), (uint8) (input ? 1 : 0) };
    ZavMessageManager::postNotification (String (ZavNotificationName::midiDeviceChange), payload, 2);
}
} // namespace juce
