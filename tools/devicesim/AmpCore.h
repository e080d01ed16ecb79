#pragma once

#include "AmpState.h"
#include "ControllerMap.h"
#include "SimBytes.h"

#include <optional>
#include <vector>

// The simulated amplifier's logic without any transport: one message from the editor in, the
// device's answers out, built from and applied to the amp's own state. Not thread-safe; the
// owner serialises calls.
//
// Answers (frames F0 43 58 70 <cmd> <dir> ... F7; lengths include F0 and F7):
//   version F0 43 58 00 F7      45 bytes: text at 4..27, firmware number at 28, name at 36..43
//   reads (dir 00)              02 replies: 0B/0C 136 (slot or current slot at 6), 0D 18 (count 10),
//                               14 29, 15 13, 18 15, 19 15, 1B/1C 22 (group at 6: the one asked,
//                               or for group 4 the group in effect), 6F 15, 09 62 (slot at 6), 10 205
//   writes (dir 01)             03 acknowledgements: 0B 8 (slot; 7, bare, for the save of R6/R9/J7/J4:
//                               the edited preset in effect stored into its own slot), 09 8 (slot),
//                               1B/1C 8 (group), 10 15 (packed slot and offset echoed), 75 8 for the
//                               reset (action), 75 15 for the equaliser stores (action and group),
//                               14/18/19/6F 7; 16 01 is answered 16 02 <slot> (15); 0D 01 has no answer
//   C0 p, B0 cc v               applied, no answer (a looper button is answered with B0 51 <state>;
//                               with auto-record on, main arms the looper: 09, and SimulatedAmp
//                               starts the recording, 01, by itself a moment later)
// Slots, offsets and groups the device does not have get no answer and change nothing.
//
// The K line (AmpCoreK.cpp) has no IR commands (09, 10, 16) and adds: sticky read 5F 00 (reply
// 5F 02 with the 8 bytes: 15) and write 5F 01 (ack 5F 03: 7); scene write 0C 01 <slot> <127 preset
// bytes> (ack 0C 03 <slot>: 8; the edit buffer of that slot, not stored); on K3/K5 the module
// query 5E 00 <n> <n controllers> (reply 5E 02 <n> <n current-preset values>: 8 + n). A K5 speaking the second
// framing takes and sends every frame in that framing (SimFraming.h) and nothing in the first;
// a K5 speaking the first framing answers the second-framing inquiry with six bytes.
namespace dravon::sim
{
class AmpCore
{
public:
    AmpCore (const ModelTraits& model, AmpState initialState);

    // Handles one message from the editor and appends the device's answers, in order, to `out`.
    // Requests the device does not know, or malformed ones, are not answered.
    void receive (const Bytes& message, std::vector<Bytes>& out);

    // Applies a message the amp sends by itself (program change, control change, 15-byte
    // notification) to the amp's state, as the player's action on the amp would.
    void applyOwnMessage (const Bytes& message);

    const ModelTraits& model() const noexcept { return traits; }
    AmpState& state() noexcept { return amp; }
    const AmpState& state() const noexcept { return amp; }

    // Replies, public so that tests and the script can build the device's own frames.
    Bytes versionReply() const;
    Bytes presetReply (int slot) const;
    Bytes currentPresetReply() const;
    Bytes irNameReply (int slot) const;
    Bytes irDataReply (int slot, int offset) const;

    Bytes stickyReply() const;
    // Reply to a module query for `controllers`; nullopt when the amp has no such query or a
    // controller lies outside its table.
    std::optional<Bytes> moduleQueryReply (const Bytes& controllers) const;

    // A first-framing frame; framed() puts a message into the framing this amp speaks.
    static Bytes frame (std::uint8_t command, std::uint8_t direction, const Bytes& data);
    Bytes framed (const Bytes& firstFramingMessage) const;

private:
    void receiveFirstFraming (const Bytes& m, std::vector<Bytes>& out);
    void receiveSysEx (const Bytes& m, std::vector<Bytes>& out);
    void receiveRead (std::uint8_t command, const Bytes& m, std::vector<Bytes>& out);
    void receiveWrite (std::uint8_t command, const Bytes& m, std::vector<Bytes>& out);
    void receiveIRData (const Bytes& m, bool write, std::vector<Bytes>& out);
    void receiveIRNameWrite (const Bytes& m, std::vector<Bytes>& out);
    void receiveAction (const Bytes& m, std::vector<Bytes>& out);
    void loadPreset (int slot);

    // K line; true when the command is one of the K line's own (answered or refused there).
    bool receiveKRead (std::uint8_t command, const Bytes& m, std::vector<Bytes>& out);
    bool receiveKWrite (std::uint8_t command, const Bytes& m, std::vector<Bytes>& out);

    Bytes deviceStateReply() const;
    Bytes eqReply (std::uint8_t command, std::uint8_t group) const;
    // True when a preset write of `slot` carries the edit buffer, edited since that slot was
    // stored, into the slot in effect: the editor's save.
    bool storesTheEditedBuffer (std::uint8_t slot, const std::uint8_t* presetBytes) const;

    const ModelTraits& traits;
    AmpState amp;
};
} // namespace dravon::sim
