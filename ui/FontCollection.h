#pragma once

#include <juce_core/juce_core.h>

namespace dravon
{
// Font collections (.ttc) hold several faces that share their glyphs; the framework reads only
// the first face of a file. This takes one face out, by its family name, as a font file of its
// own that the framework can load from memory. Reads only inside the given bytes; a damaged
// collection, or one without that family, gives an empty block.
juce::MemoryBlock fontFromCollection (const void* collection, size_t size, const juce::String& family);
} // namespace dravon
