/*
 * Checks how the simulated amp core applies writes, program changes and control changes to its
 * AmpState, and what reply it sends, if any. The helpers build write frames: presetWrite sends a
 * slot and preset bytes as they are, while irNameWrite and irDataWrite pack their records into
 * byte pairs with packPairs before request wraps them. Each test makes a fresh core with makeCore,
 * sends frames through send, then compares the replies and the changed state fields.
 * Model-specific tests show which writes a model refuses silently. applyOwnMessage is checked on
 * its own as the path for messages the amp itself sends.
 */
#include "SimTestHelpers.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace dravon::sim;
using namespace dravon::sim::test;

namespace
{
Bytes presetWrite (std::uint8_t slot, const Preset& p)
{
    // The payload is the slot byte, then preset bytes 0-126, 128 bytes in all; a later test checks
    // that byte 127 of the stored slot is kept.
    Bytes data { slot };
    data.insert (data.end(), p.begin(), p.end() - 1); // the last preset byte does not travel
    return request (0x0B, 0x01, data);
}

Bytes irNameWrite (std::uint8_t slot, const std::string& name)
{
    // Same 36-byte record as a name read: used flag 1 in the first of its 4 bytes, then the name,
    // cut to 32 bytes or zero-padded.
    std::uint8_t record[36] {};
    record[0] = 1;
    std::memcpy (record + 4, name.data(), std::min<std::size_t> (name.size(), 32));
    auto packed = packPairs (record, 36);
    // With the last packed byte dropped, the final pair arrives only in part; IRTransfersRoundTrip
    // shows what becomes of a 32-character name.
    packed.pop_back(); // the editor's frame ends one byte early
    Bytes data { slot };
    data.insert (data.end(), packed.begin(), packed.end());
    return request (0x09, 0x01, data);
}

Bytes irDataWrite (int slot, int offset, float value)
{
    // A block of 132 bytes: 16-bit slot, 16-bit offset, then the same float 32 times, packed as 66
    // pairs.
    std::uint8_t block[132] {};
    putU16 (block, static_cast<std::uint16_t> (slot));
    putU16 (block + 2, static_cast<std::uint16_t> (offset));
    for (int i = 0; i < 32; ++i)
        std::memcpy (block + 4 + 4 * i, &value, 4);
    return request (0x10, 0x01, packPairs (block, 132));
}
} // namespace

TEST (AmpCoreWrites, BlockWritesAreAppliedAndAcknowledged)
{
    auto core = makeCore (ModelCode::R9);

    Bytes system (22);
    for (std::size_t i = 0; i < system.size(); ++i)
        system[i] = static_cast<std::uint8_t> (i + 1);
    // A block write is acknowledged with its command byte and 03 where a read reply has 02, and it
    // carries no data.
    EXPECT_EQ (send (core, request (0x14, 0x01, system)), (std::vector<Bytes> { hex ("F0 43 58 70 14 03 F7") }));
    EXPECT_EQ (asBytes (core.state().system), system);

    const Bytes drum = { 1, 3, 60, 40, 50, 70, 1, 0 };
    EXPECT_EQ (send (core, request (0x19, 0x01, drum)), (std::vector<Bytes> { hex ("F0 43 58 70 19 03 F7") }));
    EXPECT_EQ (asBytes (core.state().drum), drum);

    core.state().loop[1] = 2; // playing
    // loop[0], loop[2] and loop[3] take 70, 1 and 0 from the payload, while loop[1] keeps the 2
    // set just before.
    EXPECT_EQ (send (core, request (0x18, 0x01, { 70, 0, 1, 0, 0, 0, 0, 0 })).size(), 1u);
    EXPECT_EQ (asBytes (core.state().loop), (Bytes { 70, 2, 1, 0 })) << "the looper keeps running";

    Bytes eq { 4 };
    for (int i = 0; i < 14; ++i)
        eq.push_back (static_cast<std::uint8_t> (20 + i));
    // EQ writes start with a group byte, 4 here, which the acknowledgement echoes; the 14 values
    // after it become the EQ in effect.
    EXPECT_EQ (send (core, request (0x1B, 0x01, eq)), (std::vector<Bytes> { hex ("F0 43 58 70 1B 03 04 F7") }));
    EXPECT_EQ (asBytes (core.state().auxEQ), slice (eq, 1, 14));
    EXPECT_EQ (send (core, request (0x1C, 0x01, eq)), (std::vector<Bytes> { hex ("F0 43 58 70 1C 03 04 F7") }));
    EXPECT_EQ (asBytes (core.state().speakerEQ), slice (eq, 1, 14));

    EXPECT_EQ (send (core, request (0x6F, 0x01, { 1, 2, 15, 0, 0, 0, 0, 0 })),
               (std::vector<Bytes> { hex ("F0 43 58 70 6F 03 F7") }));
    EXPECT_EQ (asBytes (core.state().tuner), (Bytes { 1, 2, 15, 0 }));

    // The chain write has no answer.
    EXPECT_TRUE (send (core, hex ("F0 43 58 70 0D 01 00 03 01 02 04 05 06 07 08 09 0A F7")).empty());
    // The 11 data bytes of the chain write land in the edit buffer at bytes 89-99.
    EXPECT_EQ (slice (asBytes (core.state().current), 89, 11), hex ("00 03 01 02 04 05 06 07 08 09 0A"));
}

