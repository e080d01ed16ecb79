/*
 * Sends a model's drum block or loop block to the connected device. Each public writer fetches
 * that model's protocol singleton. drumFrame and loopFrame ask the singleton's framing to wrap the
 * bytes with the drum or loop command and the write direction. queueFrame then hands the frame to
 * the shared MIDI link, together with the protocol's reply matcher and the common wait time. drumR
 * and loopK5 ignore the bytes they are given and call the protocol's own setter instead. The K5
 * writers choose between two protocol objects by the version the K5 singleton currently holds.
 */
#include "panels/drumloop/DrumLoopWriters.h"

#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"
#include "protocol/ZavMidiTransmissionK5.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"

namespace dravon::drumloop::writers
{
namespace
{
using SendData = juce::ZAV_MIDI_IO::SendData;
using namespace dravon::protocol;

// A member function of a protocol class that the link calls with an incoming message and the
// queued send's data, to judge that message against what was sent.
template <typename Protocol>
using Matcher = int (Protocol::*) (const juce::MidiMessage&, const SendData*);

// Engine is the class that declares the matcher, and Protocol must convert to it. The lambda keeps
// a raw pointer to the protocol object, so that object has to outlive the queued message; here
// each one is a singleton.
template <typename Protocol, typename Engine>
void queueFrame (Protocol& protocol, const std::vector<juce::uint8>& frame, Matcher<Engine> matcher)
{
    // Without a shared link the frame is dropped: nothing is queued and no error is reported.
    auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
    if (link == nullptr)
        return;

    // Taking the object as an Engine pointer lets one matcher from the common base class serve
    // every derived protocol.
    Engine* engine = &protocol;
    link->addOutputMessageFromData (frame.data(), (int) frame.size(),
                                    [engine, matcher] (const juce::MidiMessage& m, SendData* d) { return (engine->*matcher) (m, d); },
                                    {}, false, ZavProtocolCommon::requestWaitMs);
}

template <typename Protocol>
void drumFrame (Protocol& protocol, const DrumBytes& drum)
{
    // The drum block is framed whole, at its own size, and replies are judged by setDrumCheck.
    queueFrame<Protocol, ZavProtocolCommon> (protocol, protocol.getFraming().frame (cmdDrum, dirWrite, drum.data(), (int) drum.size()),
                                             &ZavProtocolCommon::setDrumCheck);
}

template <typename Protocol>
void loopFrame (Protocol& protocol, const LoopBytes& loop)
{
    // The device takes eight bytes: the loop block and four zero bytes.
    std::array<juce::uint8, 8> data {};
    // The loop bytes fill the front of the buffer and the rest stays zero from the
    // value-initialisation above. For example, four loop bytes land in positions 0 to 3 and
    // positions 4 to 7 are zero. LoopBytes must not be longer than eight bytes.
    std::copy (loop.begin(), loop.end(), data.begin());
    queueFrame<Protocol, ZavProtocolCommon> (protocol, protocol.getFraming().frame (cmdLoop, dirWrite, data.data(), (int) data.size()),
                                             &ZavProtocolCommon::setLoopCheck);
}

// The K5 protocol object that holds the framing choice; only value 1 means the first framing.
bool k5SpeaksFirstFraming()
{
    // The version is read atomically on every call, so a change takes effect at the next write.
    // Any value other than 1, including 0, selects the second protocol object.
    return Singleton<ZavMidiTransmissionK5>::GetInstancePtr()->protocolVersion.load() == 1;
}
} // namespace

void drumJ7 (const DrumBytes& d) { drumFrame (*Singleton<ZavMidiTransmissionJ7>::GetInstancePtr(), d); }
void drumJ4 (const DrumBytes& d) { drumFrame (*Singleton<ZavMidiTransmissionJ4>::GetInstancePtr(), d); }
void drumK1 (const DrumBytes& d) { drumFrame (*Singleton<ZavMidiTransmissionK1>::GetInstancePtr(), d); }
void drumK3 (const DrumBytes& d) { drumFrame (*Singleton<ZavMidiTransmissionK3>::GetInstancePtr(), d); }
// The bytes passed in are ignored, so the store must already hold the new drum block before this
// is called.
void drumR (const DrumBytes&)    { Singleton<ZavMidiTransmission>::GetInstancePtr()->setDrum(); }

void drumK5 (const DrumBytes& d)
{
    // Both branches frame the same bytes; they differ only in which protocol object supplies the
    // framing and the matcher.
    if (k5SpeaksFirstFraming())
        drumFrame (*Singleton<ZavMidiTransmissionK5>::GetInstancePtr(), d);
    else
        drumFrame (*Singleton<ZavMidiTransmissionK5_V2>::GetInstancePtr(), d);
}

void loopK1 (const LoopBytes& l) { loopFrame (*Singleton<ZavMidiTransmissionK1>::GetInstancePtr(), l); }
void loopK3 (const LoopBytes& l) { loopFrame (*Singleton<ZavMidiTransmissionK3>::GetInstancePtr(), l); }
// This uses the same base protocol singleton as drumR, but here the loop block is framed from the
// bytes given.
void loopR9 (const LoopBytes& l) { loopFrame (*Singleton<ZavMidiTransmission>::GetInstancePtr(), l); }

void loopK5 (const LoopBytes&)
{
    // setLoop frames the loop block from the store, which already holds the new setting.
    if (k5SpeaksFirstFraming())
        Singleton<ZavMidiTransmissionK5>::GetInstancePtr()->setLoop();
    else
        Singleton<ZavMidiTransmissionK5_V2>::GetInstancePtr()->setLoop();
}
} // namespace dravon::drumloop::writers
