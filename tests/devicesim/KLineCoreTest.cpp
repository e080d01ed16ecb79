/*
 * Exercises the simulated core of the four K-line models through one parameterised fixture: each
 * test frames a first-framing request in the model's own framing, and ask turns the answers back
 * into the first framing, so one table of read cases, with its reply lengths and byte offsets,
 * holds for both framings. Reads are checked against a state that markState has moved off the
 * factory values, while writes run in table order on one shared core. Later tests cover requests
 * that must be ignored, the module query, the amp's own notices, framing translation, how each
 * model meets the second inquiry, K factory presets and model lookup by text.
 */
#include "SimTestHelpers.h"
#include "tools/devicesim/SimFraming.h"

#include <gtest/gtest.h>

#include <functional>

using namespace dravon::sim;
using namespace dravon::sim::test;

namespace k_line_core_test
{
// The K-line amps; each test speaks to them in their own framing and reads their answers back in
// the first framing, so one table of cases serves both framings.
class KLineCore : public ::testing::TestWithParam<ModelCode>
{
protected:
    // Each test gets a fresh core built from the model's factory state, so no test sees another's
    // writes.
    AmpCore core = makeCore (GetParam());
    bool second() const { return core.model().framing == Framing::second; }

    // Sends a first-framing message in the amp's framing; returns the answers in the first
    // framing and checks that each one came in the amp's framing (one byte longer in the second).
    std::vector<Bytes> ask (const Bytes& firstFraming)
    {
        std::vector<Bytes> answers;
        for (const auto& a : send (core, core.framed (firstFraming)))
        {
            // Only system exclusive answers carry a framing header; channel messages pass through
            // unchanged in either framing.
            if (second() && isSysEx (a))
            {
                EXPECT_TRUE (hasSecondFramingHeader (a)) << toHex (a);
                // An answer that cannot be turned back becomes empty, so the length and byte
                // checks that follow fail on it.
                answers.push_back (toFirstFraming (a).value_or (Bytes {}));
            }
            else
                answers.push_back (a);
        }
        return answers;
    }
};

// Names each instantiation by the model's code text, so a failure names the model instead of an
// index.
std::string nameOf (const ::testing::TestParamInfo<ModelCode>& info) { return traitsOf (info.param).codeText; }

// One read request, the reply length it must produce, and a check of the reply's data against the
// state at the time of the answer.
struct KReadCase
{
    const char* name;
    Bytes request;
    std::size_t replyLength; // in the first framing
    std::function<void (const AmpState&, const Bytes&)> check;
};

// Replies in the first framing carry the command at byte 4, the direction at byte 5 and data from
// byte 6 on. A preset read, for example, is 6 header bytes, the slot, 128 preset bytes and the
// closing byte, 136 in all. The version check keeps a reference to the model, so the model must
// outlive the returned cases.
std::vector<KReadCase> kReadCases (const ModelTraits& model)
{
    return {
        { "version", hex ("F0 43 58 00 F7"), 45,
          [&model] (const AmpState&, const Bytes& r) {
              // The version reply has its own layout: firmware text at bytes 4 to 9, the firmware
              // number at 28 and the device name at 36 to 43.
              EXPECT_EQ (std::string (r.begin() + 4, r.begin() + 10), model.firmwareText);
              EXPECT_EQ (r[28], model.firmwareNumber);
              EXPECT_EQ (std::string (r.begin() + 36, r.begin() + 44), model.deviceName);
          } },
        { "system", request (0x14, 0x00), 29,
          [] (const AmpState& s, const Bytes& r) { EXPECT_EQ (slice (r, 6, 22), asBytes (s.system)); } },
        { "device state", request (0x15, 0x00), 13,
          [] (const AmpState& s, const Bytes& r) { EXPECT_EQ (slice (r, 6, 5), asBytes (s.deviceState)); } },
        { "loop", request (0x18, 0x00), 15,
          [] (const AmpState& s, const Bytes& r) { EXPECT_EQ (slice (r, 6, 4), asBytes (s.loop)); } },
        { "drum", request (0x19, 0x00), 15,
          [] (const AmpState& s, const Bytes& r) { EXPECT_EQ (slice (r, 6, 8), asBytes (s.drum)); } },
        { "sticky", shortRequest (0x5F, 0x00), 15,
          [] (const AmpState& s, const Bytes& r) { EXPECT_EQ (slice (r, 6, 8), asBytes (s.sticky)); } },
        { "last stored preset", shortRequest (0x0B, 0x00, { 20 }), 136,
          [] (const AmpState& s, const Bytes& r) {
              // Slot 20 is the last of the 21 stored presets; a read of slot 21 gets no answer.
              EXPECT_EQ (r[6], 20);
              EXPECT_EQ (slice (r, 7, 128), asBytes (s.stored[20]));
          } },
        { "current preset", request (0x0C, 0x00), 136,
          [] (const AmpState& s, const Bytes& r) {
              // Byte 6 names the slot the current preset came from, which the device state keeps
              // in its first byte.
              EXPECT_EQ (r[6], s.deviceState[0]);
              EXPECT_EQ (slice (r, 7, 128), asBytes (s.current));
          } },
        { "module chain", request (0x0D, 0x00), 18,
          [] (const AmpState& s, const Bytes& r) {
              // The chain read reports a count of 10, then the ten module bytes at 90 to 99 of the
              // current preset.
              EXPECT_EQ (r[6], 10);
              EXPECT_EQ (slice (r, 7, 10), slice (asBytes (s.current), 90, 10));
          } },
        { "aux EQ in effect", shortRequest (0x1B, 0x00, { 4 }), 22,
          [] (const AmpState& s, const Bytes& r) {
              EXPECT_EQ (r[6], s.deviceState[1]); // names the group in effect
              EXPECT_EQ (slice (r, 7, 14), asBytes (s.auxEQ));
          } },
        { "tuner", shortRequest (0x6F, 0x00), 15,
          [] (const AmpState& s, const Bytes& r) { EXPECT_EQ (slice (r, 6, 4), asBytes (s.tuner)); } },
    };
}

// State that differs from the factory's in every block the reads report.
void markState (AmpState& s)
{
    // Each assignment changes a block some read reports, so a reply built from factory values
    // instead of the live state fails its check; byte 95 lies inside the module bytes the chain
    // read returns.
    s.sticky = { 0, 1, 2, 3, 4, 5, 6, 7 };
    s.deviceState = { 17, 2, 9, 8, 7 };
    s.current[95] = 0x33;
    s.stored[20][0] = 0x55;
    s.tuner = { 1, 2, 3, 4 };
    s.loop = { 40, 2, 1, 0 };
}

TEST_P (KLineCore, EveryReadIsAnsweredFromTheState)
{
    markState (core.state());
    for (const auto& c : kReadCases (core.model()))
    {
        SCOPED_TRACE (c.name);
        const auto answers = ask (c.request);
        ASSERT_EQ (answers.size(), 1u);
        ASSERT_EQ (answers[0].size(), c.replyLength) << toHex (answers[0]);
        // Every reply except the 45-byte version answer carries 0x02 as its direction byte.
        if (c.replyLength != 45)
        {
            EXPECT_EQ (answers[0][5], 0x02);
        }
        c.check (core.state(), answers[0]);
    }
}

TEST_P (KLineCore, WritesAreAppliedAndAcknowledged)
{
    // A preset write's data: the slot, then 127 fill bytes standing for preset bytes 0 to 126.
    const auto presetBytes = [] (std::uint8_t slot, std::uint8_t fill) {
        Bytes data { slot };
        data.resize (128, fill); // slot and preset bytes 0..126: byte 127 does not travel
        return data;
    };
    // The cases share one core and run in table order; reset all comes last, so it also undoes the
    // stored preset 20 write.
    const struct
    {
        const char* name;
        Bytes request;
        Bytes ack; // command, direction and the data bytes that follow
        std::function<void (const AmpState&)> check;
    } cases[] = {
        { "sticky", request (0x5F, 0x01, { 0, 9, 8, 7, 6, 5, 4, 3 }), { 0x5F, 0x03 },
          [] (const AmpState& s) { EXPECT_EQ (asBytes (s.sticky), (Bytes { 0, 9, 8, 7, 6, 5, 4, 3 })); } },
        { "stored preset 20", request (0x0B, 0x01, presetBytes (20, 0x21)), { 0x0B, 0x03, 20 },
          [] (const AmpState& s) {
              EXPECT_EQ (s.stored[20][0], 0x21);
              EXPECT_EQ (s.stored[20][126], 0x21);
              EXPECT_NE (s.stored[20][127], 0x21); // kept by the device
          } },
        { "scene write", request (0x0C, 0x01, presetBytes (7, 0x12)), { 0x0C, 0x03, 7 },
          [] (const AmpState& s) {
              // A scene write makes the slot current and replaces the current preset while the
              // stored one stays.
              EXPECT_EQ (s.deviceState[0], 7);
              EXPECT_EQ (s.current[126], 0x12);
              EXPECT_NE (s.stored[7][0], 0x12); // stored only when the editor saves
          } },
        { "system", request (0x14, 0x01, Bytes (22, 0x0A)), { 0x14, 0x03 },
          [] (const AmpState& s) { EXPECT_EQ (asBytes (s.system), Bytes (22, 0x0A)); } },
        { "aux EQ in effect", [] {
              // Group 4 followed by its 14 aux EQ bytes, 15 data bytes in all.
              Bytes data { 4 };
              data.resize (15, 0x3C);
              return request (0x1B, 0x01, data);
          }(), { 0x1B, 0x03, 4 },
          [] (const AmpState& s) { EXPECT_EQ (asBytes (s.auxEQ), Bytes (14, 0x3C)); } },
        { "loop", shortRequest (0x18, 0x01, { 70, 0, 1, 0 }), { 0x18, 0x03 },
          [] (const AmpState& s) {
              EXPECT_EQ (s.loop[0], 70);
              EXPECT_EQ (s.loop[2], 1);
          } },
        { "drum", request (0x19, 0x01, { 1, 3, 60, 50, 50, 50, 1, 0x48 }), { 0x19, 0x03 },
          [] (const AmpState& s) { EXPECT_EQ (asBytes (s.drum), (Bytes { 1, 3, 60, 50, 50, 50, 1, 0x48 })); } },
        { "tuner", shortRequest (0x6F, 0x01, { 1, 0, 12, 0 }), { 0x6F, 0x03 },
          [] (const AmpState& s) { EXPECT_EQ (asBytes (s.tuner), (Bytes { 1, 0, 12, 0 })); } },
        { "reset all", shortRequest (0x75, 0x01, { 0x32 }), { 0x75, 0x03, 0x32 },
          [] (const AmpState& s) { EXPECT_EQ (s.stored, s.factoryPresets); } },
    };
    core.state().stored[3][0] = 0x7E; // undone by the reset
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto answers = ask (c.request);
        ASSERT_EQ (answers.size(), 1u);
        // The acknowledgement is read from byte 4: the command, direction 0x03 and, for preset,
        // scene, aux EQ and reset writes, the argument sent back.
        EXPECT_EQ (slice (answers[0], 4, c.ack.size()), c.ack) << toHex (answers[0]);
        c.check (core.state());
    }
}

