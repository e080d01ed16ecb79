#pragma once

#include "SimBytes.h"

#include <optional>
#include <string>
#include <vector>

// The amp's script, played after the amp has answered the editor's current-preset read. Lines:
//   at <ms> send <hex bytes>   the amp sends the message, as the player's action would make it
//   at <ms> delay <ms>         from then on the amp answers each request that many milliseconds
//                              after it came (0: at once, at most longestReplyDelayMs), as a slow
//                              or busy amp would
//   at <ms> delay <ms> after <n> answers
//                              the same once the amp has answered n more requests as before: a
//                              read that has begun goes on for n answers, then slows down
// Lines starting with '#' and blank lines are skipped.
namespace dravon::sim
{
// The longest reply delay the amp takes, from a script or from the environment.
inline constexpr int longestReplyDelayMs = 10000;

struct ScriptStep
{
    int atMilliseconds = 0;
    Bytes message;                   // sent, unless the step sets the reply delay
    std::optional<int> replyDelayMs; // the new reply delay of a "delay" step
    int answersFirst = 0;            // requests a "delay" step still lets be answered as before
};

struct ParsedScript
{
    std::vector<ScriptStep> steps;   // in file order
    std::vector<std::string> errors; // one per malformed line: "line 3: ..."
};

ParsedScript parseScript (const std::string& text);
} // namespace dravon::sim
