/*
 * Simulates the amplifier's side of the editor protocol, with no transport. receive() turns a
 * second-framing message into the first framing when the amp speaks the second, handles it in the
 * first framing, and puts the answers back into the amp's framing. The first-framing handler takes
 * program changes, control changes and the version inquiry, and sends this device's own frames on
 * to read, write, IR and action handlers by their direction byte. Those handlers read and change
 * the shared AmpState `amp` within the limits of `traits`, and append the reply frames.
 * applyOwnMessage changes the same state for messages the amp sends by itself, and never produces
 * answers.
 */
#include "AmpCore.h"
#include "DeviceCommands.h"
#include "SimFraming.h"

#include <algorithm>
#include <cstring>

namespace dravon::sim
{
using namespace device;

namespace
{
bool isOurFrame (const Bytes& m)
{
    // At least seven bytes: the four header bytes, command, direction and F7. The version inquiry
    // has 00 as its fourth byte, so it fails this test and is matched separately.
    return m.size() >= 7 && m.front() == 0xF0 && m.back() == 0xF7 && m[1] == 0x43 && m[2] == 0x58
        && m[3] == 0x70;
}

Bytes ack (std::uint8_t command, std::initializer_list<std::uint8_t> data = {})
{
    // An acknowledgement with no data is 7 bytes; one carrying a slot or group byte is 8.
    return AmpCore::frame (command, acknowledge, Bytes (data));
}

// Seven-bit data as the device would put it on the wire.
void appendBlock (Bytes& out, const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        out.push_back (sevenBit (data[i]));
}
} // namespace

// `traits` holds a reference, so the ModelTraits passed in must outlive this AmpCore.
AmpCore::AmpCore (const ModelTraits& model, AmpState initialState)
    : traits (model), amp (std::move (initialState))
{
}

Bytes AmpCore::frame (std::uint8_t command, std::uint8_t direction, const Bytes& data)
{
    // Data size plus 7: header, command and direction take six bytes and F7 one. Empty data gives
    // a 7-byte frame.
    Bytes f (data.size() + 7);
    f[0] = 0xF0;
    f[1] = 0x43;
    f[2] = 0x58;
    f[3] = 0x70;
    f[4] = command;
    f[5] = direction;
    std::copy (data.begin(), data.end(), f.begin() + 6);
    f.back() = 0xF7;
    return f;
}

void AmpCore::receive (const Bytes& m, std::vector<Bytes>& out)
{
    if (m.empty())
        return;

    // Only a first-framing amp marked as answering refuses the second-framing inquiry. This test
    // must come first, because the first-framing handler would otherwise take the message and give
    // no answer.
    if (isSecondFramingInquiry (m) && traits.answersSecondInquiry && traits.framing == Framing::first)
    {
        out.push_back (secondInquiryRefusal());
        return;
    }
    if (traits.framing == Framing::first)
    {
        receiveFirstFraming (m, out);
        return;
    }

    // Second framing: frames in the first framing are not this amp's; channel messages pass.
    if (isSysEx (m))
    {
        // A SysEx that cannot be put into the first framing is dropped without an answer.
        const auto translated = toFirstFraming (m);
        if (! translated)
            return;
        std::vector<Bytes> answers;
        receiveFirstFraming (*translated, answers);
        // Answers are built in the first framing and converted one by one, so the editor receives
        // them in the framing it sent.
        for (const auto& a : answers)
            out.push_back (framed (a));
        return;
    }
    // Channel messages are the same in both framings and go through unchanged.
    receiveFirstFraming (m, out);
}

Bytes AmpCore::framed (const Bytes& m) const
{
    return traits.framing == Framing::second ? toSecondFraming (m) : m;
}

void AmpCore::receiveFirstFraming (const Bytes& m, std::vector<Bytes>& out)
{
    // Only status C0 exactly is taken from the editor here; applyOwnMessage instead accepts a
    // control change on any channel.
    if (m.size() == 2 && m[0] == 0xC0)
    {
        loadPreset (m[1]);
        return;
    }
    if (m.size() == 3 && m[0] == 0xB0)
    {
        // applyController returns a value only for a looper button; that value is echoed back as
        // controller 81.
        if (const auto looper = applyController (amp, traits, m[1], m[2], ControllerSource::editor))
            out.push_back ({ 0xB0, 81, *looper });
        return;
    }
    // Only this exact 5-byte inquiry gets the version reply.
    if (m == Bytes { 0xF0, 0x43, 0x58, 0x00, 0xF7 })
    {
        out.push_back (versionReply());
        return;
    }
    if (isOurFrame (m))
        receiveSysEx (m, out);
}

void AmpCore::receiveSysEx (const Bytes& m, std::vector<Bytes>& out)
{
    // isOurFrame has already checked for at least seven bytes, so the command and direction bytes
    // exist.
    const auto command = m[4];
    const auto direction = m[5];

    // On models outside the K line, IR data is handled before the read/write split, and directions
    // other than read or write are ignored. On the K line it falls through to the K handlers and
    // the shared table.
    if (command == cmdIRData && ! traits.kLine)
    {
        if (direction == readRequest || direction == writeRequest)
            receiveIRData (m, direction == writeRequest, out);
        return;
    }
    if (direction == readRequest)
        receiveRead (command, m, out);
    else if (direction == writeRequest)
        receiveWrite (command, m, out);
}

void AmpCore::receiveRead (std::uint8_t command, const Bytes& m, std::vector<Bytes>& out)
{
    // The byte after the direction names the slot or group of the short (15-byte) reads.
    const int arg = m.size() >= 8 ? m[6] : -1;

    // The K line's own handlers get the first chance; any command they do not claim falls through
    // to the shared table below.
    if (traits.kLine && receiveKRead (command, m, out))
        return;

    switch (command)
    {
        case cmdPreset:
            // `arg` is -1 when the frame has no byte after the direction, so short requests fail
            // this range test and get no answer.
            if (arg >= 0 && arg < traits.presetCount)
                out.push_back (presetReply (arg));
            break;
        case cmdCurrent:
            out.push_back (currentPresetReply());
            break;
        case cmdChain:
        {
            // Count byte first, then the chain block without its first byte, which starts at
            // chainFirstByte + 1.
            Bytes data { static_cast<std::uint8_t> (chainSize - 1) };
            appendBlock (data, amp.current.data() + chainFirstByte + 1, chainSize - 1);
            out.push_back (frame (cmdChain, dataReply, data));
            break;
        }
        case cmdSystem:
        {
            Bytes data;
            appendBlock (data, amp.system.data(), amp.system.size());
            out.push_back (frame (cmdSystem, dataReply, data));
            break;
        }
        case cmdState:
            out.push_back (deviceStateReply());
            break;
        case cmdLoop:
        {
            // resize pads the block with zeros, or cuts it, to exactly 8 data bytes, which makes a
            // 15-byte frame.
            Bytes data (amp.loop.begin(), amp.loop.end());
            data.resize (8, 0);
            out.push_back (frame (cmdLoop, dataReply, data));
            break;
        }
        case cmdDrum:
            out.push_back (frame (cmdDrum, dataReply, Bytes (amp.drum.begin(), amp.drum.end())));
            break;
        case cmdAuxEQ:
            if (arg >= 0 && arg <= eqGroupCount) // groups 0..3, or 4 for the one in effect
                out.push_back (eqReply (cmdAuxEQ, static_cast<std::uint8_t> (arg)));
            break;
        case cmdSpeakerEQ:
            if (arg >= 0 && arg <= eqGroupCount && traits.hasSpeakerEQ)
                out.push_back (eqReply (cmdSpeakerEQ, static_cast<std::uint8_t> (arg)));
            break;
        case cmdTuner:
        {
            Bytes data (amp.tuner.begin(), amp.tuner.end());
            data.resize (8, 0);
            out.push_back (frame (cmdTuner, dataReply, data));
            break;
        }
        case cmdIRName:
            if (arg >= 0 && arg < irSlotCount)
                out.push_back (irNameReply (arg));
            break;
        default:
            break;
    }
}

void AmpCore::receiveWrite (std::uint8_t command, const Bytes& m, std::vector<Bytes>& out)
{
    // Data bytes between the direction byte and the closing F7.
    const std::uint8_t* data = m.data() + 6;
    // isOurFrame ensures at least 7 bytes, so this count of data bytes cannot wrap around.
    const std::size_t size = m.size() - 7;

    if (traits.kLine && receiveKWrite (command, m, out))
        return;

    switch (command)
    {
        case cmdPreset:
        {
            // Slot, then 127 preset bytes: the last preset byte does not travel, the device keeps its own.
            if (size < 1 + presetSize - 1 || data[0] >= traits.presetCount)
                return;
            // Must run before the copy below, because it compares against stored[slot], which the
            // copy overwrites.
            const bool save = ! traits.kLine && storesTheEditedBuffer (data[0], data + 1);
            auto& target = amp.stored[data[0]];
            // When exactly presetSize - 1 bytes arrive, the slot's last byte keeps its old value.
            for (std::size_t i = 0; i < std::min<std::size_t> (size - 1, presetSize); ++i)
                target[i] = sevenBit (data[1 + i]);
            // A save is acknowledged bare (7 bytes); a plain store carries the slot (8 bytes).
            out.push_back (save ? ack (cmdPreset) : ack (cmdPreset, { data[0] }));
            return;
        }
        case cmdChain:
            if (! traits.hasModuleLinkWrite || size < chainSize)
                return;
            // Overwrites chainSize bytes of the edit buffer starting at chainFirstByte.
            for (int i = 0; i < chainSize; ++i)
                amp.current[static_cast<std::size_t> (chainFirstByte + i)] = sevenBit (data[i]);
            return; // the device does not answer a chain write
        case cmdSystem:
            if (size < systemSize)
                return;
            for (int i = 0; i < systemSize; ++i)
                amp.system[static_cast<std::size_t> (i)] = sevenBit (data[i]);
            out.push_back (ack (cmdSystem));
            return;
        case cmdLoop:
            if (! traits.hasLoopWrite || size < loopSize)
                return;
            // The looper's running state is the device's own; the editor sets level and auto-record.
            amp.loop[0] = data[0];
            amp.loop[2] = data[2];
            amp.loop[3] = data[3];
            out.push_back (ack (cmdLoop));
            return;
        case cmdDrum:
            if (size < drumSize)
                return;
            std::copy (data, data + drumSize, amp.drum.begin());
            out.push_back (ack (cmdDrum));
            return;
        case cmdAuxEQ:
        case cmdSpeakerEQ:
        {
            const bool speaker = command == cmdSpeakerEQ;
            // Speaker writes need hasSpeakerEQ and aux writes need hasAuxEQWrite. Group
            // eqGroupCount is accepted, and it writes the EQ in effect.
            if ((speaker ? ! traits.hasSpeakerEQ : ! traits.hasAuxEQWrite) || size < 1 + eqSize
                || data[0] > eqGroupCount)
                return;
            const std::uint8_t group = data[0];
            auto& inEffect = speaker ? amp.speakerEQ : amp.auxEQ;
            auto& groups = speaker ? amp.speakerGroups : amp.auxGroups;
            // For example, group 2 writes groups[2], while group 4 (eqGroupCount) writes the EQ in
            // effect.
            auto& target = group < eqGroupCount ? groups[group] : inEffect;
            for (int i = 0; i < eqSize; ++i)
                target[static_cast<std::size_t> (i)] = sevenBit (data[1 + i]);
            out.push_back (ack (command, { group }));
            return;
        }
        case cmdTuner:
            if (size < tunerSize)
                return;
            std::copy (data, data + tunerSize, amp.tuner.begin());
            out.push_back (ack (cmdTuner));
            return;
        case cmdIRName:
            receiveIRNameWrite (m, out);
            return;
        case cmdIRDelete:
        {
            // The slot is reset to a default IRSlot, and the answer is a data reply whose 8 bytes
            // (slot, then zeros) make a 15-byte frame.
            if (size < 1 || data[0] >= irSlotCount)
                return;
            amp.irSlots[data[0]] = IRSlot {};
            Bytes answer { data[0] };
            answer.resize (8, 0);
            out.push_back (frame (cmdIRDelete, dataReply, answer));
            return;
        }
        case cmdAction:
            receiveAction (m, out);
            return;
        default:
            return;
    }
}

void AmpCore::receiveAction (const Bytes& m, std::vector<Bytes>& out)
{
    // The action and group bytes sit at 6 and 7, with F7 after them, so a frame needs 9 bytes.
    if (m.size() < 9)
        return;
    const std::uint8_t action = m[6];
    const std::uint8_t group = m[7];

    if (action == actionResetAll)
    {
        // Every slot goes back to its factory preset, and the edit buffer is reloaded from the
        // slot in effect (slot 0 if no device state is held).
        amp.stored = amp.factoryPresets;
        const int slot = amp.deviceState.empty() ? 0 : amp.deviceState[0];
        if (slot < traits.presetCount)
            amp.current = amp.stored[static_cast<std::size_t> (slot)];
    }
    else if (action == actionSaveAux && traits.hasAuxEQWrite && group < eqGroupCount)
        amp.auxGroups[group] = amp.auxEQ;
    else if (action == actionSaveSpeaker && traits.hasSpeakerEQ && group < eqGroupCount)
        amp.speakerGroups[group] = amp.speakerEQ;
    else
        return;

    // The reset is acknowledged with its action alone; the stores with action and group.
    Bytes data { action };
    // The reset's data stays one byte (an 8-byte frame); a store is padded to 8 data bytes (a
    // 15-byte frame).
    if (action != actionResetAll)
    {
        data.push_back (group);
        data.resize (8, 0);
    }
    out.push_back (frame (cmdAction, acknowledge, data));
}

bool AmpCore::storesTheEditedBuffer (std::uint8_t slot, const std::uint8_t* presetBytes) const
{
    // Only a write into the slot in effect can be a save.
    if (amp.deviceState.empty() || slot != amp.deviceState[0])
        return false;

    bool edited = false;
    // Compares every byte but the last, which does not travel. Any difference from the edit buffer
    // means a plain store. A buffer equal to the stored slot leaves `edited` false, so that write
    // is also a plain store answered with its slot.
    for (std::size_t i = 0; i + 1 < presetSize; ++i)
    {
        if (sevenBit (presetBytes[i]) != sevenBit (amp.current[i]))
            return false;
        edited = edited || amp.current[i] != amp.stored[slot][i];
    }
    return edited;
}

void AmpCore::loadPreset (int slot)
{
    // Without a device state there is nowhere to record the slot, so the program change is
    // ignored.
    if (slot < 0 || slot >= traits.presetCount || amp.deviceState.empty())
        return;
    amp.deviceState[0] = static_cast<std::uint8_t> (slot);
    amp.current = amp.stored[static_cast<std::size_t> (slot)];
}

void AmpCore::applyOwnMessage (const Bytes& message)
{
    // Notices are read in the first framing whatever the amp speaks.
    const auto m = hasSecondFramingHeader (message) ? toFirstFraming (message).value_or (Bytes {}) : message;
    // A second-framing message that cannot be translated becomes empty and matches none of the
    // cases.
    if (m.size() == 2 && m[0] == 0xC0)
        loadPreset (m[1]);
    else if (m.size() == 3 && (m[0] & 0xF0) == 0xB0)
        applyController (amp, traits, m[1], m[2], ControllerSource::amp);
    else if (m.size() == 15 && m[4] == cmdNotice && m[5] == dataReply)
    {
        if (m[6] == cmdLoop && (m[7] == dataReply || m[7] == acknowledge))
            std::copy (m.begin() + 8, m.begin() + 12, amp.loop.begin());
        else if (m[6] == cmdDrum && m[7] == acknowledge)
            std::copy (m.begin() + 8, m.begin() + 13, amp.drum.begin() + 3);
    }
}

Bytes AmpCore::versionReply() const
{
    // A fixed 45-byte reply, all zeros except the header, the text (cut to 24 bytes), the firmware
    // number, the name (cut to 8 bytes) and F7, each byte masked to seven bits.
    Bytes r (45, 0);
    r[0] = 0xF0;
    r[1] = 0x43;
    r[2] = 0x58;
    r[3] = 0x00;
    for (std::size_t i = 0; i < 24 && i < amp.firmwareText.size(); ++i)
        r[4 + i] = static_cast<std::uint8_t> (amp.firmwareText[i] & 0x7F);
    r[28] = static_cast<std::uint8_t> (amp.firmwareNumber & 0x7F);
    for (std::size_t i = 0; i < 8 && i < amp.deviceName.size(); ++i)
        r[36 + i] = static_cast<std::uint8_t> (amp.deviceName[i] & 0x7F);
    r[44] = 0xF7;
    return r;
}

Bytes AmpCore::presetReply (int slot) const
{
    // The slot byte, then the whole stored preset, including the last byte that a write does not
    // carry.
    Bytes data { static_cast<std::uint8_t> (slot) };
    appendBlock (data, amp.stored[static_cast<std::size_t> (slot)].data(), presetSize);
    return frame (cmdPreset, dataReply, data);
}

Bytes AmpCore::currentPresetReply() const
{
    // The slot in effect comes from device-state byte 0, or 0 when no state is held.
    Bytes data { amp.deviceState.empty() ? std::uint8_t (0) : amp.deviceState[0] };
    appendBlock (data, amp.current.data(), presetSize);
    return frame (cmdCurrent, dataReply, data);
}

Bytes AmpCore::deviceStateReply() const
{
    // stateAtReply maps each reply position to a device-state index; a negative or out-of-range
    // index leaves that byte 0.
    Bytes data (traits.stateAtReply.size(), 0);
    for (std::size_t i = 0; i < traits.stateAtReply.size(); ++i)
    {
        const int index = traits.stateAtReply[i];
        if (index >= 0 && static_cast<std::size_t> (index) < amp.deviceState.size())
            data[i] = amp.deviceState[static_cast<std::size_t> (index)];
    }
    return frame (cmdState, dataReply, data);
}

Bytes AmpCore::eqReply (std::uint8_t command, std::uint8_t group) const
{
    const bool speaker = command == cmdSpeakerEQ;
    const auto& inEffect = speaker ? amp.speakerEQ : amp.auxEQ;
    const auto& groups = speaker ? amp.speakerGroups : amp.auxGroups;
    const auto& source = group < eqGroupCount ? groups[group] : inEffect;

    // A read of group 4 names the group in effect (device-state byte 1 for the aux EQ, 2 for the
    // speaker EQ), as the device does; 4 when that byte names no group.
    std::uint8_t named = group;
    const std::size_t selected = speaker ? 2 : 1;
    if (group >= eqGroupCount && selected < amp.deviceState.size() && amp.deviceState[selected] < eqGroupCount)
        named = amp.deviceState[selected];

    // `named` is the group asked for, or the group in effect when the request was for the EQ in
    // effect.
    Bytes data { sevenBit (named) };
    appendBlock (data, source.data(), source.size());
    return frame (command, dataReply, data);
}

} // namespace dravon::sim
