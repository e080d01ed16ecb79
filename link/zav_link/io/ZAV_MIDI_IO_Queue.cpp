#include "ZAV_MIDI_IO.h"

// The outgoing queue: queueing, the send thread, merging and reply matching.

namespace juce
{
ZAV_MIDI_IO::SendData::~SendData()
{
    // Callbacks of a deleted entry are never called: drop them before anything else goes.
    checkCallback = nullptr;
    progressCallback = nullptr;
    beforeSendCallback = nullptr;
    resendWanted = nullptr;
    checkFunction = nullptr;
    removeOnAnyReply = 0;
}

//==============================================================================
void ZAV_MIDI_IO::addOutputMessageFromData (const void* data, int size, const CheckCallback& check,
                                            const ProgressCallback& progress, bool, int waitTime)
{
    if (data == nullptr || size <= 0)
        return;

    auto* bytes = static_cast<const uint8*> (data);
    auto entry = std::make_unique<SendData>();

    if (bytes[0] == 0xF0 && bytes[size - 1] == 0xF7)
    {
        entry->midiMessage = MidiMessage (bytes, size, 0.0);
    }
    else
    {
        HeapBlock<uint8> framed ((size_t) size + 2);
        framed[0] = 0xF0;
        memcpy (framed + 1, bytes, (size_t) size);
        framed[size + 1] = 0xF7;
        entry->midiMessage = MidiMessage (framed.get(), size + 2, 0.0);
    }

    entry->checkCallback = check;
    entry->progressCallback = progress;
    entry->waitTime = waitTime;
    addOutputMessage (entry.release(), true);
}

void ZAV_MIDI_IO::addControllerEvent (int controller, int value, int, bool, int, bool)
{
    auto entry = std::make_unique<SendData>();
    entry->midiMessage = MidiMessage (0xB0, controller & 0x7F, value & 0x7F, 0.0);
    entry->waitTime = 5;
    entry->mergeable = true;
    addOutputMessage (entry.release(), false);
}

void ZAV_MIDI_IO::addProgramChange (int program, int, bool, int)
{
    auto entry = std::make_unique<SendData>();
    entry->midiMessage = MidiMessage (0xC0, program & 0x7F, 0.0);
    entry->waitTime = 5;
    addOutputMessage (entry.release(), false);
}

void ZAV_MIDI_IO::addOutputMessage (SendData* entry, bool wake)
{
    std::unique_ptr<SendData> owned (entry);

    if (owned == nullptr || ! isInputOpen() || ! isOutputOpen())
        return;   // dropped: the device is not (fully) connected

    const ScopedLock sl (msgListLock);
    const bool wasEmpty = msgList.isEmpty();
    owned->serial = nextSerial++;
    msgList.add (owned.release());

    if (wasEmpty && wake)
        sendThread->sendEvent.signal();
    if (wasEmpty)
        sendThread->queuedEvent.signal();
}

int ZAV_MIDI_IO::getNumQueuedMessages() const
{
    const ScopedLock sl (msgListLock);
    return msgList.size();
}

void ZAV_MIDI_IO::removeFirstMsgInList()
{
    {
        const ScopedLock sl (msgListLock);
        if (! msgList.isEmpty())
            delete msgList.removeAndReturn (0);
    }
    sendThread->sendEvent.signal();
}

std::unique_ptr<ZAV_MIDI_IO::SendData> ZAV_MIDI_IO::takeHeadIfStill (uint64 serial)
{
    const ScopedLock sl (msgListLock);
    if (! msgList.isEmpty() && msgList.getFirst() != nullptr && msgList.getFirst()->serial == serial)
        return std::unique_ptr<SendData> (msgList.removeAndReturn (0));
    return {};
}

void ZAV_MIDI_IO::removeHeadIfStill (uint64 serial)
{
    takeHeadIfStill (serial).reset();
    sendThread->sendEvent.signal();
}

void ZAV_MIDI_IO::removeAllMsgInList()
{
    const ScopedLock sl (msgListLock);
    for (int i = msgList.size(); --i >= 0;)
        delete msgList.removeAndReturn (i);
    msgList.clear();
}

void ZAV_MIDI_IO::beginShutDown()
{
    {
        const ScopedLock sl (msgListLock);
        shuttingDown = true;
        // Reads nobody will see, the rest of a transfer, writes the amp can no longer acknowledge.
        removeAllMsgInList();
    }
    sendThread->sendEvent.signal();   // ends the wait for a discarded head at once
}

void ZAV_MIDI_IO::sendUnsentMessagesAndClear()
{
    // The pace of control changes: the device takes the last frames as it takes any others.
    constexpr int paceMs = 5;

    if (! shuttingDown)
        beginShutDown();

    const ScopedLock sl (msgListLock);
    bool first = true;
    while (! msgList.isEmpty())
    {
        mergeControlChangesAtHead();
        std::unique_ptr<SendData> head (msgList.removeAndReturn (0));
        if (head == nullptr || ! isOutputOpen())
            continue;

        if (! first)
            Thread::sleep (paceMs);
        first = false;

        if (head->beforeSendCallback)
            head->beforeSendCallback (head.get());

        const ScopedLock ol (outputLock);
        if (midiOutput != nullptr)
            midiOutput->sendMessageNow (head->midiMessage);
    }
}

//==============================================================================
void ZAV_MIDI_IO::mergeControlChangesAtHead()
{
    auto isControlChange = [] (const SendData* e)
    {
        return e != nullptr && e->midiMessage.getRawDataSize() == 3
            && (e->midiMessage.getRawData()[0] & 0xF0) == 0xB0;
    };

    auto* head = msgList.getFirst();
    if (msgList.size() < 2 || ! head->mergeable || ! isControlChange (head))
        return;

    // Of a run of changes for one controller at the head only the newest goes out.
    while (msgList.size() >= 2)
    {
        auto* current = msgList.getUnchecked (0);
        auto* next = msgList.getUnchecked (1);

        if (! isControlChange (next) || next->midiMessage.getRawData()[1] != current->midiMessage.getRawData()[1])
            break;

        delete msgList.removeAndReturn (0);
    }
}

ZAV_MIDI_IO::ChosenHead ZAV_MIDI_IO::chooseHead()
{
    const ScopedLock sl (msgListLock);

    ChosenHead chosen;
    if (shuttingDown || msgList.isEmpty() || msgList.getFirst() == nullptr)
        return chosen;

    if (isOutputOpen())
        mergeControlChangesAtHead();

    const auto* head = msgList.getFirst();
    chosen.serial = head->serial;
    chosen.expectsReply = head->expectsReply();
    chosen.wait = isOutputOpen() ? jmax (0, head->waitTime) : 1;   // never "forever"
    if (onHeadChosen)
        chosen.message = head->midiMessage;
    return chosen;
}

bool ZAV_MIDI_IO::sendMessageInListNow (uint64 chosenSerial)
{
    const ScopedLock sl (msgListLock);

    auto* head = msgList.isEmpty() ? nullptr : msgList.getFirst();
    if (shuttingDown || head == nullptr || head->serial != chosenSerial)
        return false;

    if (! isOutputOpen())
        return true;   // not sent: the wait that follows paces the retry (or the removal)

    if (head->timesSent > 0 && head->resendWanted && ! head->resendWanted())
    {
        // Nobody waits for this answer any more: drop it and go on with the next entry.
        delete msgList.removeAndReturn (0);
        return false;
    }
    ++head->timesSent;

    if (head->beforeSendCallback)
        head->beforeSendCallback (head);

    const ScopedLock ol (outputLock);
    if (midiOutput != nullptr)
        midiOutput->sendMessageNow (head->midiMessage);
    return true;
}

//==============================================================================
ZAV_MIDI_IO::SendThread::SendThread (ZAV_MIDI_IO& o) : Thread ("SendThread"), owner (o) {}

ZAV_MIDI_IO::SendThread::~SendThread()
{
    signalThreadShouldExit();
    queuedEvent.signal();
    sendEvent.signal();
    stopThread (-1);   // no limit, as in ~ZAV_MIDI_IO
}

void ZAV_MIDI_IO::SendThread::run()
{
    while (! threadShouldExit())
    {
        const auto head = owner.chooseHead();

        if (head.serial == 0)
        {
            // Idle: sleep until something is queued instead of waking every millisecond. An entry
            // queued without a wake-up is then taken after the usual 1 ms wait, one queued with a
            // wake-up at once, exactly as a 1 ms idle poll would.
            queuedEvent.wait (-1);
            sendEvent.wait (1);
            continue;
        }

        if (owner.onHeadChosen)
            owner.onHeadChosen (head.message);

        // A wake-up given before this send (the one that announced the entry, or the acceptance
        // of the entry before it) must not end the wait for this one, or it would go out twice.
        sendEvent.reset();

        // The choice, the send and the wait are one entry's. When the chosen head left the queue
        // meanwhile (a late reply took it, the queue was emptied), the next head is chosen afresh:
        // a plain change must not go out under a request's wait (and then again), nor a request
        // be removed unanswered after a change's wait.
        if (! owner.sendMessageInListNow (head.serial))
            continue;

        // A request stays at the head until a matcher accepts a reply and goes out again after
        // every wait; anything else is removed after its wait.
        const bool woken = sendEvent.wait ((double) head.wait);
        if (! head.expectsReply)
            owner.removeHeadIfStill (head.serial);
        if (! woken)
            sendEvent.reset();
    }
}

//==============================================================================
void ZAV_MIDI_IO::handleIncomingMidiMessage (MidiInput* source, const MidiMessage& message)
{
    // Quitting: the queue holds only the closing screens' last writes, which wait for no reply,
    // and nothing the amp says now is acted on.
    if (shuttingDown)
        return;

    std::unique_ptr<SendData> accepted;   // deleted after the lock is released
    bool claimed = false, wakeSender = false;

    {
        const ScopedLock sl (msgListLock);

        if (! msgList.isEmpty() && msgList.getFirst() != nullptr)
        {
            auto* head = msgList.getFirst();
            const auto serial = head->serial;
            int result = -1;

            if (head->checkCallback)
                result = head->checkCallback (message, head);
            else if (head->checkFunction != nullptr)
                result = head->checkFunction (message, head);
            else if (head->removeOnAnyReply != 0)
                result = 0;

            if (result != -1)
            {
                // Acted on under the same lock, so only the entry the matcher saw is affected.
                claimed = true;
                switch (result)
                {
                    case 0:  accepted = takeHeadIfStill (serial); wakeSender = true; break;
                    case 1:  wakeSender = true; break;
                    case 2:  removeAllMsgInList(); break;
                    default: break;   // swallowed
                }
            }
        }
    }

    if (claimed)
    {
        accepted.reset();
        if (wakeSender)
            sendThread->sendEvent.signal();
        return;
    }

    listeners.call ([&] (Listener& l) { l.handleIncomingMidiMessage (source, message); });
}

void ZAV_MIDI_IO::handlePartialSysexMessage (MidiInput* source, const uint8* data, int numBytesSoFar, double timestamp)
{
    listeners.call ([&] (Listener& l) { l.handlePartialSysexMessage (source, data, numBytesSoFar, timestamp); });
}
} // namespace juce
