/*
 * Checks the simulated amp core's replies to read requests on the J7, J4, R6 and R9 models.
 * readCases builds a per-model table of requests, each with the expected reply length and a check
 * that compares reply bytes with the AmpState field they should come from. giveDistinctState first
 * gives those fields values that differ from one another, so a reply copied from the wrong field
 * fails. The parameterised test sends each request to a fresh core from makeCore and checks SysEx
 * framing before running the case's check. Further tests cover the order of replies in a
 * connection sequence, the firmware fields of the version reply and requests that must go
 * unanswered.
 */
#include "SimTestHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace dravon::sim;
using namespace dravon::sim::test;

namespace
{
// One read request, the reply length the device gives and what the reply must carry of the state.
struct ReadCase
{
    // A label pushed through SCOPED_TRACE, so a failure names its case.
    const char* name;
    Bytes request;
    // The whole reply length, counting the F0 and F7 framing bytes.
    std::size_t replyLength;
    // Runs after the shared framing checks, given the core's state and the single reply.
    std::function<void (const AmpState&, const Bytes&)> check;
};

std::vector<ReadCase> readCases (ModelCode code)
{
    const auto& model = traitsOf (code);
    std::vector<ReadCase> cases = {
        { "version", hex ("F0 43 58 00 F7"), 45,
          [&model] (const AmpState&, const Bytes& r) {
              // Version reply layout as checked here: firmware text in bytes 4-9, firmware number
              // at byte 28 and device name in bytes 36-43.
              EXPECT_EQ (std::string (r.begin() + 4, r.begin() + 10), model.firmwareText);
              EXPECT_EQ (r[28], model.firmwareNumber);
              EXPECT_NE (r[28], 0); // not "too old"
              EXPECT_EQ (std::string (r.begin() + 36, r.begin() + 44), model.deviceName);
          } },
        { "system", request (0x14, 0x00), 29,
          [] (const AmpState& s, const Bytes& r) { EXPECT_EQ (slice (r, 6, 22), asBytes (s.system)); } },
        { "loop", request (0x18, 0x00), 15,
          [] (const AmpState& s, const Bytes& r) { EXPECT_EQ (slice (r, 6, 4), asBytes (s.loop)); } },
        { "drum", request (0x19, 0x00), 15,
          [] (const AmpState& s, const Bytes& r) { EXPECT_EQ (slice (r, 6, 8), asBytes (s.drum)); } },
        { "stored preset 3", shortRequest (0x0B, 0x00, { 3 }), 136,
          [] (const AmpState& s, const Bytes& r) {
              // A stored-preset reply is 136 bytes: six header bytes, the slot echo at 6, the 128
              // preset bytes from 7, then F7.
              EXPECT_EQ (r[6], 3);
              EXPECT_EQ (slice (r, 7, 128), asBytes (s.stored[3]));
          } },
        { "current preset", request (0x0C, 0x00), 136,
          [] (const AmpState& s, const Bytes& r) { EXPECT_EQ (slice (r, 7, 128), asBytes (s.current)); } },
        { "module chain", request (0x0D, 0x00), 18,
          [] (const AmpState& s, const Bytes& r) {
              // The chain reply gives a count of 10 at byte 6, then the ten edit-buffer bytes at
              // 90-99: 6 + 1 + 10 + 1 = 18 bytes.
              EXPECT_EQ (r[6], 10);
              EXPECT_EQ (slice (r, 7, 10), slice (asBytes (s.current), 90, 10));
          } },
        { "aux EQ in effect", shortRequest (0x1B, 0x00, { 4 }), 22,
          [] (const AmpState& s, const Bytes& r) {
              // Group 4 asks for the EQ in effect, so byte 6 of the reply gives the group number
              // held in deviceState[1], which is 2 after giveDistinctState, not 4.
              EXPECT_EQ (r[6], s.deviceState[1]); // names the group in effect
              EXPECT_EQ (slice (r, 7, 14), asBytes (s.auxEQ));
          } },
        { "aux EQ group 2", shortRequest (0x1B, 0x00, { 2 }), 22,
          [] (const AmpState& s, const Bytes& r) {
              // A request for stored group 2 must return auxGroups[2], whose first byte
              // giveDistinctState set to 77 so that it can be told apart from the EQ in effect.
              EXPECT_EQ (r[6], 2);
              EXPECT_EQ (slice (r, 7, 14), asBytes (s.auxGroups[2]));
          } },
        { "tuner", shortRequest (0x6F, 0x00), 15,
          [] (const AmpState& s, const Bytes& r) { EXPECT_EQ (slice (r, 6, 4), asBytes (s.tuner)); } },
        { "used IR name", shortRequest (0x09, 0x00, { 40 }), 62,
          [] (const AmpState& s, const Bytes& r) {
              EXPECT_EQ (r[6], 40);
              // The name record unpacks to 36 bytes: a 4-byte used flag, then a 32-byte name. Its
              // 18 byte pairs fill 54 reply bytes, three per pair, between the slot echo and F7: 7
              // + 54 + 1 = 62.
              std::uint8_t record[36];
              unpackPairs (r.data() + 7, 18, record);
              EXPECT_EQ (record[0], 1); // used flag, little-endian
              // Slot 40 holds a named user IR in the state that makeCore sets up.
              EXPECT_EQ (std::string (reinterpret_cast<const char*> (record + 4)), "Studio 4x12");
              EXPECT_EQ (0, std::memcmp (record + 4, s.irSlots[40].name.data(), 32));
          } },
        { "factory cabinet name", shortRequest (0x09, 0x00, { 0 }), 62,
          [] (const AmpState& s, const Bytes& r) {
              std::uint8_t record[36];
              unpackPairs (r.data() + 7, 18, record);
              EXPECT_EQ (Bytes (record, record + 4), Bytes (4, 0)); // unused: never downloaded
              EXPECT_NE (record[4], 0);                              // but named like the cabinet
              EXPECT_EQ (0, std::memcmp (record + 4, s.irSlots[0].name.data(), 32));
          } },
        { "empty user IR name", shortRequest (0x09, 0x00, { 50 }), 62,
          [] (const AmpState&, const Bytes& r) {
              std::uint8_t record[36];
              unpackPairs (r.data() + 7, 18, record);
              // A slot that was never written unpacks to 36 zero bytes, flag and name alike.
              EXPECT_EQ (Bytes (record, record + 36), Bytes (36, 0));
          } },
        { "IR samples", hex ("F0 43 58 70 10 00 00 50 00 00 40 00 00 00 F7"), 205, // slot 40, offset 32
          [] (const AmpState& s, const Bytes& r) {
              std::uint8_t block[132];
              // A sample block unpacks to 132 bytes: 16-bit slot and offset values, then 32 floats
              // of 4 bytes each. Its 66 pairs fill 198 bytes, so the reply is 6 + 198 + 1 = 205
              // bytes.
              unpackPairs (r.data() + 6, 66, block);
              EXPECT_EQ (getU16 (block), 40);
              EXPECT_EQ (getU16 (block + 2), 32);
              float first;
              // memcpy reads the float's bytes without an aliasing cast. The value must exactly
              // equal sample 32 of slot 40 and must be nonzero, so an all-zero block cannot pass.
              std::memcpy (&first, block + 4, 4);
              EXPECT_EQ (first, s.irSlots[40].samples[32]);
              EXPECT_NE (first, 0.0f);
          } },
    };

    // The device-state layout and the speaker EQ depend on the model, so those cases are added
    // after the common table.
    if (code == ModelCode::J7)
        cases.push_back ({ "device state", request (0x15, 0x00), 13, [] (const AmpState& s, const Bytes& r) {
                              EXPECT_EQ (slice (r, 6, 6), asBytes (s.deviceState));
                          } });
    if (code == ModelCode::J4)
        cases.push_back ({ "device state", request (0x15, 0x00), 13, [] (const AmpState& s, const Bytes& r) {
                              // The J4 reply carries five state bytes in the same 13-byte frame
                              // where the J7 carries six.
                              EXPECT_EQ (slice (r, 6, 5), asBytes (s.deviceState));
                          } });
    if (code == ModelCode::R6 || code == ModelCode::R9)
    {
        cases.push_back ({ "device state", request (0x15, 0x00), 13, [] (const AmpState& s, const Bytes& r) {
                              // R6 and R9 lay the state out in another order: state[0] at byte 6,
                              // state[3..5] at bytes 8-10 and state[1] at byte 11.
                              EXPECT_EQ (r[6], s.deviceState[0]);
                              EXPECT_EQ (r[11], s.deviceState[1]);
                              EXPECT_EQ (slice (r, 8, 3), slice (s.deviceState, 3, 3));
                          } });
        cases.push_back ({ "speaker EQ in effect", shortRequest (0x1C, 0x00, { 4 }), 22,
                           [] (const AmpState& s, const Bytes& r) {
                               // Group 4 again means the group in effect, which the reply names
                               // from deviceState[2].
                               EXPECT_EQ (r[6], s.deviceState[2]);
                               EXPECT_EQ (slice (r, 7, 14), asBytes (s.speakerEQ));
                           } });
        cases.push_back ({ "speaker EQ group 0", shortRequest (0x1C, 0x00, { 0 }), 22,
                           [] (const AmpState& s, const Bytes& r) {
                               EXPECT_EQ (r[6], 0);
                               EXPECT_EQ (slice (r, 7, 14), asBytes (s.speakerGroups[0]));
                           } });
    }
    return cases;
}

void giveDistinctState (AmpState& s)
{
    // Distinct values so that a reply taken from the wrong place shows.
    for (std::size_t i = 0; i < s.deviceState.size(); ++i)
        s.deviceState[i] = static_cast<std::uint8_t> (1 + i);
    // Preset 2 becomes the preset in effect, and the edit buffer becomes a copy of it, so the
    // state agrees with itself.
    s.deviceState[0] = 2;
    s.current = s.stored[2];
    s.loop = { 11, 2, 1, 0 };
    s.tuner = { 1, 2, 12, 0 };
    s.auxGroups[2][0] = 77;
}
} // namespace