TEST (AmpCoreWrites, PresetWriteStoresTheSlotAndKeepsItsLastByte)
{
    auto core = makeCore (ModelCode::J7);
    // Byte 127 of slot 2 is marked so that the test can see it is not overwritten.
    core.state().stored[2][127] = 0x55;
    Preset p {};
    // Masking with 0x7F keeps every byte a valid seven-bit data byte.
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<std::uint8_t> (i & 0x7F);

    const auto replies = send (core, presetWrite (2, p));
    ASSERT_EQ (replies.size(), 1u);
    EXPECT_EQ (replies[0], hex ("F0 43 58 70 0B 03 02 F7"));
    EXPECT_EQ (slice (asBytes (core.state().stored[2]), 0, 127), slice (asBytes (p), 0, 127));
    EXPECT_EQ (core.state().stored[2][127], 0x55);

    // Slots 0-6 exist, so a write to slot 7 is refused without a reply.
    EXPECT_TRUE (send (core, presetWrite (7, p)).empty()) << "no slot 7";
}

TEST (AmpCoreWrites, TheSaveOfAnEditedPresetIsAcknowledgedBare)
{
    // The edit buffer, edited since its slot was stored, written into the slot in effect: the
    // save, answered 0B 03 alone by R6/R9/J7/J4. Any other preset write names its slot, as on
    // the K line every preset write does.
    for (const auto code : { ModelCode::R9, ModelCode::J7, ModelCode::K1 })
    {
        SCOPED_TRACE (traitsOf (code).codeText);
        auto core = makeCore (code);
        auto& s = core.state();
        // Slot 1 is in effect and the edit buffer equals it, so this first write is an unedited
        // store and names its slot.
        s.deviceState[0] = 1;
        s.current = s.stored[1];
        EXPECT_EQ (send (core, presetWrite (1, s.current)), std::vector<Bytes> { hex ("F0 43 58 70 0B 03 01 F7") }) << "unedited";

        // Flipping one bit of byte 20 makes the edit buffer differ from stored[1], so the next
        // write to slot 1 counts as a save.
        s.current[20] = static_cast<std::uint8_t> (s.current[20] ^ 0x01);
        const auto save = code == ModelCode::K1 ? hex ("F0 43 58 70 0B 03 01 F7") : hex ("F0 43 58 70 0B 03 F7");
        // A write of the edited buffer to slot 2, which is not in effect, is not a save and names
        // its slot on every model.
        EXPECT_EQ (send (core, presetWrite (2, s.current)), std::vector<Bytes> { hex ("F0 43 58 70 0B 03 02 F7") }) << "another slot";
        EXPECT_EQ (send (core, presetWrite (1, s.current)), std::vector<Bytes> { save });
        // The bare-acknowledged save still stores the edit buffer in slot 1.
        EXPECT_EQ (s.stored[1], s.current);
    }
}

