#pragma once

#include <juce_core/juce_core.h>

namespace juce
{
// Small settings kept as one keyed record in a file below the user's application-data folder:
//   u32 total file size, u32 key length, key (UTF-8), u32 data length, data   (little-endian)
// A load accepts the file only when the total matches the file's size and the key matches.
// A save replaces the whole file through DurableWrite, so a failed save keeps the old file and
// a load never sees a half-written record, even after a power cut.
// Used on the message thread only.
class ConfigLoader
{
public:
    // The default file path, used when an operation is given an empty path; set by initDefaultPath.
    static inline String fullpath;

    static constexpr int maxKeyLength = 255;

    // Sets fullpath to <app data>/<folder>/<file> and creates the folder (failure is ignored).
    static void initDefaultPath (String folder, String file);

    // Copies up to `size` stored bytes into data; returns how many were copied, or -1 when the
    // file is missing, not a regular file (a folder, a pipe), inconsistent, or holds another key
    // (data is then untouched).
    static int loadConfigFromFile (String key, void* data, int size, String path);

    // Writes a file holding exactly this one record. A failure says why nothing was written.
    static Result saveConfigToFile (String key, const void* data, int size, String path);
};
} // namespace juce
