/*
 * Finds embedded resources by identifier: a table built on first use maps the hash of each name in
 * BinaryData::namedResourceList to its index, findResource checks the stored name and returns that
 * resource's bytes and size, and find decodes those bytes into an image through juce::ImageCache.
 */
#include "app/EmbeddedImages.h"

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
} // namespace

const char* findResource (const juce::String& identifier, int& size)
{
    // Cleared first so that size stays 0 on every null return below.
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
} // namespace dravon::EmbeddedImages
