#pragma once

#include "KLineStore.h"
#include <zav_link/zav_link.h>

#include <memory>

// Device-state store of model K5, shared by both K5 framings. Unlike K1 and K3 it also reads
// back controller slots 71 and 72, and it writes and reads the K preset-file images.
class UserDataK5 : public KLineStore, public Singleton<UserDataK5>
{
public:
    UserDataK5();

    // Write the 388-byte channel image / the 2772-byte all-presets image to `path`, replacing
    // an existing file atomically (a failed write keeps the old file). False on failure.
    // The images stay with the caller; no field of the store is used.
    bool exportPresetData (const _PresetFile_K5* image, const juce::String& path);
    bool exportAllPresetData (const _AllPresetFile_K5* image, const juce::String& path);

    // Reads a channel file: null unless `path` names a file of exactly 388 bytes that could be
    // read whole. The channel number in it is the caller's to check (0..6).
    std::unique_ptr<_PresetFile_K5> importPresetData (const juce::String& path);
};