TEST_P (KLineCore, TheChainWriteIsAppliedWithoutAnswer)
{
    // The eleven bytes land on bytes 89 to 99 of the current preset, one wider than the ten the
    // chain read reports from byte 90.
    Bytes chain { 0, 3, 2, 1, 4, 5, 6, 7, 8, 10, 0 };
    // Unlike every other write in these tests, the chain write gets no acknowledgement.
    EXPECT_TRUE (ask (request (0x0D, 0x01, chain)).empty());
    EXPECT_EQ (slice (asBytes (core.state().current), 89, 11), chain);
}

TEST_P (KLineCore, RequestsOutOfRangeGetNoAnswerAndChangeNothing)
{
    // preset21 has the 128-byte length of a valid write, the slot and 127 bytes, so only slot
    // number 21 puts it out of range.
    const Bytes tooLate (128, 0x11);
    Bytes preset21 { 21 };
    preset21.insert (preset21.end(), tooLate.begin(), tooLate.end() - 1);
    const Bytes requests[] = {
        shortRequest (0x0B, 0x00, { 21 }),              // preset read past the 21 presets
        request (0x0B, 0x01, preset21),                 // preset write past them
        request (0x0C, 0x01, preset21),                 // scene write past them
        request (0x0B, 0x01, { 3, 1, 2 }),              // preset write cut short
        shortRequest (0x1B, 0x00, { 5 }),               // aux EQ group 5
        request (0x5F, 0x01, { 1, 2, 3 }),              // sticky write cut short
        request (0x5E, 0x00, { 3, 13, 14 }),            // module query naming 3, sending 2
        request (0x5E, 0x00, { 2, 13, 116 }),           // controller past the table
        request (0x5E, 0x00, { 0 }),                    // empty module query
        shortRequest (0x09, 0x00, { 0 }),               // no IR names on the K line
        shortRequest (0x16, 0x01, { 40 }),              // nor IR delete
        shortRequest (0x75, 0x01, { 0x44, 5 }),         // save to aux group 5
    };
    // One snapshot is taken before all requests, so a change made by any request also shows up at
    // every later step.
    const auto before = core.state();
    for (const auto& r : requests)
    {
        EXPECT_TRUE (ask (r).empty()) << toHex (r);
        EXPECT_EQ (core.state().stored, before.stored);
        EXPECT_EQ (core.state().current, before.current);
        EXPECT_EQ (core.state().deviceState, before.deviceState);
        EXPECT_EQ (core.state().sticky, before.sticky);
        EXPECT_EQ (core.state().auxGroups, before.auxGroups);
    }
}