class AmpCoreReads : public ::testing::TestWithParam<ModelCode>
{
};

TEST_P (AmpCoreReads, AnswerEveryReadFromTheState)
{
    auto core = makeCore (GetParam());
    giveDistinctState (core.state());
    for (const auto& c : readCases (GetParam()))
    {
        SCOPED_TRACE (c.name);
        const auto replies = send (core, c.request);
        // Each read must produce exactly one reply, of the length the case gives.
        ASSERT_EQ (replies.size(), 1u);
        const auto& r = replies.front();
        ASSERT_EQ (r.size(), c.replyLength);
        EXPECT_EQ (r.front(), 0xF0);
        EXPECT_EQ (r.back(), 0xF7);
        // Every byte between F0 and F7 must be below 0x80, because MIDI data bytes carry only
        // seven bits.
        for (std::size_t i = 1; i + 1 < r.size(); ++i)
            ASSERT_LT (r[i], 0x80) << "data byte " << i;
        // Requests longer than the 5-byte version request have their command byte echoed at byte 4
        // and 02 at byte 5 of the reply.
        if (c.request.size() > 5)
        {
            EXPECT_EQ (r[4], c.request[4]);
            EXPECT_EQ (r[5], 0x02);
        }
        c.check (core.state(), r);
    }
}

