#pragma once

#include "SimulatedAmp.h"

#include <functional>
#include <ostream>

/*  Trying the editor without an amplifier. The app's start-up calls startFromEnvironment() once,
    before the link is created, and stopFromEnvironment() at shut-down.

    DRAVON_SIMULATE=<model code>   R6, R9, J4, J7, K1, K3, K5 or K5_V1 (any letter case): the link
                                   then sees one virtual device whose input and output both carry
                                   that model's port name, played by the simulated amp.
                                   K5      a K5 speaking the second framing: it answers the inquiry
                                           F0 00 21 7A 00 F7 with its 46-byte version reply and
                                           then takes and sends only second-framing frames.
                                   K5_V1   a K5 speaking the first framing: it answers that inquiry
                                           with six bytes (F0 00 21 7A 00 F7) and then speaks the
                                           first framing (F0 43 58 00 F7 and so on), as K1 and K3.
                                   Unknown codes are refused with a message on standard error; the
                                   editor then runs as without the variable.
    DRAVON_SIMULATE_LOG=<file>     every message crossing the cable is appended to the file as one
                                   line: "-> " editor to amp or "<- " amp to editor, then the bytes
                                   in upper-case hex separated by single spaces.
    DRAVON_SIMULATE_SCRIPT=<file>  lines "at <ms> send <hex bytes>": the amp sends each message that
                                   many milliseconds after it has answered the editor's current-
                                   preset read; lines "at <ms> delay <ms>" change the reply delay
                                   below from then on, or, ending in "after <n> answers", once
                                   the amp has answered n more requests (see SimScript.h). '#'
                                   starts a comment line; a malformed line is reported on
                                   standard error and skipped.
    DRAVON_SIMULATE_REPLY_DELAY=<ms>
                                   the amp answers each request that many milliseconds after it
                                   came (0 to 10000; 0, the default, answers at once), as a slow
                                   amp would: the connection read then takes long enough to act
                                   in its middle. Anything else is reported and ignored.

    Without DRAVON_SIMULATE nothing changes (the others are then ignored).
*/
namespace dravon::sim
{
// Where the environment comes from; tests give their own.
struct EnvironmentSource
{
    std::function<juce::String (const char* name)> variable;   // empty string when not set
    std::function<dravon::VirtualCable&()> cable;               // chooses the virtual cable
    std::ostream* errors = nullptr;                             // standard error when null
};

// Returns true when a simulated amp now plays on the virtual cable.
bool startFromEnvironment();
bool startFromEnvironment (const EnvironmentSource& source);

// The amp started from the environment, or null.
SimulatedAmp* environmentAmp();

// Unplugs and deletes that amp; safe to call when none was started.
void stopFromEnvironment();
} // namespace dravon::sim
