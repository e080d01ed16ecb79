/*
 * Looks up embedded resources by identifier or by number, and decodes the pictures among them.
 * Identifiers go through a hash table built once from the binary-data name list, and each hit is
 * confirmed by comparing the full name. Numbers first pass through a text table, also read once,
 * that maps them to identifiers. So findByNumber runs identifierForNumber, then find, which calls
 * findResource.
 */
#include "ui/EmbeddedImages.h"

#include <map>
#include <unordered_map>

#include <DravonBinaryData.h>

namespace dravon::EmbeddedImages
{
juce::uint32 identifierHash (const char* utf8) noexcept
{
    juce::uint32 h = 0;
    if (utf8 != nullptr)
        for (auto* p = utf8; *p != 0; ++p)
            h = h * 31u + (juce::uint32) (juce::int32) (signed char) *p;
    return h;
}

namespace
{
    // Hash -> index into BinaryData::namedResourceList, built once.
    const std::unordered_map<juce::uint32, int>& table()
    {
        static const auto map = []
        {
            std::unordered_map<juce::uint32, int> m;
            for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
                m.emplace (identifierHash (BinaryData::namedResourceList[i]), i);
            return m;
        }();
        return map;
    }

    // Number -> identifier, read once from the embedded numbers table ("number<TAB>identifier"
    // lines; '#' starts a comment line). Malformed lines are skipped.
    const std::map<int, juce::String>& numberTable()
    {
        static const auto numbers = []
        {
            std::map<int, juce::String> m;
            int size = 0;
            const auto* data = BinaryData::getNamedResource ("resource_numbers_txt", size);
            if (data == nullptr || size <= 0)
                return m;

            juce::StringArray lines;
            lines.addLines (juce::String::fromUTF8 (data, size));
            for (const auto& line : lines)
            {
                const auto trimmed = line.trim();
                if (trimmed.isEmpty() || trimmed.startsWithChar ('#'))
                    continue;
                const auto number = trimmed.upToFirstOccurrenceOf ("\t", false, false).trim();
                const auto identifier = trimmed.fromFirstOccurrenceOf ("\t", false, false).trim();
                // At most nine digits, so getIntValue stays inside int's range. A line with no tab
                // has an empty identifier and is dropped. The line "7\tknob_png" maps 7 to
                // "knob_png".
                if (number.isEmpty() || number.length() > 9 || ! number.containsOnly ("0123456789") || identifier.isEmpty())
                    continue;
                // A number listed twice keeps its first identifier.
                m.emplace (number.getIntValue(), identifier);
            }
            return m;
        }();
        return numbers;
    }
} // namespace

const char* findResource (const juce::String& identifier, int& size)
{
    // Reset first, so every failing path leaves size at 0.
    size = 0;
    const auto utf8 = identifier.toStdString();
    if (utf8.empty())
        return nullptr;

    const auto& map = table();
    const auto found = map.find (identifierHash (utf8.c_str()));
    // Compare the name too: an unknown identifier that happens to share a hash gets nothing.
    if (found == map.end() || utf8 != BinaryData::namedResourceList[found->second])
        return nullptr;

    return BinaryData::getNamedResource (BinaryData::namedResourceList[found->second], size);
}

juce::Image find (const juce::String& identifier)
{
    int size = 0;
    const auto* data = findResource (identifier, size);
    if (data == nullptr || size <= 0)
        return {};
    return juce::ImageCache::getFromMemory (data, size);
}
juce::String identifierForNumber (int number)
{
    const auto& numbers = numberTable();
    const auto found = numbers.find (number);
    return found != numbers.end() ? found->second : juce::String();
}

juce::Image findByNumber (int number)
{
    const auto identifier = identifierForNumber (number);
    return identifier.isEmpty() ? juce::Image() : find (identifier);
}
} // namespace dravon::EmbeddedImages