TEST (AmpCoreWrites, IRTransfersRoundTrip)
{
    auto core = makeCore (ModelCode::R6);

    // A 32-character name: the last byte arrives only with its top bit.
    const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    // The acknowledgement names slot 45, which is 2D in hex.
    auto replies = send (core, irNameWrite (45, name));
    ASSERT_EQ (replies.size(), 1u);
    EXPECT_EQ (replies[0], hex ("F0 43 58 70 09 03 2D F7"));
    EXPECT_EQ (core.state().irSlots[45].used, 1u);
    // Only the first 31 characters are kept, and the last name byte reads as zero.
    EXPECT_EQ (std::string (core.state().irSlots[45].name.begin(), core.state().irSlots[45].name.end() - 1),
               name.substr (0, 31));
    EXPECT_EQ (core.state().irSlots[45].name[31], 0);

    // Offset 2016 is the last block start for 2048 samples, so the 32 values fill samples
    // 2016-2047; both ends are checked.
    replies = send (core, irDataWrite (45, 2016, 0.25f));
    ASSERT_EQ (replies.size(), 1u);
    EXPECT_EQ (replies[0], hex ("F0 43 58 70 10 03 00 5A 00 03 40 07 00 00 F7")); // slot and offset echoed
    EXPECT_EQ (core.state().irSlots[45].samples[2016], 0.25f);
    EXPECT_EQ (core.state().irSlots[45].samples[2047], 0.25f);

    // What was written is read back.
    replies = send (core, hex ("F0 43 58 70 10 00 00 5A 00 03 40 07 00 00 F7"));
    ASSERT_EQ (replies.size(), 1u);
    // Past the 6 header bytes, the 198 packed bytes of the read reply equal those of the write
    // frame that stored them.
    EXPECT_EQ (slice (replies[0], 6, 198), slice (irDataWrite (45, 2016, 0.25f), 6, 198));

    // Slot 54 is past the last slot, and a block at 2017 would end past sample 2047; neither write
    // gets a reply.
    EXPECT_TRUE (send (core, irDataWrite (54, 0, 1.0f)).empty());
    EXPECT_TRUE (send (core, irDataWrite (3, 2017, 1.0f)).empty());

    // Command 16 with subcommand 01 clears slot 45. The reply has 02 at byte 5 and the slot
    // followed by seven zeros, and both the used flag and the samples are reset.
    replies = send (core, shortRequest (0x16, 0x01, { 45 }));
    ASSERT_EQ (replies.size(), 1u);
    EXPECT_EQ (replies[0], hex ("F0 43 58 70 16 02 2D 00 00 00 00 00 00 00 F7"));
    EXPECT_EQ (core.state().irSlots[45].used, 0u);
    EXPECT_EQ (core.state().irSlots[45].samples[2016], 0.0f);
}

TEST (AmpCoreWrites, ActionsResetPresetsAndStoreEqualiserGroups)
{
    auto core = makeCore (ModelCode::R9);
    auto& s = core.state();
    // Slot 1 is filled with 9s and made the preset in effect, so the reset shows in both the
    // stored bank and the edit buffer.
    s.stored[1].fill (9);
    s.deviceState[0] = 1;
    s.auxEQ.fill (33);
    s.speakerEQ.fill (44);

    // Action 0x32 restores every stored preset from factoryPresets and reloads the preset in
    // effect into current.
    auto replies = send (core, shortRequest (0x75, 0x01, { 0x32 }));
    ASSERT_EQ (replies.size(), 1u);
    EXPECT_EQ (replies[0], hex ("F0 43 58 70 75 03 32 F7"));
    EXPECT_EQ (s.stored, s.factoryPresets);
    EXPECT_EQ (s.current, s.factoryPresets[1]);

    // Action 0x44 with a group number stores the aux EQ in effect into that group, and 0x45 does
    // the same for the speaker EQ.
    EXPECT_EQ (send (core, shortRequest (0x75, 0x01, { 0x44, 2 })).size(), 1u);
    EXPECT_EQ (s.auxGroups[2], s.auxEQ);
    EXPECT_EQ (send (core, shortRequest (0x75, 0x01, { 0x45, 3 })).size(), 1u);
    EXPECT_EQ (s.speakerGroups[3], s.speakerEQ);
    EXPECT_TRUE (send (core, shortRequest (0x75, 0x01, { 0x44, 4 })).empty()) << "no group 4 to store into";
    EXPECT_TRUE (send (core, shortRequest (0x75, 0x01, { 0x33 })).empty()) << "unknown action";
}

TEST (AmpCoreWrites, J4KnowsNoLooperAuxOrSpeakerWrites)
{
    auto core = makeCore (ModelCode::J4);
    // On a J4, the looper, aux EQ, group-store and chain writes all go unanswered, while the drum
    // write is still acknowledged.
    EXPECT_TRUE (send (core, shortRequest (0x18, 0x01, { 1, 0, 1, 0 })).empty());
    EXPECT_TRUE (send (core, request (0x1B, 0x01, Bytes (15, 4))).empty());
    EXPECT_TRUE (send (core, shortRequest (0x75, 0x01, { 0x44, 0 })).empty());
    EXPECT_TRUE (send (core, hex ("F0 43 58 70 0D 01 00 03 01 02 04 05 06 07 08 09 0A F7")).empty());
    EXPECT_EQ (send (core, request (0x19, 0x01, Bytes (8, 1))).size(), 1u) << "the drum write exists";
}

