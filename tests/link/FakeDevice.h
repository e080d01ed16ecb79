/*
 * A scripted test device on the virtual cable. The constructor plugs it and routes every message
 * it receives to received. received logs the bytes under the lock, wakes any waiters, then runs
 * the script outside the lock. A script may answer through send, which goes back to the editor.
 * bytesOf and messageOf convert between MidiMessage and byte vectors, with timestamp 0.
 */
#pragma once

#include <zav_link/zav_link.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace linktest
{
using Bytes = std::vector<juce::uint8>;

inline Bytes bytesOf (const juce::MidiMessage& m)
{
    return Bytes (m.getRawData(), m.getRawData() + m.getRawDataSize());
}

inline juce::MidiMessage messageOf (const Bytes& b)
{
    return juce::MidiMessage (b.data(), (int) b.size(), 0.0);
}

/** A scripted device on the virtual cable: records what the editor sends and answers through
    an optional script (called on the editor's sending thread). */
class FakeDevice
{
public:
    using Script = std::function<void (const Bytes& received, FakeDevice& self)>;

    FakeDevice (dravon::VirtualCable& cable, const juce::String& inputName, const juce::String& outputName)
        : device (cable.plug (inputName, outputName))
    {
        device->setReceiver ([this] (const juce::MidiMessage& m) { received (m); });
    }

    // Releases the device before the lock, log and script are destroyed, which declaration order
    // alone would not do.
    ~FakeDevice() { device.reset(); }

    void setScript (Script s)
    {
        const std::lock_guard<std::mutex> sl (lock);
        script = std::move (s);
    }

    void send (const Bytes& b) { device->sendToEditor (messageOf (b)); }

    std::vector<Bytes> receivedMessages()
    {
        const std::lock_guard<std::mutex> sl (lock);
        return log;
    }

    size_t count()
    {
        const std::lock_guard<std::mutex> sl (lock);
        return log.size();
    }

    /** Waits (on a condition, not a fixed sleep) until at least n messages have arrived. */
    bool waitForCount (size_t n, int timeoutMs = 5000)
    {
        std::unique_lock<std::mutex> sl (lock);
        // The predicate is checked under the lock, so arrivals before the wait and spurious
        // wakeups are handled; returns false on timeout.
        return arrived.wait_for (sl, std::chrono::milliseconds (timeoutMs), [&] { return log.size() >= n; });
    }

    juce::String inputId() const  { return device->getInputIdentifier(); }
    juce::String outputId() const { return device->getOutputIdentifier(); }

    std::shared_ptr<dravon::VirtualDevice> device;

private:
    void received (const juce::MidiMessage& m)
    {
        // The script is copied under the lock and run unlocked, so a script can call count or send
        // without deadlocking on the non-recursive mutex.
        Script s;
        const auto b = bytesOf (m);
        {
            const std::lock_guard<std::mutex> sl (lock);
            log.push_back (b);
            s = script;
        }
        arrived.notify_all();
        if (s)
            s (b, *this);
    }

    std::mutex lock;
    std::condition_variable arrived;
    std::vector<Bytes> log;
    Script script;
};
} // namespace linktest
