#pragma once

#include <juce_core/juce_core.h>

// Where and how the stores keep their local files.
namespace LocalFiles
{
// The user's application-data folder: $XDG_CONFIG_HOME when it is set to an absolute path
// (JUCE itself ignores the variable), else JUCE's user application-data folder (~/.config).
// Looked up at every call, so a changed environment takes effect at once.
juce::File getUserDataFolder();

// A folder below the application-data folder, e.g. "ZAV/J7".
juce::File getFolder (const juce::String& relativePath);

// Writes the bytes to a temporary file next to the target and renames it into place, so a
// failed or interrupted write leaves the old file as it was. Creates missing folders.
// Returns false (and leaves the target untouched) on any failure.
bool replaceFileContent (const juce::File& target, const void* data, size_t size);

// Reads the whole file when it exists, is no folder and holds exactly `size` bytes.
bool readExactly (const juce::File& file, void* destination, size_t size);
// Tests only: while set, replaceFileContent stops after writing half of the data and fails,
// as an interrupted write (full disk, removed drive) would.
void simulateInterruptedWrites (bool shouldFail);
} // namespace LocalFiles
