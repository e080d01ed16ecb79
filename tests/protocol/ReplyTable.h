#pragma once

#include "tests/protocol/KTestModels.h"
#include "tools/devicesim/SimBytes.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

/*  Replies offered to one request at a time through the real link: the simulated amp answers the
    request with crafted bytes, the link offers them to the head's reply matcher, and what the
    matcher refuses goes on to the link's listeners. So a reply was refused exactly when it shows
    up there, and it was taken when the request is gone from the queue without being sent again.

    A row names the shortest reply its matcher takes; the refusals every row gets are made from it
    (one byte short of what the matcher reads, another direction, another command, the other
    framing), and it is also offered once under a foreign header, which no matcher tests.
*/
namespace dravon::test
{
struct ReplyRow
{
    const char* what;
    std::function<void()> ask;            // queues the request
    sim::SimulatedAmp::Matcher request;   // recognises it at the amp
    Bytes shortest;                       // the shortest reply its matcher takes
    std::vector<Bytes> alsoRefused {};    // replies it must refuse besides the generated ones
    std::function<void()> effect {};      // checks what the taken reply did
    bool generated = true;                // false: only alsoRefused (the version replies)
};

// A device frame in one of the two framings: F0 43 58 70 or F0 00 21 7A 70, command, direction,
// data, F7.
inline Bytes deviceFrame (bool second, juce::uint8 command, juce::uint8 direction, const Bytes& data = {})
{
    return KFrames { second }.frame (command, direction, data);
}

inline Bytes joined (Bytes head, const Bytes& tail)
{
    head.insert (head.end(), tail.begin(), tail.end());
    return head;
}

// A whole message of `size` bytes, F0 ... F7, zero in between.
inline Bytes messageOfLength (size_t size)
{
    Bytes m (size, 0);
    m.front() = 0xF0;
    m.back() = 0xF7;
    return m;
}

// A store block or preset as the device sends it: every byte under the 7-bit rule.
inline Bytes sevenBitBlock (const DeviceStateStore& store, DeviceStateStore::Block block)
{
    const auto copy = store.copyBlock (block);
    Bytes bytes (static_cast<const juce::uint8*> (copy.getData()), static_cast<const juce::uint8*> (copy.getData()) + copy.getSize());
    for (auto& b : bytes)
        b &= 0x7F;
    return bytes;
}

inline Bytes sevenBitPreset (const PresetRecord& preset)
{
    Bytes bytes (preset.bytes, preset.bytes + PresetRecord::size);
    for (auto& b : bytes)
        b &= 0x7F;
    return bytes;
}

// Records what the link passes on to its listeners: the messages no reply matcher took.
class UnclaimedMessages : public juce::ZAV_MIDI_IO::Listener
{
public:
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& m) override
    {
        const std::lock_guard<std::mutex> sl (lock);
        messages.push_back (bytesOf (m));
    }

    bool contains (const Bytes& m) const
    {
        const std::lock_guard<std::mutex> sl (lock);
        return std::find (messages.begin(), messages.end(), m) != messages.end();
    }

    void clear()
    {
        const std::lock_guard<std::mutex> sl (lock);
        messages.clear();
    }

private:
    mutable std::mutex lock;
    std::vector<Bytes> messages;
};

// Runs reply tables against the editor connected to a simulated amp.
class ReplyTableRunner
{
public:
    ReplyTableRunner (ConnectedEditor& connected, bool secondFraming)
        : editor (connected), second (secondFraming)
    {
        editor.link().listeners.add (&unclaimed);
    }

    ~ReplyTableRunner() { editor.link().listeners.remove (&unclaimed); }

    void run (const std::vector<ReplyRow>& rows)
    {
        for (const auto& row : rows)
        {
            SCOPED_TRACE (row.what);
            auto refused = row.alsoRefused;
            if (row.generated)
                for (auto& m : refusalsOf (row.shortest))
                    refused.push_back (m);

            offer (row, refused, row.shortest);
            if (row.effect)
                row.effect();
            if (row.generated)
                offer (row, {}, underForeignHeader (row.shortest));
        }
    }

private:
    int commandAt() const { return second ? 5 : 4; }

    std::vector<Bytes> refusalsOf (const Bytes& shortest) const
    {
        auto oneByteShort = shortest;
        oneByteShort.erase (oneByteShort.end() - 2);

        auto otherDirection = shortest;
        otherDirection[(size_t) commandAt() + 1] ^= 0x01; // 02 <-> 03

        auto otherCommand = shortest;
        otherCommand[(size_t) commandAt()] = 0x7D;

        const Bytes otherHeader = second ? Bytes { 0xF0, 0x43, 0x58, 0x70 } : Bytes { 0xF0, 0x00, 0x21, 0x7A, 0x70 };
        const auto otherFraming = joined (otherHeader, Bytes (shortest.begin() + commandAt(), shortest.end()));

        return { oneByteShort, otherDirection, otherCommand, otherFraming };
    }

    Bytes underForeignHeader (Bytes m) const
    {
        for (int i = 1; i < commandAt(); ++i)
            m[(size_t) i] = (juce::uint8) (0x10 * i + i);
        return m;
    }

    // Answers the row's next request with the refusals, then with `taken`.
    void offer (const ReplyRow& row, const std::vector<Bytes>& refused, const Bytes& taken)
    {
        unclaimed.clear();
        editor.amp().clearTraffic();
        auto replies = refused;
        replies.push_back (taken);
        editor.amp().answerNextWith (row.request, replies);

        row.ask();
        const bool settled = editor.settle (5000);
        EXPECT_TRUE (settled) << "the request still waits";

        for (const auto& m : refused)
            EXPECT_TRUE (unclaimed.contains (m)) << "taken, but must be refused: " << sim::toHex (m);
        EXPECT_FALSE (unclaimed.contains (taken)) << "refused, but must be taken: " << sim::toHex (taken);

        const auto sent = editor.sentByEditor();
        const auto first = std::find_if (sent.begin(), sent.end(), row.request);
        ASSERT_NE (first, sent.end()) << "the request was not sent";
        EXPECT_EQ (std::count (sent.begin(), sent.end(), *first), 1) << "the request was sent again";

        if (! settled)
        {
            editor.link().removeAllMsgInList();
            editor.settle();
        }
    }

    ConnectedEditor& editor;
    const bool second;
    UnclaimedMessages unclaimed;
};
} // namespace dravon::test