TEST_P (KLineCore, TheModuleQueryReportsTheCurrentPresetOnK3AndK5Only)
{
    // Controllers 31..42 edit the EQ parameters, preset bytes 36..47.
    for (int i = 0; i < 12; ++i)
        core.state().current[static_cast<std::size_t> (36 + i)] = static_cast<std::uint8_t> (60 + i);
    // The query is a count followed by that many controller numbers: here 12, then controllers 31
    // to 42.
    Bytes query { 12 };
    for (std::uint8_t cc = 31; cc <= 42; ++cc)
        query.push_back (cc);

    const auto answers = ask (request (0x5E, 0x00, query));
    // Models without the module query ignore it entirely.
    if (! core.model().hasModuleQuery)
    {
        EXPECT_TRUE (answers.empty());
        return;
    }
    ASSERT_EQ (answers.size(), 1u);
    // Twenty bytes: four header bytes, the command, direction 0x02, the count, twelve values and
    // the closing byte.
    EXPECT_EQ (answers[0].size(), 20u);
    EXPECT_EQ (slice (answers[0], 4, 3), (Bytes { 0x5E, 0x02, 12 }));
    EXPECT_EQ (slice (answers[0], 7, 12), slice (asBytes (core.state().current), 36, 12));

    // A controller that edits no preset byte reports 0.
    const auto drum = ask (request (0x5E, 0x00, { 2, 0, 77 }));
    ASSERT_EQ (drum.size(), 1u);
    // After the count 2 at byte 6, controller 0 reports preset byte 0 and controller 77 reports 0.
    EXPECT_EQ (slice (drum[0], 6, 3), (Bytes { 2, core.state().current[0], 0 }));
}

