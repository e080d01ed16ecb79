#pragma once

#include "../bus/ListenerManager.h"
#include "../ports/MidiPorts.h"
#include "../usb/ZavLibUSBManager.h"

#include <atomic>

namespace juce
{
/*  The one MIDI connection to the amplifier.

    - Outgoing queue: callers on any thread append messages; the send thread sends the head,
      waits, and removes it or sends it again. Every incoming message is first offered to the
      head's reply matcher; only unclaimed messages reach the listeners.
    - Ports: opened by name inside polling windows (after start-up and after USB hot-plug
      events) or by hand (settings panels), always through dravon::MidiPorts.
    - Timers (ids of the MultiTimer): 0 poll, 1 start polling, 2 end polling, 3 close the ports
      after a hot-plug event, 4 end the polling after a hot-plug event, 6 announce a connection.

    Threads: ports, timers and announcements on the message thread; matching and listener calls
    on the MIDI input thread; sending on "SendThread"; hotPlugEvent on the USB thread.
*/
class ZAV_MIDI_IO : public AsyncUpdater,
                    public MidiInputCallback,
                    public ZavLibUSBManager::Listener,
                    public MultiTimer
{
public:
    /** Delays in milliseconds. */
    struct _TimerDelayParams
    {
        int32 pollInterval = 1000;       // period of the poll (timer 0)
        int32 pollStartDelay = 2000;     // timer 1 starts polling; <= 0: at once
        int32 pollWindow = 10000;        // timer 2 ends polling this long after it started
        int32 hotPlugDelay = 100;        // timer 3 closes the ports after a hot-plug event
        int32 hotPlugPollWindow = 10000; // timer 4 ends the polling that timer 3 starts
        int32 reservedDelay = 0;         // unused
        int32 deviceChangeDelay = 0;     // timer 6 announces a connection (at least 1 ms)
    };

    enum TimerIds
    {
        TimerPoll = 0,
        TimerStartPolling = 1,
        TimerEndPolling = 2,
        TimerHotPlugClose = 3,
        TimerHotPlugEndPolling = 4,
        TimerAnnounce = 6
    };

    struct SendData;
    using CheckFunction = int (*) (const MidiMessage&, SendData*);
    using CheckCallback = std::function<int (const MidiMessage&, SendData*)>;
    using ProgressCallback = std::function<void (int, void*, unsigned long)>;
    using BeforeSendCallback = std::function<void (SendData*)>;

    /** One queued outgoing message. Owned by the queue once appended. */
    struct SendData
    {
        MidiMessage midiMessage;
        CheckFunction checkFunction = nullptr;   // alternative matcher
        pointer_sized_int removeOnAnyReply = 0;  // non-zero: any reply removes a matcher-less entry
        CheckCallback checkCallback;             // the reply matcher
        ProgressCallback progressCallback;       // kept, never called by the link
        BeforeSendCallback beforeSendCallback;   // called just before each send
        int waitTime = 0;                        // ms to wait after sending
        bool mergeable = false;                  // control change that may be merged
        // Asked before every send after the first (under the queue lock, so it must be quick);
        // false drops the entry unsent instead of sending it again. Empty: resent without limit.
        std::function<bool()> resendWanted;

        bool expectsReply() const
        {
            return checkCallback != nullptr || checkFunction != nullptr
                || progressCallback != nullptr || removeOnAnyReply != 0;
        }

        ~SendData();

    private:
        friend class ZAV_MIDI_IO;
        uint64 serial = 0;   // tells a head apart from a later entry at the same address
        int timesSent = 0;
    };

    /** Receiver of incoming MIDI that no reply matcher claimed, and of announcements. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** source is null for ports of the virtual cable. */
        virtual void handleIncomingMidiMessage (MidiInput* source, const MidiMessage& message) { ignoreUnused (source, message); }
        virtual void handlePartialSysexMessage (MidiInput* source, const uint8* data, int numBytesSoFar, double timestamp)
        {
            ignoreUnused (source, data, numBytesSoFar, timestamp);
        }
        virtual void deviceConnectChange (bool connected, bool input, String name) { ignoreUnused (connected, input, name); }
        /** Never called by the link. */
        virtual void cancleAllOutputMessage() {}
    };

    class SendThread : public Thread
    {
    public:
        explicit SendThread (ZAV_MIDI_IO& owner);
        ~SendThread() override;
        void run() override;

        ZAV_MIDI_IO& owner;
        WaitableEvent sendEvent;     // auto-reset
        WaitableEvent queuedEvent;   // auto-reset: the queue stopped being empty (ends idling)
    };

    explicit ZAV_MIDI_IO (_TimerDelayParams delays);
    ~ZAV_MIDI_IO() override;

    //==============================================================================
    // Queueing (any thread). Messages queued while a port is closed are dropped.

    /** A system-exclusive message; F0 ... F7 is added unless data already starts with F0 and
        ends with F7. */
    void addOutputMessageFromData (const void* data, int size, const CheckCallback& check,
                                   const ProgressCallback& progress = {}, bool unused = false, int waitTime = 1000);
    /** A control change on channel 1, mergeable with later changes of the same controller. */
    void addControllerEvent (int controller, int value, int = 0, bool = false, int = 0, bool = false);
    /** A program change on channel 1. */
    void addProgramChange (int program, int = 0, bool = false, int = 0);
    /** Takes ownership; wake tells the send thread at once when the queue was empty. */
    void addOutputMessage (SendData* entry, bool wake);

    void removeFirstMsgInList();
    void removeAllMsgInList();
    int getNumQueuedMessages() const;