// Each instance is named after the model's codeText rather than after its index.
INSTANTIATE_TEST_SUITE_P (Models, AmpCoreReads,
                          ::testing::Values (ModelCode::J7, ModelCode::J4, ModelCode::R6, ModelCode::R9),
                          [] (const auto& info) { return std::string (traitsOf (info.param).codeText); });

TEST (AmpCoreReads, TheConnectionReadsOfAnR9AreAnsweredInOrder)
{
    auto core = makeCore (ModelCode::R9);
    // The sequence is version, system, device state, loop and drum, then all 54 IR names and 7
    // stored presets, then the edit buffer: 5 + 54 + 7 + 1 = 67 requests.
    std::vector<Bytes> requests = { hex ("F0 43 58 00 F7"), request (0x14, 0), request (0x15, 0),
                                    request (0x18, 0), request (0x19, 0) };
    for (std::uint8_t s = 0; s < 54; ++s)
        requests.push_back (shortRequest (0x09, 0x00, { s }));
    for (std::uint8_t p = 0; p < 7; ++p)
        requests.push_back (shortRequest (0x0B, 0x00, { p }));
    requests.push_back (request (0x0C, 0));
    ASSERT_EQ (requests.size(), 67u);

    std::vector<Bytes> replies;
    // receive appends to one shared vector, so replies[i] matches requests[i] only if each request
    // yields exactly one reply, in order.
    for (const auto& r : requests)
        core.receive (r, replies);
    ASSERT_EQ (replies.size(), 67u);
    EXPECT_EQ (replies[0].size(), 45u);
    for (std::size_t i = 1; i < requests.size(); ++i)
    {
        EXPECT_EQ (replies[i][4], requests[i][4]) << i;
        // The 15-byte requests here carry a slot or preset number at byte 6, and the reply must
        // repeat it.
        if (requests[i].size() == 15)
        {
            EXPECT_EQ (replies[i][6], requests[i][6]) << i; // slot echoed
        }
    }
}

