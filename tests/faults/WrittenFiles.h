#pragma once

#include <juce_core/juce_core.h>

// Contents and leftovers of the files the program writes, for the tests of its writers.
namespace dravon::test
{
// `size` bytes that differ from one seed to the next everywhere in the file.
inline juce::MemoryBlock pattern (size_t size, int seed)
{
    juce::MemoryBlock data (size);
    auto* bytes = static_cast<juce::uint8*> (data.getData());
    for (size_t i = 0; i < size; ++i)
        bytes[i] = (juce::uint8) ((i * 131u + (size_t) seed * 71u) ^ (i >> 8));
    return data;
}

// The files next to `target` named as a write's temporary file of it: "." + name without
// extension + "_temp" + hexadecimal number + extension, joined by spaces ("" for none).
inline juce::String temporaryFilesOf (const juce::File& target)
{
    const auto prefix = "." + target.getFileNameWithoutExtension() + "_temp";
    const auto extension = target.getFileExtension();
    juce::StringArray found;
    for (const auto& file : target.getParentDirectory().findChildFiles (juce::File::findFiles, false, "*"))
    {
        const auto name = file.getFileName();
        if (name.length() > prefix.length() + extension.length() && name.startsWith (prefix) && name.endsWith (extension)
            && name.substring (prefix.length(), name.length() - extension.length()).containsOnly ("0123456789abcdef"))
            found.add (name);
    }
    return found.joinIntoString (" ");
}
} // namespace dravon::test
