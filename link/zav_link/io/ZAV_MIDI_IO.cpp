#include "ZAV_MIDI_IO.h"

// Construction, teardown, the link's timers and the reaction to USB hot-plug events.

namespace juce
{
ZAV_MIDI_IO::ZAV_MIDI_IO (_TimerDelayParams delays)
    : backend (dravon::MidiPorts::backend()),
      timerDelay (delays)
{
    sendThread = std::make_unique<SendThread> (*this);
    sendThread->startThread();

    if (ZavLibUSBManager::shardManager == nullptr)
    {
        ZavLibUSBManager::shardManager = new ZavLibUSBManager();
        ownsUSBManager = true;
    }

    usbManager = ZavLibUSBManager::shardManager;
    usbManager->addListener (this);
}

ZAV_MIDI_IO::~ZAV_MIDI_IO()
{
    // Input first: after this nothing arrives on the MIDI input thread, so no listener (and no
    // matcher) is called while the rest goes away.
    deleteInput();
    listeners.clear();

    if (usbManager != nullptr)
    {
        usbManager->removeListener (this);   // waits for a hot-plug call in progress
        if (ownsUSBManager)
        {
            delete usbManager;
            ZavLibUSBManager::shardManager = nullptr;
        }
        usbManager = nullptr;
    }

    for (auto id : { TimerStartPolling, TimerPoll, TimerEndPolling, TimerHotPlugClose,
                     TimerHotPlugEndPolling, TimerAnnounce })
        stopTimer (id);

    // Stopped before the pointer is cleared: the running thread still reaches its event through it.
    sendThread->signalThreadShouldExit();
    sendThread->sendEvent.signal();
    sendThread->queuedEvent.signal();
    // No time limit: every wait of the thread was just woken, so it ends as soon as it is
    // scheduled, and on a loaded machine a limit would end in a forced kill that aborts the program.
    sendThread->stopThread (-1);
    sendThread.reset();

    deleteOutput();

    const ScopedLock sl (msgListLock);
    for (auto* entry : msgList)
        delete entry;   // discarded without callbacks
    msgList.clear();
}

void ZAV_MIDI_IO::startAutoConnect()
{
    if (timerDelay.pollStartDelay > 0)
    {
        startTimer (TimerStartPolling, timerDelay.pollStartDelay);
        startTimer (TimerEndPolling, timerDelay.pollStartDelay + timerDelay.pollWindow);
    }
    else
    {
        startTimer (TimerPoll, timerDelay.pollInterval);
    }
}

void ZAV_MIDI_IO::restartPollingWindow()
{
    startTimer (TimerPoll, timerDelay.pollInterval);
    if (timerDelay.pollWindow > 0)
        startTimer (TimerEndPolling, timerDelay.pollWindow);
}

void ZAV_MIDI_IO::hotPlugEvent (ZavLibUSBManager::HotPlugEvent event)
{
    // Arrival and departure are treated alike; anything else is not an event.
    if (event != ZavLibUSBManager::HotPlugNone && event != ZavLibUSBManager::HotPlugArrived
        && event != ZavLibUSBManager::HotPlugLeft)
        return;

    // Not connected: look for the amplifier again after the start delay; connected: check after
    // the hot-plug delay whether the ports went away.
    if (! isConnected())
        scheduleWindow (TimerStartPolling, TimerEndPolling, timerDelay.pollStartDelay, timerDelay.pollWindow);
    else
        scheduleWindow (TimerHotPlugClose, TimerHotPlugEndPolling, timerDelay.hotPlugDelay,
                        timerDelay.hotPlugPollWindow);
}

void ZAV_MIDI_IO::scheduleWindow (int startId, int endId, int delay, int window)
{
    if (delay <= 0)
    {
        restartPollingWindow();
        return;
    }

    for (auto id : { TimerPoll, TimerStartPolling, TimerEndPolling, TimerHotPlugClose,
                     TimerHotPlugEndPolling, TimerAnnounce })
        stopTimer (id);

    startTimer (startId, delay);
    startTimer (endId, delay + window);
}

void ZAV_MIDI_IO::timerCallback (int timerId)
{
    switch (timerId)
    {
        case TimerPoll:
            poll();
            break;

        case TimerStartPolling:
            stopTimer (TimerStartPolling);
            startTimer (TimerPoll, timerDelay.pollInterval);
            break;

        case TimerEndPolling:
            stopTimer (TimerPoll);
            stopTimer (TimerEndPolling);
            break;

        case TimerHotPlugClose:
            stopTimer (TimerHotPlugClose);
            startTimer (TimerPoll, timerDelay.pollInterval);
            disConnectDevice (false);
            disConnectDevice (true);
            break;

        case TimerHotPlugEndPolling:
            stopTimer (TimerPoll);
            stopTimer (TimerHotPlugEndPolling);
            break;

        case TimerAnnounce:
            stopTimer (TimerAnnounce);
            sentDeviceChangeEvent (true);
            break;

        default:
            break;
    }
}
} // namespace juce