TEST_P (KLineCore, NoticesInTheAmpsFramingChangeItsState)
{
    // The same loop notice framed for the model; in the second framing it is one byte longer, 16
    // against 15.
    const Bytes notice = core.framed (hex ("F0 43 58 70 7E 02 18 02 2A 03 01 00 00 00 F7"));
    EXPECT_EQ (notice.size(), second() ? 16u : 15u);
    // The framed notice goes straight to applyOwnMessage, not through receive, and its four data
    // bytes become the loop block.
    core.applyOwnMessage (notice);
    EXPECT_EQ (asBytes (core.state().loop), (Bytes { 0x2A, 3, 1, 0 }));
}

INSTANTIATE_TEST_SUITE_P (Models, KLineCore,
                          ::testing::Values (ModelCode::K1, ModelCode::K3, ModelCode::K5, ModelCode::K5_V1), nameOf);

TEST (KFraming, TheSecondFramingK5AnswersOnlyInTheSecondFraming)
{
    auto core = makeCore (ModelCode::K5);
    // The second inquiry is answered with 46 bytes, the version layout shifted one byte later
    // because the second framing's header is one byte longer.
    const auto version = send (core, hex ("F0 00 21 7A 00 F7"));
    ASSERT_EQ (version.size(), 1u);
    const auto& r = version[0];
    ASSERT_EQ (r.size(), 46u);
    EXPECT_EQ (slice (r, 0, 5), hex ("F0 00 21 7A 00"));
    EXPECT_EQ (std::string (r.begin() + 5, r.begin() + 11), core.model().firmwareText);
    EXPECT_EQ (r[29], core.model().firmwareNumber);
    EXPECT_NE (r[29], 0);
    EXPECT_EQ (std::string (r.begin() + 37, r.begin() + 45), core.model().deviceName);
    EXPECT_EQ (r[45], 0xF7);

    // System and preset reads are likewise one byte longer than in the first framing: 30 against
    // 29 and 137 against 136.
    EXPECT_EQ (send (core, hex ("F0 00 21 7A 70 14 00 F7")).at (0).size(), 30u);
    EXPECT_EQ (send (core, hex ("F0 00 21 7A 70 0B 00 05 00 00 00 00 00 00 00 F7")).at (0).size(), 137u);

    // First-framing frames are not this amp's; channel messages are.
    EXPECT_TRUE (send (core, hex ("F0 43 58 00 F7")).empty());
    EXPECT_TRUE (send (core, request (0x14, 0x00)).empty());
    // A program change on the first channel is still taken and selects slot 5, which byte 0 of the
    // device state then shows.
    EXPECT_TRUE (send (core, hex ("C0 05")).empty());
    EXPECT_EQ (core.state().deviceState[0], 5);
}