    /** Quitting begins: everything queued so far is discarded, nothing more goes out and no
        incoming message is matched or handed on. What is queued from now on (the closing screens'
        last writes) waits for sendUnsentMessagesAndClear(). */
    void beginShutDown();
    /** The end of the quit: what was queued since beginShutDown() is sent once, in order and a few
        milliseconds apart, without waiting for any reply; then the queue is empty. Without an
        earlier beginShutDown() the quit begins here and nothing is sent. Never waits for the
        device. */
    void sendUnsentMessagesAndClear();

    // Holds the queue for its lifetime: the entries added meanwhile go out in the order added,
    // with nothing another thread adds (a reply's follow-up request) between them. Nothing is
    // sent and no reply is matched until it ends, so keep it to a burst of additions.
    class ScopedQueueBatch
    {
    public:
        explicit ScopedQueueBatch (ZAV_MIDI_IO& io) : lock (io.msgListLock) {}

    private:
        const ScopedLock lock;
        JUCE_DECLARE_NON_COPYABLE (ScopedQueueBatch)
    };

    //==============================================================================
    // Ports (message thread).

    void addAutoConnectMidiDevcie (String inputName, String outputName);
    void setAutoConnectMidiDevice (String name, Listener* listener);
    void startAutoConnect();
    void addUSBListener (unsigned short vendorId, unsigned short productId);

    /** Opens the source with exactly this identifier; on failure closes the input. */
    bool setMidiInput (String identifier, Listener* listener);
    /** Opens the destination with exactly this identifier; on failure closes the output. */
    bool setMidiOutput (String identifier);
    /** One poll step for one port; true when the port changed. */
    bool checkDeivceIfChanged (bool input);
    /** Closes one port (the output after emptying the queue) and announces it. */
    void disConnectDevice (bool input);
    /** Announces a connection to the listeners and on the bus. */
    void sentDeviceChangeEvent (bool input, bool = false);
    /** One poll (what timer 0 does). */
    void poll();

    /** Stops the input so nothing more is delivered (teardown). */
    void stopInput();

    bool isInputOpen() const noexcept  { return inputOpen.load(); }
    bool isOutputOpen() const noexcept { return outputOpen.load(); }
    bool isConnected() const noexcept  { return isInputOpen() && isOutputOpen(); }
    /** Name and identifier of the open port; empty when closed (message thread). */
    MidiDeviceInfo getInputInfo() const;
    MidiDeviceInfo getOutputInfo() const;

    /** Listeners of incoming MIDI and announcements. */
    ListenerManager<Listener> listeners;

    /** Test seam: called on the send thread each time it has chosen the head it sends next, with
        a copy of that head's message, before the send and outside the queue lock. Set it before
        anything is queued. */
    std::function<void (const MidiMessage& head)> onHeadChosen;

    const _TimerDelayParams& getTimerDelay() const noexcept { return timerDelay; }
    ZavLibUSBManager* getUSBManager() const noexcept { return usbManager; }

    //==============================================================================
    void handleAsyncUpdate() override {}
    void hotPlugEvent (ZavLibUSBManager::HotPlugEvent event) override;
    void handleIncomingMidiMessage (MidiInput* source, const MidiMessage& message) override;
    void handlePartialSysexMessage (MidiInput* source, const uint8* data, int numBytesSoFar, double timestamp) override;
    void timerCallback (int timerId) override;

    /** The open ports (message thread only; other threads use isInputOpen / isOutputOpen). */
    std::unique_ptr<dravon::MidiInputPort> midiInput;
    std::unique_ptr<dravon::MidiOutputPort> midiOutput;

private:
    // The head the send thread sends next, with what it decides for it: both taken under the queue
    // lock at the same moment, so they belong to one entry.
    struct ChosenHead
    {
        uint64 serial = 0;          // 0: nothing to send
        bool expectsReply = false;
        int wait = 1;               // ms to wait after sending it
        MidiMessage message;        // a copy, only for onHeadChosen
    };

    ChosenHead chooseHead();
    // Sends the head if it is still the chosen entry; false when it is gone (the thread chooses
    // again) or dropped because nobody wants its resend.
    bool sendMessageInListNow (uint64 chosenSerial);
    void mergeControlChangesAtHead();
    std::unique_ptr<SendData> takeHeadIfStill (uint64 serial);
    void removeHeadIfStill (uint64 serial);
    void deleteOutput();
    void deleteInput();
    void postDeviceChange (bool opened, bool input);
    void restartPollingWindow();
    // Stops every connection timer, then starts `startId` after `delay` and `endId` after
    // `delay + window`; a delay of 0 restarts polling at once instead.
    void scheduleWindow (int startId, int endId, int delay, int window);

    const std::shared_ptr<dravon::MidiPortBackend> backend;   // outlives the ports
    _TimerDelayParams timerDelay;

    ZavLibUSBManager* usbManager = nullptr;
    bool ownsUSBManager = false;

    Listener* autoConnectListener = nullptr;
    StringArray autoConnectInputNames, autoConnectOutputNames;

    std::atomic<bool> inputOpen { false }, outputOpen { false };

    mutable CriticalSection msgListLock;   // the queue and its entries
    Array<SendData*> msgList;
    uint64 nextSerial = 1;
    std::atomic<bool> shuttingDown { false };

    // Held while the send thread uses the output port and while the port is replaced or closed,
    // so a port is never deleted under a send. Taken after msgListLock, never before it.
    CriticalSection outputLock;

    std::unique_ptr<SendThread> sendThread;

    JUCE_DECLARE_NON_COPYABLE (ZAV_MIDI_IO)
};
} // namespace juce

/** The owner of the one link; filled by ZavMidi's constructor, emptied at shut-down. */
struct ZAV_MIDI_IO_Manager
{
    static inline std::unique_ptr<juce::ZAV_MIDI_IO> sharedMidiIO;
};
