#include "AmpCore.h"
#include "DeviceCommands.h"

#include <algorithm>

// The K line's own commands: sticky block, scene write, module query; and the IR commands it
// lacks, which it leaves unanswered.
namespace dravon::sim
{
using namespace device;

Bytes AmpCore::stickyReply() const
{
    return frame (cmdSticky, dataReply, Bytes (amp.sticky.begin(), amp.sticky.end()));
}

std::optional<Bytes> AmpCore::moduleQueryReply (const Bytes& controllers) const
{
    if (! traits.hasModuleQuery)
        return std::nullopt;

    Bytes data { static_cast<std::uint8_t> (controllers.size()) };
    for (const auto cc : controllers)
    {
        if (cc >= traits.controllerCount)
            return std::nullopt;
        // A controller that edits no preset byte reports 0.
        data.push_back (sevenBit (presetValueOfController (amp, traits, cc).value_or (0)));
    }
    return frame (cmdModuleQuery, dataReply, data);
}

bool AmpCore::receiveKRead (std::uint8_t command, const Bytes& m, std::vector<Bytes>& out)
{
    switch (command)
    {
        case cmdSticky:
            out.push_back (stickyReply());
            return true;
        case cmdModuleQuery:
        {
            // 5E 00 <n> <n controllers> F7: the count must match the controllers sent.
            if (m.size() < 8 || m[6] == 0 || m.size() != 8u + m[6])
                return true;
            if (const auto reply = moduleQueryReply (Bytes (m.begin() + 7, m.end() - 1)))
                out.push_back (*reply);
            return true;
        }
        case cmdIRName:
        case cmdIRData:
            return true;
        default:
            return false;
    }
}

bool AmpCore::receiveKWrite (std::uint8_t command, const Bytes& m, std::vector<Bytes>& out)
{
    const std::uint8_t* data = m.data() + 6;
    const std::size_t size = m.size() - 7;

    switch (command)
    {
        case cmdSticky:
            if (size < stickySize)
                return true;
            std::copy (data, data + stickySize, amp.sticky.begin());
            out.push_back (frame (cmdSticky, acknowledge, {}));
            return true;
        case cmdCurrent:
        {
            // Scene write: slot, then preset bytes 0..126 for the edit buffer of that slot; the
            // stored preset changes only when the editor saves it.
            if (size < 1 + presetSize - 1 || data[0] >= traits.presetCount || amp.deviceState.empty())
                return true;
            for (std::size_t i = 0; i < std::min<std::size_t> (size - 1, presetSize); ++i)
                amp.current[i] = sevenBit (data[1 + i]);
            amp.deviceState[0] = data[0];
            out.push_back (frame (cmdCurrent, acknowledge, { data[0] }));
            return true;
        }
        case cmdIRName:
        case cmdIRData:
        case cmdIRDelete:
            return true;
        default:
            return false;
    }
}
} // namespace dravon::sim