TEST (AmpCoreReads, TheVersionReplyCarriesTheAmpsFirmware)
{
    auto core = makeCore (ModelCode::R9);
    core.state().firmwareNumber = 0; // too old for the editor
    core.state().deviceName = "AB";
    const auto r = send (core, hex ("F0 43 58 00 F7"));
    ASSERT_EQ (r.size(), 1u);
    EXPECT_EQ (r[0][28], 0);
    // The name "AB" travels as its two letters, zero-padded to 8 bytes.
    EXPECT_EQ (slice (r[0], 36, 8), hex ("41 42 00 00 00 00 00 00"));
}

TEST (AmpCoreReads, RequestsTheDeviceCannotServeGetNoAnswer)
{
    auto core = makeCore (ModelCode::J7);
    // Each request is out of range, not supported on a J7, cut short, in another framing, or not
    // SysEx at all; none of them may be answered.
    const Bytes unanswered[] = {
        shortRequest (0x0B, 0x00, { 7 }),                        // preset slot out of range
        shortRequest (0x09, 0x00, { 54 }),                       // IR slot out of range
        hex ("F0 43 58 70 10 00 00 50 00 00 40 08 00 00 F7"),    // offset 2080
        hex ("F0 43 58 70 10 00 00 6C 00 00 00 00 00 00 F7"),    // IR slot 54
        shortRequest (0x1C, 0x00, { 4 }),                        // no speaker EQ on a J7
        shortRequest (0x1B, 0x00, { 5 }),                        // no aux EQ group 5
        shortRequest (0x5F, 0x00),                               // sticky block: K line only
        hex ("F0 43 58 70 14"),                                  // cut short
        hex ("F0 00 21 7A 00 F7"),                               // second framing
        hex ("90 40 7F"),                                        // note on
        {},
    };
    // A copy of the stored presets is kept to show that no refused request changed them.
    const auto before = core.state().stored;
    for (const auto& m : unanswered)
    {
        SCOPED_TRACE (toHex (m));
        EXPECT_TRUE (send (core, m).empty());
    }
    EXPECT_EQ (core.state().stored, before);
}
