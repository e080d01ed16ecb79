/*
 * Builds each model's store traits and the byte layout of its parameter memory. makeLayout lays
 * nine sections end to end after byte 0, each taking rows times its fixed row size. The J and R
 * layouts differ only in their EFX, Mod and Reverb row counts. Every getter is a function-local
 * static, built on first use and shared after. writeParaFollowTemplate fills a caller's table of
 * layout.size bytes with the default memory that these layouts describe.
 */
#include "StoreTraits.h"

namespace
{
// Template count bytes of each module's rows, type 1 first. Each array's length is that module's
// number of rows.
constexpr juce::uint8 compCounts[] = { 2, 3, 4 };
constexpr juce::uint8 ampCounts[] = { 6, 5, 6, 3, 6, 6, 6, 5, 5, 6, 6, 6, 6, 6, 6,
                                      6, 6, 6, 6, 6, 6, 6, 5, 6, 6, 6, 6, 5, 5 };
constexpr juce::uint8 eqCounts[] = { 6, 8, 11 };
constexpr juce::uint8 gateCounts[] = { 2 };
constexpr juce::uint8 delayCounts[] = { 3, 3, 4, 3, 3 };

constexpr juce::uint8 efxCountsJ[] = { 2, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 2, 3, 3, 2, 3, 2 };
constexpr juce::uint8 modCountsJ[] = { 3, 2, 3, 2, 4, 1, 2, 4, 4, 2, 2, 3 };
constexpr juce::uint8 reverbCountsJ[] = { 3, 3, 2, 2, 2 };

constexpr juce::uint8 efxCountsR[] = { 2, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3 };
constexpr juce::uint8 modCountsR[] = { 3, 2, 3, 2, 3, 4, 1, 2, 4, 4, 2, 2, 3 };
constexpr juce::uint8 reverbCountsR[] = { 3, 4, 2, 2, 3, 2 };

// IR types 1..49 remember level, low cut and high cut; types 50..54 remember nothing.
constexpr std::array<juce::uint8, 54> makeIrCounts()
{
    std::array<juce::uint8, 54> counts {};
    for (size_t i = 0; i < counts.size(); ++i)
        counts[i] = i < 49 ? 3 : 0;
    return counts;
}
constexpr auto irCounts = makeIrCounts();

// Takes the length from the array type itself, so a row added to a table changes its section size
// with no count to keep in step.
template <size_t N>
constexpr int countOf (const juce::uint8 (&)[N]) { return (int) N; }

// Lays the nine sections end to end after byte 0.
ParaFollowLayout makeLayout (std::array<std::pair<int, const juce::uint8*>, 9> rowsAndCounts)
{
    // Bytes per row, in section order Comp, EFX, AMP, EQ, Gate, Mod, Delay, Reverb, IR: one count
    // byte and then the value slots.
    static constexpr int rowSizes[] = { 5, 7, 9, 13, 5, 7, 9, 5, 7 };

    ParaFollowLayout layout;
    // Starts at 1 because byte 0 comes before every section. The template sets that byte to 1.
    int offset = 1;
    for (size_t m = 0; m < layout.sections.size(); ++m)
    {
        auto& section = layout.sections[m];
        section.rows = rowsAndCounts[m].first;
        section.counts = rowsAndCounts[m].second;
        section.rowSize = rowSizes[m];
        section.start = offset;
        offset += section.rows * section.rowSize;
    }
    // For J: Comp 3×5 gives 16, EFX 19×7 gives 149, AMP 29×9 gives 410, EQ 3×13 gives 449, Gate 5
    // gives 454, Mod 12×7 gives 538, Delay 5×9 gives 583, Reverb 5×5 gives 608, and IR 54×7 gives
    // 986.
    layout.size = offset;
    return layout;
}
} // namespace

namespace StoreLayouts
{
const ParaFollowLayout& paraFollowJ()
{
    static const ParaFollowLayout layout = makeLayout ({ { { countOf (compCounts), compCounts },
                                                           { countOf (efxCountsJ), efxCountsJ },
                                                           { countOf (ampCounts), ampCounts },
                                                           { countOf (eqCounts), eqCounts },
                                                           { countOf (gateCounts), gateCounts },
                                                           { countOf (modCountsJ), modCountsJ },
                                                           { countOf (delayCounts), delayCounts },
                                                           { countOf (reverbCountsJ), reverbCountsJ },
                                                           { (int) irCounts.size(), irCounts.data() } } });
    // Checks that the tables still add up to the stored size (986 here, 956 for R). A row added or
    // dropped in any count table trips it.
    jassert (layout.size == 986);
    return layout;
}

const ParaFollowLayout& paraFollowR()
{
    static const ParaFollowLayout layout = makeLayout ({ { { countOf (compCounts), compCounts },
                                                           { countOf (efxCountsR), efxCountsR },
                                                           { countOf (ampCounts), ampCounts },
                                                           { countOf (eqCounts), eqCounts },
                                                           { countOf (gateCounts), gateCounts },
                                                           { countOf (modCountsR), modCountsR },
                                                           { countOf (delayCounts), delayCounts },
                                                           { countOf (reverbCountsR), reverbCountsR },
                                                           { (int) irCounts.size(), irCounts.data() } } });
    jassert (layout.size == 956);
    return layout;
}

const StoreTraits& j7()
{
    static const StoreTraits traits = [] {
        StoreTraits t;
        t.paraFollow = &paraFollowJ();
        return t;
    }();
    return traits;
}

const StoreTraits& j4()
{
    static const StoreTraits traits = [] {
        StoreTraits t;
        t.deviceStateSize = 5;
        t.paraFollow = &paraFollowJ();
        return t;
    }();
    return traits;
}

const StoreTraits& r6r9()
{
    // Slots 71 and 72 carry live tuner values on these models, not preset bytes.
    static const StoreTraits traits = [] {
        StoreTraits t;
        t.ccTableSize = 124;
        t.hasSpeakerEQ = true;
        t.writesSlots71And72 = false;
        t.paraFollow = &paraFollowR();
        return t;
    }();
    return traits;
}

const StoreTraits& kLine()
{
    static const StoreTraits traits = [] {
        StoreTraits t;
        t.deviceStateSize = 5;
        t.presetCount = 21;
        t.hasSticky = true;
        return t;
    }();
    return traits;
}

const StoreTraits& k5()
{
    static const StoreTraits traits = [] {
        // Starts from a copy of the K1/K3 traits, so K5 differs from them only in reading slots 71
        // and 72 back.
        auto t = kLine();
        t.readsSlots71And72 = true;
        return t;
    }();
    return traits;
}

void writeParaFollowTemplate (const ParaFollowLayout& layout, juce::uint8* table)
{
    // A null table or an empty layout writes nothing.
    if (table == nullptr || layout.size <= 0)
        return;

    std::fill (table, table + layout.size, juce::uint8 { 0xFF });
    table[0] = 1;

    for (const auto& section : layout.sections)
    {
        for (int type = 1; type <= section.rows; ++type)
        {
            // rowOffset counts from the section start. Example: the J EFX section starts at 16
            // with 7-byte rows, so type 2 begins at 23.
            auto* row = table + section.rowOffset (type);
            const auto count = section.counts[type - 1];
            // A zero count clears the whole row, 0xFF slots included. Any other count only sets
            // byte 0 and leaves the value slots at 0xFF.
            if (count == 0)
                std::fill (row, row + section.rowSize, juce::uint8 { 0 });
            else
                row[0] = count;
        }
    }
}
} // namespace StoreLayouts
