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

// Replaces the target's content with the bytes through DurableWrite, so that a failed or
// interrupted write, even a power cut, leaves the old file whole. Creates missing folders.
// A failure says what went wrong.
juce::Result replaceFileContent (const juce::File& target, const void* data, size_t size);

// True for a regular file (or a link to one). Readers test this before they open a file: opening
// a pipe waits for a writer, and a device or a socket may never end.
bool isRegularFile (const juce::File& file);

// Reads the whole file when it is a regular file holding exactly `size` bytes.
bool readExactly (const juce::File& file, void* destination, size_t size);

// Tests only: while set, every file write fails, the first after storing half of its data, as
// on a disk that fills up.
void simulateInterruptedWrites (bool shouldFail);
} // namespace LocalFiles