TEST (AmpCoreWrites, ProgramChangeLoadsAStoredPreset)
{
    auto core = makeCore (ModelCode::J7);
    // Program change on channel 1 (status C0) silently selects stored preset 5: it sets
    // deviceState[0] and copies the preset into the edit buffer.
    EXPECT_TRUE (send (core, hex ("C0 05")).empty());
    EXPECT_EQ (core.state().deviceState[0], 5);
    EXPECT_EQ (core.state().current, core.state().stored[5]);

    // Preset 7 is out of range and status C1 is channel 2, so neither message changes the preset
    // in effect.
    EXPECT_TRUE (send (core, hex ("C0 07")).empty());
    EXPECT_TRUE (send (core, hex ("C1 02")).empty());
    EXPECT_EQ (core.state().deviceState[0], 5);
}

namespace
{
// One controller number and value for one model, with a lambda that reads back the state byte it
// should change.
struct ControllerCase
{
    ModelCode model;
    int cc;
    int value;
    std::function<int (const AmpState&)> target;
};
} // namespace

TEST (AmpCoreWrites, ControlChangesEditTheStateThroughTheControllerMap)
{
    const ControllerCase cases[] = {
        { ModelCode::J7, 3, 0x45, [] (const AmpState& s) { return s.current[3]; } },
        { ModelCode::J7, 23, 42, [] (const AmpState& s) { return s.current[27]; } },
        { ModelCode::J7, 64, 17, [] (const AmpState& s) { return s.current[73]; } },
        { ModelCode::J7, 68, 60, [] (const AmpState& s) { return s.current[78]; } },
        { ModelCode::J7, 71, 5, [] (const AmpState& s) { return s.current[82]; } },
        { ModelCode::R9, 71, 5, [] (const AmpState& s) { return s.current[82]; } }, // a tuner controller there
        { ModelCode::J4, 73, 100, [] (const AmpState& s) { return s.current[84]; } },
        { ModelCode::J7, 79, 64, [] (const AmpState& s) { return s.drum[2]; } },
        { ModelCode::J7, 105, 9, [] (const AmpState& s) { return s.drum[4]; } },
        { ModelCode::J7, 80, 77, [] (const AmpState& s) { return s.loop[0]; } },
        { ModelCode::J7, 107, 1, [] (const AmpState& s) { return s.loop[2]; } },
        { ModelCode::J7, 83, 0x45, [] (const AmpState& s) { return s.system[19]; } },
        { ModelCode::J7, 85, 9, [] (const AmpState& s) { return s.system[0]; } },
        { ModelCode::J7, 88, 3, [] (const AmpState& s) { return s.system[17]; } },
        { ModelCode::J7, 91, 1, [] (const AmpState& s) { return s.auxEQ[12]; } },
        { ModelCode::J7, 103, 66, [] (const AmpState& s) { return s.auxEQ[11]; } },
        { ModelCode::J7, 108, 1, [] (const AmpState& s) { return s.deviceState[2]; } },
        { ModelCode::J7, 111, 30, [] (const AmpState& s) { return s.deviceState[5]; } },
        { ModelCode::J4, 110, 30, [] (const AmpState& s) { return s.deviceState[4]; } },
        { ModelCode::R9, 108, 1, [] (const AmpState& s) { return s.deviceState[3]; } },
        { ModelCode::R9, 111, 2, [] (const AmpState& s) { return s.deviceState[2]; } },
        { ModelCode::R9, 123, 61, [] (const AmpState& s) { return s.speakerEQ[11]; } },
    };
    // The expected values pair with the cases by index. Most equal the value sent, but controller
    // 85's value 9 reads back as 1, and controller 71 on an R9 leaves current[82] at 0.
    const int expected[] = { 0x45, 42, 17, 60, 5, 0, 100, 64, 9, 77, 1, 0x45, 1, 3, 1, 66, 1, 30, 30, 1, 2, 61 };

    int i = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("controller " + std::to_string (c.cc) + " on " + traitsOf (c.model).codeText);
        auto core = makeCore (c.model);
        // current[82] is zeroed first, so a controller that does not write it, like 71 on an R9,
        // reads back 0.
        core.state().current[82] = 0;
        // Control changes on channel 1 get no reply.
        EXPECT_TRUE (send (core, Bytes { 0xB0, static_cast<std::uint8_t> (c.cc), static_cast<std::uint8_t> (c.value) }).empty());
        EXPECT_EQ (c.target (core.state()), expected[i++]);
    }
}

