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

// Removes the target together with the temporary files that writers of it which died left
// behind (those of live writers stay). True when there was a file and it is gone.
bool removeFile (const juce::File& target);

// Reads the whole file when it is a regular file (or a link to one) holding exactly `size`
// bytes. Like every reader of ours it never waits to open the file (see RegularFileInputStream).
bool readExactly (const juce::File& file, void* destination, size_t size);

// Reads the whole of a regular file (or a link to one), any size the memory takes; false for
// anything else, without waiting.
bool readWhole (const juce::File& file, juce::MemoryBlock& destination);

// Tests only: while set, every file write fails, the first after storing half of its data, as
// on a disk that fills up.
void simulateInterruptedWrites (bool shouldFail);
} // namespace LocalFiles
