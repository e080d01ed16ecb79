/*
 * Provides the drum machine's style names and their grouping into genres. names lists every style
 * in device order, with numbering that restarts in each genre. genres() returns ten contiguous
 * runs over that order, each with its first index and count. styleName turns a device style number
 * into its text. A menu can walk the genres and read each style's name by firstStyle + i.
 */
#include "panels/drumloop/DrumStyles.h"

namespace dravon::drumloop
{
namespace
{
// The index into this array is the device's style number, not the number shown in the text. For
// example, index 14 is "01 Slow Blues", the first style of BLUES. More names than styleCount would
// not compile.
constexpr std::array<const char*, styleCount> names {
    "01 Standard", "02 Swing Rock", "03 Power Beat", "04 Smooth", "05 Mega Drive", "06 Hard Rock", "07 Boogie",
    "01 Walk Line", "02 Blue Grass", "03 Country", "04 Waltz", "05 Train", "06 Ctry Rock", "07 Slowly",
    "01 Slow Blues", "02 Chicago", "03 R&B", "04 Blues Rock", "05 Road Train", "06 Shuffle",
    "01 2X Bass", "02 Close Beat", "03 Heavy Bass", "04 Fast", "05 Holy Case", "06 Open Hat", "07 Epic",
    "01 Bouns", "02 East Coast", "03 New Mann", "04 R&B Funk", "05 80 Funk", "06 Soul", "07 Uncle Jam",
    "01 Blues Jazz", "02 Classic 1", "03 Classic 2", "04 Easy Jazz", "05 Fast", "06 Walking", "07 Smooth",
    "01 Bluesy", "02 Grooves", "03 Bald Rock", "04 Slow Rock", "05 Tutorial", "06 R&B Bald", "07 Gospel",
    "01 Beach Side", "02 Big City", "03 Funky Pop", "04 Modern", "05 School Pop", "06 Motown", "07 Resistor",
    "01 Sherriff", "02 Santeria", "03 Reggae 3", "04 Reggae 4", "05 Reggae 5", "06 Reggae 6", "07 Reggae 7",
    "01 Elec 1", "02 Elec 2", "03 Elec 3", "04 ELEC-EDM", "05 ELEC-TECH"
};
} // namespace

const std::array<Genre, 10>& genres()
{
    // Each run starts where the previous one ends. For example, BLUES starts at 14 with 6 styles,
    // so METAL starts at 20. The last run, ELEC, covers 62 + 5 = 67, which equals styleCount.
    static constexpr std::array<Genre, 10> table { {
        { "ROCK", 0, 7 }, { "CTRY", 7, 7 }, { "BLUES", 14, 6 }, { "METAL", 20, 7 }, { "FUNK", 27, 7 },
        { "JAZZ", 34, 7 }, { "BALD", 41, 7 }, { "POP", 48, 7 }, { "REGGAE", 55, 7 }, { "ELEC", 62, 5 },
    } };
    return table;
}

juce::String styleName (int style)
{
    // isPositiveAndBelow rejects negative numbers as well as 67 and above, so both -1 and 67 give
    // an empty string.
    return juce::isPositiveAndBelow (style, styleCount) ? juce::String (names[(size_t) style]) : juce::String();
}
} // namespace dravon::drumloop