TEST (KFraming, TheFirstFramingK5RefusesTheSecondInquiryWithSixBytes)
{
    auto core = makeCore (ModelCode::K5_V1);
    // The first-framing K5 answers the second inquiry by sending the same six bytes back.
    EXPECT_EQ (send (core, hex ("F0 00 21 7A 00 F7")), std::vector<Bytes> { hex ("F0 00 21 7A 00 F7") });
    EXPECT_EQ (send (core, hex ("F0 43 58 00 F7")).at (0).size(), 45u);
    EXPECT_TRUE (send (core, hex ("F0 00 21 7A 70 14 00 F7")).empty());
}

TEST (KFraming, K1AndK3IgnoreTheSecondInquiry)
{
    // J7 is included to show a J-line model ignores the inquiry too.
    for (const auto code : { ModelCode::K1, ModelCode::K3, ModelCode::J7 })
    {
        auto core = makeCore (code);
        EXPECT_TRUE (send (core, hex ("F0 00 21 7A 00 F7")).empty()) << traitsOf (code).codeText;
    }
}

TEST (KFraming, TranslationBetweenTheFramings)
{
    const auto first = hex ("F0 43 58 70 18 03 F7");
    // Translation swaps the two bytes after F0 for the three-byte second header and keeps the
    // rest.
    const auto second = toSecondFraming (first);
    EXPECT_EQ (second, hex ("F0 00 21 7A 70 18 03 F7"));
    EXPECT_EQ (toFirstFraming (second), first);
    EXPECT_EQ (commandOf (first), commandOf (second));
    // toFirstFraming accepts only second-framing input; commandOf finds no command in the inquiry
    // or in a channel message.
    EXPECT_FALSE (toFirstFraming (first).has_value());
    EXPECT_FALSE (commandOf (hex ("F0 00 21 7A 00 F7")).has_value());
    EXPECT_FALSE (commandOf (hex ("B0 01 02")).has_value());
}

TEST (KFactoryState, TheKLineKeepsTwentyOnePresetsWithoutIR)
{
    for (const auto code : { ModelCode::K1, ModelCode::K3, ModelCode::K5, ModelCode::K5_V1 })
    {
        const auto& model = traitsOf (code);
        const auto s = makeFactoryState (model, true);
        SCOPED_TRACE (model.codeText);
        // Twenty-one stored presets, where the J and R lines keep seven.
        ASSERT_EQ (s.stored.size(), 21u);
        EXPECT_EQ (s.deviceState.size(), 5u);
        for (const auto& p : s.stored)
        {
            EXPECT_EQ (p[9], 0); // no IR module
            EXPECT_EQ (p[10], model.chainHasSendReturn ? 0x41 : 0); // the K5's Send/Return, off
            EXPECT_NE (p[1], 0); // Comp and EQ are K modules
            EXPECT_NE (p[4], 0);
        }
        // In the first preset, chain position 9 holds module 10 only on models with Send/Return.
        EXPECT_EQ (s.stored[0][chainFirstByte + 9], model.chainHasSendReturn ? 10 : 0);
        // No user IRs, even though the state is built with them asked for.
        for (const auto& slot : s.irSlots)
            EXPECT_EQ (slot.used, 0u);
    }
}

TEST (KModels, EveryCodeIsFoundByItsTextAndBothK5sShareTheirPort)
{
    // Each model's code text must lead back to that same model.
    for (const auto code : allModels())
    {
        const auto* found = findModel (traitsOf (code).codeText);
        ASSERT_NE (found, nullptr);
        EXPECT_EQ (found->code, code);
    }
    EXPECT_EQ (allModels().size(), 8u);
    // Both K5 versions share port name and device id 7, so these alone do not tell them apart.
    EXPECT_EQ (std::string (traitsOf (ModelCode::K5).portName), traitsOf (ModelCode::K5_V1).portName);
    EXPECT_EQ (traitsOf (ModelCode::K5).deviceId, 7);
    EXPECT_EQ (traitsOf (ModelCode::K5_V1).deviceId, 7);
    // An unknown text finds nothing rather than a near match.
    EXPECT_EQ (findModel ("K5_V2"), nullptr);
}
} // namespace k_line_core_test
