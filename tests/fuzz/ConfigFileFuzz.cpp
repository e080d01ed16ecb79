// Feeds arbitrary configuration files to the configuration reader, both as the stores use it at
// start-up (their file in the application-data folder, read and rewritten by init) and directly,
// with a buffer of any size.
//
// Input: byte 0 picks the way: even = the store's start-up with this file; odd = a direct read of
// (byte 0 / 2) bytes under the stores' key. Then the file.
//
// Promises checked: a read copies no more than asked and leaves the buffer untouched when it
// refuses the file; after start-up the file holds a valid record of the stored setting.

#include "support/FileFuzzSupport.h"

#include "model/store/ConfigLoader.h"
#include "model/store/LocalFiles.h"
#include "model/store/UserDataK1.h"

#include <vector>

namespace
{
using dravon::fuzz::require;

const char* const storeKey = "DRAVONEDITOR Config";

juce::File storeConfigFile()
{
    return LocalFiles::getFolder ("ZAV").getChildFile ("com.zav.dravoneditor.cfg");
}

void startStoreWith (const uint8_t* data, size_t size)
{
    const auto file = storeConfigFile();
    require (file.getParentDirectory().createDirectory().wasOk() && file.replaceWithData (data, size),
             "the configuration file cannot be written");

    // Start-up runs once per store: the model switch makes a new one.
    UserDataK1::DeleteInstance();
    auto* store = UserDataK1::GetInstancePtr();
    store->init();

    // Start-up rewrites a damaged or foreign file as a valid one holding the setting in use.
    juce::uint8 stored = 0xA5;
    require (juce::ConfigLoader::loadConfigFromFile (storeKey, &stored, 1, file.getFullPathName()) == 1,
             "start-up left a configuration file that does not load");
    require (stored == store->userConfig, "start-up wrote another setting than it uses");
}

void readDirectly (int wanted, const uint8_t* data, size_t size)
{
    const auto file = dravon::fuzz::writeScratchFile (".cfg", data, size);

    constexpr juce::uint8 guard = 0xEE;
    std::vector<juce::uint8> buffer ((size_t) wanted + 16, guard);
    const int got = juce::ConfigLoader::loadConfigFromFile (storeKey, buffer.data(), wanted, file.getFullPathName());

    require (got >= -1 && got <= wanted, "a read reported more bytes than asked for");
    for (size_t i = (size_t) juce::jmax (0, got); i < buffer.size(); ++i)
        require (buffer[i] == guard, "a read wrote past what it reported");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static const bool ready = [] { dravon::fuzz::processFolder(); return true; }();
    juce::ignoreUnused (ready);

    if (size < 1)
        return 0;

    if (data[0] % 2 == 0)
        startStoreWith (data + 1, size - 1);
    else
        readDirectly (data[0] / 2, data + 1, size - 1);

    return 0;
}

//==============================================================================
// Seeds: records written by the configuration writer.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    const auto seeds = dravon::fuzz::seedFolderAsked();
    if (seeds == juce::File())
        return 0;

    const auto file = dravon::fuzz::processFolder().getChildFile ("seed.cfg");
    auto writeRecord = [&] (const char* name, std::initializer_list<uint8_t> choice, const juce::String& key,
                            std::vector<juce::uint8> value)
    {
        require (juce::ConfigLoader::saveConfigToFile (key, value.data(), (int) value.size(), file.getFullPathName()),
                 "the configuration writer failed");
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        dravon::fuzz::writeSeed (seeds, name, choice, bytes.getData(), bytes.getSize());
    };

    writeRecord ("startup-setting", { 0 }, storeKey, { 1 });
    writeRecord ("read-one-byte", { 3 }, storeKey, { 2 });
    writeRecord ("read-short-of-eight", { 17 }, storeKey, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
    writeRecord ("other-key", { 0 }, "Another Config", { 1 });
    dravon::fuzz::finishSeeds();
}
