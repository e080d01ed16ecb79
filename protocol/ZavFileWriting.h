#pragma once

#include <juce_core/juce_core.h>

namespace dravon::protocol
{
// Writes `size` bytes to `target` through a temporary file in the same folder that is renamed into
// place, so a failed write never leaves a truncated file or loses the old one.
bool writeFileReplacing (const juce::File& target, const void* data, size_t size);
} // namespace dravon::protocol