TEST (AmpCoreWrites, GroupControllersBringTheStoredGroupIntoEffect)
{
    auto core = makeCore (ModelCode::R9);
    core.state().auxGroups[1].fill (21);
    core.state().speakerGroups[3].fill (23);
    // Controller 0x52 (82) with value 1 selects aux group 1, and 0x6F (111) with value 3 selects
    // speaker group 3. Each copies the stored group into the EQ in effect and records its number
    // in deviceState.
    send (core, hex ("B0 52 01"));
    send (core, hex ("B0 6F 03"));
    EXPECT_EQ (core.state().deviceState[1], 1);
    EXPECT_EQ (core.state().auxEQ, core.state().auxGroups[1]);
    EXPECT_EQ (core.state().deviceState[2], 3);
    EXPECT_EQ (core.state().speakerEQ, core.state().speakerGroups[3]);
}

TEST (AmpCoreWrites, LooperButtonsAreAnsweredWithTheNewLooperState)
{
    auto core = makeCore (ModelCode::R9);
    const struct
    {
        const char* button;
        const char* report;
    } steps[] = {
        { "B0 51 01", "B0 51 01" }, // record
        { "B0 51 01", "B0 51 02" }, // play
        { "B0 51 01", "B0 51 03" }, // overdub
        { "B0 51 01", "B0 51 12" }, // play, undo offered
        { "B0 51 08", "B0 51 22" }, // undo: redo offered
        { "B0 51 02", "B0 51 04" }, // stop
        { "B0 51 02", nullptr },    // already stopped: nothing to report
        { "B0 51 04", "B0 51 00" }, // clear
    };
    // Each press on controller 81 (0x51) is answered with that controller carrying the looper's
    // new state, or with nothing when the state stays the same.
    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.button);
        const auto replies = send (core, hex (s.button));
        if (s.report == nullptr)
            EXPECT_TRUE (replies.empty());
        else
            EXPECT_EQ (replies, (std::vector<Bytes> { hex (s.report) }));
    }
}

TEST (AmpCoreWrites, WithAutoRecordTheMainButtonArmsTheLooper)
{
    auto core = makeCore (ModelCode::K3);
    // Controller 107 (0x6B) switches auto-record; while it is on, the main button arms the looper
    // (reported as 09) instead of recording at once.
    send (core, hex ("B0 6B 01")); // auto-record on
    EXPECT_EQ (send (core, hex ("B0 51 01")), (std::vector<Bytes> { hex ("B0 51 09") }));
    EXPECT_EQ (send (core, hex ("B0 51 01")), (std::vector<Bytes> { hex ("B0 51 00") })) << "pressed again: disarmed";
    // Arm again, so that the next step can check that stop also reports 00.
    send (core, hex ("B0 51 01"));
    EXPECT_EQ (send (core, hex ("B0 51 02")), (std::vector<Bytes> { hex ("B0 51 00") })) << "stop disarms too";

    send (core, hex ("B0 6B 00"));
    EXPECT_EQ (send (core, hex ("B0 51 01")), (std::vector<Bytes> { hex ("B0 51 01") })) << "normal recording starts at once";
}

TEST (AmpCoreWrites, MessagesFromTheAmpChangeItsOwnState)
{
    auto core = makeCore (ModelCode::J7);
    // applyOwnMessage applies what the amp itself sent, without replying; this program change
    // moves deviceState[0] to 4.
    core.applyOwnMessage (hex ("C0 04"));
    EXPECT_EQ (core.state().deviceState[0], 4);
    core.applyOwnMessage (hex ("B3 51 02"));
    EXPECT_EQ (core.state().loop[1], 2) << "controller 81 from the amp is the looper state";
    // This SysEx report fills drum[3..7] with 1-5, and the next one sets the whole loop block to
    // 09 00 01 00.
    core.applyOwnMessage (hex ("F0 43 58 70 7E 02 19 03 01 02 03 04 05 00 F7"));
    EXPECT_EQ (slice (asBytes (core.state().drum), 3, 5), hex ("01 02 03 04 05"));
    core.applyOwnMessage (hex ("F0 43 58 70 7E 02 18 02 09 00 01 00 00 00 F7"));
    EXPECT_EQ (asBytes (core.state().loop), hex ("09 00 01 00"));
}
