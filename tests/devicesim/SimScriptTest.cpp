/*
 * Checks the script parser and the traffic log. parseScript turns lines of the form "at <ms> send
 * <hex>" or "at <ms> delay <ms>", optionally followed by "after <n> answers", into steps kept in
 * file order, and reports each bad line with its number while keeping the rest. The log writes one
 * line per message, marked by its direction, appending to an existing file.
 */
#include "SimTestHelpers.h"
#include "tools/devicesim/SimScript.h"
#include "tools/devicesim/TrafficLog.h"

#include <gtest/gtest.h>

using namespace dravon::sim;
using namespace dravon::sim::test;

TEST (SimScript, GoodLinesAreKeptInFileOrder)
{
    // Comment and blank lines give no step; surrounding spaces, a carriage return and lower-case
    // hex are accepted.
    const auto parsed = parseScript ("# the player picks preset 3, then turns the gain\n"
                                     "at 500 send C0 03\n"
                                     "\n"
                                     "   at 0 send b0 17 2a   \r\n"
                                     "at 1500 send F0 43 58 70 7E 02 19 03 01 02 03 04 05 00 F7\n");
    EXPECT_TRUE (parsed.errors.empty());
    ASSERT_EQ (parsed.steps.size(), 3u);
    EXPECT_EQ (parsed.steps[0].atMilliseconds, 500);
    EXPECT_EQ (parsed.steps[0].message, hex ("C0 03"));
    // Steps stay in file order, not time order: the step at 0 comes after the one at 500.
    EXPECT_EQ (parsed.steps[1].atMilliseconds, 0);
    EXPECT_EQ (parsed.steps[1].message, hex ("B0 17 2A"));
    // A whole system exclusive message makes one step.
    EXPECT_EQ (parsed.steps[2].message.size(), 15u);
}

TEST (SimScript, DelayLinesChangeTheReplyDelayInsteadOfSending)
{
    const auto parsed = parseScript ("at 200 delay 1500\nat 250 send B0 7F 7F\nat 900 delay 0\nat 950 delay 10000\n"
                                     "at 990 delay 3000 after 8 answers\n");
    EXPECT_TRUE (parsed.errors.empty());
    ASSERT_EQ (parsed.steps.size(), 5u);
    EXPECT_EQ (parsed.steps[0].atMilliseconds, 200);
    EXPECT_EQ (parsed.steps[0].replyDelayMs, 1500);
    // A delay step carries no message, and a send step carries no delay.
    EXPECT_TRUE (parsed.steps[0].message.empty());
    EXPECT_FALSE (parsed.steps[1].replyDelayMs.has_value());
    EXPECT_EQ (parsed.steps[1].message, hex ("B0 7F 7F"));
    EXPECT_EQ (parsed.steps[2].replyDelayMs, 0);
    EXPECT_EQ (parsed.steps[3].replyDelayMs, 10000) << "the longest delay the environment variable takes too";
    // answersFirst is 0 when the line has no "after" clause.
    EXPECT_EQ (parsed.steps[3].answersFirst, 0);
    EXPECT_EQ (parsed.steps[4].replyDelayMs, 3000);
    EXPECT_EQ (parsed.steps[4].answersFirst, 8);
}

TEST (SimScript, MalformedLinesAreReportedWithTheirNumberAndSkipped)
{
    const char* bad[] = {
        "at send C0 03",          // no time
        "at -5 send C0 03",       // negative time
        "at 1.5 send C0 03",      // not whole milliseconds
        "at 10 C0 03",            // no "send"
        "send C0 03",             // no "at"
        "at 10 send",             // no bytes
        "at 10 send C0 3G",       // not hex
        "at 10 send C0 103",      // three digits
        "at 10 send 03 C0",       // no status byte first
        "at 10 send B0 17 2A 01", // four bytes are not one message
        "at 10 send F0 43 58",    // system exclusive without its end
        "AT 10 SEND C0 03",       // keywords are lower case
        "at 10 delay",            // no delay
        "at 10 delay 1.5",        // not whole milliseconds
        "at 10 delay 20 30",      // one delay a line
        "at 10 delay 10001",      // longer than the environment variable may ask
        "at 10 delay 20 after 8",           // the count without its word
        "at 10 delay 20 after answers",     // no count
        "at 10 delay 20 after -1 answers",  // not a count
        "at 10 delay 20 before 8 answers",  // "after" or nothing
        "at 10 delay 20 after 8 answers 9", // one count a line
        "at 10 wait 20",          // neither "send" nor "delay"
    };
    // Each bad line is followed by a good one, so bad lines fall on odd line numbers 1, 3, 5 and
    // so on.
    std::string text;
    for (const auto* line : bad)
        text += std::string (line) + "\nat 1 send C0 01\n";

    const auto parsed = parseScript (text);
    ASSERT_EQ (parsed.errors.size(), std::size (bad));
    EXPECT_EQ (parsed.steps.size(), std::size (bad)) << "the good lines around them stay";
    // Each error begins with "line N: " naming its script line; the first two are checked.
    EXPECT_EQ (parsed.errors[0].rfind ("line 1: ", 0), 0u) << parsed.errors[0];
    EXPECT_EQ (parsed.errors[1].rfind ("line 3: ", 0), 0u) << parsed.errors[1];
}

TEST (TrafficLogFormat, OneLinePerMessageWithItsDirection)
{
    EXPECT_EQ (formatTrafficLine (TrafficDirection::toAmp, hex ("F0 43 58 00 F7")), "-> F0 43 58 00 F7");
    // Lower-case and single-digit bytes are printed as two upper-case digits.
    EXPECT_EQ (formatTrafficLine (TrafficDirection::toEditor, hex ("b0 7 0a")), "<- B0 07 0A");
}

TEST (TrafficLogFormat, AppendsToAnExistingFile)
{
    juce::TemporaryFile temp;
    const auto file = temp.getFile();
    ASSERT_TRUE (file.replaceWithText ("earlier line\n", false, false, "\n"));
    {
        TrafficLog log (file);
        ASSERT_TRUE (log.isOpen());
        log.append (TrafficDirection::toAmp, hex ("F0 43 58 00 F7"));
        log.append (TrafficDirection::toEditor, hex ("C0 01"));
    }
    EXPECT_EQ (file.loadFileAsString().toStdString(), "earlier line\n-> F0 43 58 00 F7\n<- C0 01\n");
}

TEST (TrafficLogFormat, AnUnwritablePathIsReportedNotFatal)
{
    // A path that cannot be created leaves the log closed instead of stopping the test.
    TrafficLog log (juce::File ("/proc/no-such-folder/log.txt"));
    EXPECT_FALSE (log.isOpen());
    log.append (TrafficDirection::toAmp, hex ("C0 01")); // harmless
}
