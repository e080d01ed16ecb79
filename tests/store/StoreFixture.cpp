/*
 * Every test shares one temporary data folder, made on the first call of testRoot with the process
 * ID in its name and set as XDG_CONFIG_HOME. SetUp empties it, and a global gtest environment
 * deletes it once the run ends. TearDown deletes each store singleton that exists, and
 * ModelerConfig too, so the next test starts from new instances.
 */
#include "StoreFixture.h"
#include "model/store/DeviceStateStores.h"
#include "model/catalogue/ModelerConfig.h"

#include <cstdlib>
#include <unistd.h>

namespace
{
const juce::File& testRoot()
{
    static const juce::File root = [] {
        auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("dravon_store_tests_" + juce::String ((int) ::getpid()), {}, false);
        folder.createDirectory();
        ::setenv ("XDG_CONFIG_HOME", folder.getFullPathName().toRawUTF8(), 1);
        return folder;
    }();
    return root;
}

// Removes the temporary folder once all tests have run.
struct RootRemover : ::testing::Environment
{
    void TearDown() override { testRoot().deleteRecursively(); }
};
// gtest owns the environment and calls its TearDown after every test has run.
[[maybe_unused]] auto* const remover = ::testing::AddGlobalTestEnvironment (new RootRemover);

template <typename Store>
void dropStore()
{
    if (Store::HasInstance())
        Store::DeleteInstance();
}
} // namespace

juce::File StoreFixture::dataFolder()
{
    return testRoot();
}

void StoreFixture::SetUp()
{
    const auto root = testRoot();
    for (const auto& child : root.findChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, false, "*", juce::File::FollowSymlinks::no))
        child.deleteRecursively();
    // The first pass skips hidden files, so this second pass removes dot-files such as leftover
    // temporary files.
    for (const auto& child : root.findChildFiles (juce::File::findFilesAndDirectories, false, ".*", juce::File::FollowSymlinks::no))
        child.deleteRecursively();
}

void StoreFixture::TearDown()
{
    dropStore<UserDataJ7>();
    dropStore<UserDataJ4>();
    dropStore<UserData>();
    dropStore<UserDataK1>();
    dropStore<UserDataK3>();
    dropStore<UserDataK5>();
    dropStore<ModelerConfig>();
}

void StoreFixture::writeBytes (const juce::File& file, const juce::MemoryBlock& bytes)
{
    file.getParentDirectory().createDirectory();
    // ASSERT_TRUE here returns only from this helper, not from the calling test.
    ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
}

juce::MemoryBlock StoreFixture::readBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return block;
}
