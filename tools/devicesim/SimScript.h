#pragma once

#include "SimBytes.h"

#include <string>
#include <vector>

// The amp's script: lines "at <ms> send <hex bytes>" that the simulated amp plays after it has
// answered the editor's current-preset read. Lines starting with '#' and blank lines are skipped.
namespace dravon::sim
{
struct ScriptStep
{
    int atMilliseconds = 0;
    Bytes message;
};

struct ParsedScript
{
    std::vector<ScriptStep> steps;   // in file order
    std::vector<std::string> errors; // one per malformed line: "line 3: ..."
};

ParsedScript parseScript (const std::string& text);
} // namespace dravon::sim
