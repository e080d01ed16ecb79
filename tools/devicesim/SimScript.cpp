/*
 * Parses script text line by line. Each line is trimmed, blank and '#' lines are skipped, and the
 * first three words must be "at", a time and "send" or "delay". A valid line becomes a ScriptStep
 * and an invalid one an error naming its line number. Parsing always continues, so a file yields
 * every good step plus one error per bad line.
 */
#include "SimScript.h"

#include <cctype>
#include <sstream>

namespace dravon::sim
{
namespace
{
std::string trimmed (const std::string& s)
{
    // The \r is stripped so files with CRLF endings parse the same.
    const auto first = s.find_first_not_of (" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of (" \t\r");
    return s.substr (first, last - first + 1);
}

// A whole number of at most nine digits (milliseconds, or a count).
bool parseMilliseconds (const std::string& word, int& out)
{
    // At most nine digits keep std::stoi within int: 999999999 is below 2147483647.
    if (word.empty() || word.size() > 9)
        return false;
    for (char c : word)
        if (! std::isdigit (static_cast<unsigned char> (c)))
            return false;
    out = std::stoi (word);
    return true;
}

// A message the amp can send: a program or control change, or a whole system-exclusive frame.
bool isSendable (const Bytes& m)
{
    // For system-exclusive messages only the two end bytes are checked.
    if (m.front() == 0xF0)
        return m.size() >= 2 && m.back() == 0xF7;
    if (m.front() < 0x80)
        return false;
    for (std::size_t i = 1; i < m.size(); ++i)
        if (m[i] >= 0x80)
            return false;
    // A status byte, then at most two data bytes below 80: B0 07 64 passes, while B0 87 and C0 01
    // 02 03 fail.
    return m.size() <= 3;
}
} // namespace

ParsedScript parseScript (const std::string& text)
{
    ParsedScript result;
    std::istringstream lines (text);
    std::string raw;
    int number = 0;
    while (std::getline (lines, raw))
    {
        // Counted before the skip, so blank and comment lines still count and reported numbers
        // match the file's lines.
        ++number;
        const auto line = trimmed (raw);
        if (line.empty() || line.front() == '#')
            continue;

        auto fail = [&] (const std::string& why) {
            result.errors.push_back ("line " + std::to_string (number) + ": " + why + ": \"" + line + "\"");
        };

        std::istringstream words (line);
        std::string at, ms, verb;
        words >> at >> ms >> verb;
        ScriptStep step;
        if (at != "at" || (verb != "send" && verb != "delay"))
        {
            fail ("expected \"at <ms> send <hex bytes>\" or \"at <ms> delay <ms>\"");
            continue;
        }
        if (! parseMilliseconds (ms, step.atMilliseconds))
        {
            fail ("the time is not a whole number of milliseconds");
            continue;
        }
        if (verb == "delay")
        {
            std::string delay, after, count, answers, extra;
            words >> delay >> after >> count >> answers >> extra;
            int delayMs = 0;
            if (! parseMilliseconds (delay, delayMs) || delayMs > longestReplyDelayMs)
            {
                fail ("the delay is not a whole number of milliseconds from 0 to "
                      + std::to_string (longestReplyDelayMs));
                continue;
            }
            // No fifth word is allowed: "at 500 delay 200 after 3 answers" sets answersFirst to 3,
            // while "at 500 delay 200 soon" fails.
            if (! after.empty()
                && (after != "after" || answers != "answers" || ! extra.empty()
                    || ! parseMilliseconds (count, step.answersFirst)))
            {
                fail ("expected nothing or \"after <n> answers\" after the delay");
                continue;
            }
            step.replyDelayMs = delayMs;
            result.steps.push_back (std::move (step));
            continue;
        }
        std::string rest;
        std::getline (words, rest);
        const auto bytes = parseHex (rest);
        if (! bytes)
        {
            fail ("the message is not a list of hex bytes");
            continue;
        }
        if (! isSendable (*bytes))
        {
            fail ("the bytes are not one MIDI message");
            continue;
        }
        step.message = *bytes;
        result.steps.push_back (std::move (step));
    }
    return result;
}
} // namespace dravon::sim
