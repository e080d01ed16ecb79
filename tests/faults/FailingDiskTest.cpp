// Files the program writes, on a disk that fails part way: a write failing at its first or a
// later piece, at the flush of the data, at the rename or at the flush of the folder, and a
// device that is always full. The old file must stay whole (after a failed folder flush the
// new one is already in place, whole), no temporary file may stay behind, and the user is told
// once which file it was.
#include "model/audio/AudioFormatHelper.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/ConfigLoader.h"
#include "model/store/DeviceStateStores.h"
#include "model/store/DurableWrite.h"
#include "model/store/SaveFailureReport.h"
#include "protocol/ZavIRWavFile.h"
#include "protocol/ZavPresetFile.h"
#include "protocol/ZavProtocolSupport.h"
#include "support/ProtocolHarness.h"
#include "tests/faults/WrittenFiles.h"
#include "tests/editors/IRImportTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace dravon;
using namespace dravon::test;

namespace
{
using Step = DurableWrite::Step;

juce::MemoryBlock fileBytes (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return data;
}

// A disk that fails from the n-th call of one step on, or is always full (/dev/full), while it exists.
class FailingDisk
{
public:
    FailingDisk (Step step, int nthCall) { DurableWrite::setSystemCalls (DurableWrite::failingFrom (step, nthCall)); }

    // Every write goes to /dev/full, which takes nothing and answers ENOSPC.
    FailingDisk() : device (::open ("/dev/full", O_WRONLY | O_CLOEXEC))
    {
        DurableWrite::SystemCalls full;
        full.write = [fd = device] (int, const void* data, size_t size) { return ::write (fd, data, size); };
        DurableWrite::setSystemCalls (full);
    }

    ~FailingDisk()
    {
        DurableWrite::setSystemCalls ({});
        if (device >= 0)
            ::close (device);
    }

private:
    int device = -1;
};

// Everything the user is told: failed saves of the program's own files and refused exports.
class ToldTheUser
{
public:
    ToldTheUser()
    {
        SaveFailureReport::setReporter ([this] (const juce::String&, const juce::String& m) { add (m); });
        protocol::setRefusalHandler ([this] (const juce::String&, const juce::String& m) { add (m); });
    }

    ~ToldTheUser()
    {
        SaveFailureReport::setReporter ({});
        protocol::setRefusalHandler ({});
    }

    juce::StringArray messages() const
    {
        const std::lock_guard<std::mutex> sl (lock);
        return told;
    }

    void clear()
    {
        const std::lock_guard<std::mutex> sl (lock);
        told.clear();
    }

private:
    void add (const juce::String& message)
    {
        const std::lock_guard<std::mutex> sl (lock);
        told.add (message);
    }

    mutable std::mutex lock;
    juce::StringArray told;
};

// A disk with room for only so many bytes of any one file, while it exists: the write that
// reaches the end of the room stores what fits and reports no error, as on a disk that fills up;
// only a later write fails.
class RoomForOnly
{
public:
    explicit RoomForOnly (rlim_t bytes)
    {
        ::getrlimit (RLIMIT_FSIZE, &saved);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        const rlimit limit { bytes, saved.rlim_max };
        ::setrlimit (RLIMIT_FSIZE, &limit);
    }

    ~RoomForOnly()
    {
        ::setrlimit (RLIMIT_FSIZE, &saved);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit saved {};
    void (*previousHandler) (int) = SIG_DFL;
};

// One of the program's writers: its file and a write of content 0 or 1.
struct ProgramWriter
{
    const char* name;
    std::function<juce::File()> target;
    std::function<bool (int which)> write;
    size_t bytes;
};

class FailingDiskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = UserDataJ7::GetInstancePtr();
        store->init();
        exports = home.getFolder().getChildFile ("exports");
        ASSERT_TRUE (exports.createDirectory().wasOk());
    }

    void TearDown() override
    {
        UserDataJ7::DeleteInstance();
        ModelerConfig::DeleteInstance();
    }

    std::vector<ProgramWriter> writers()
    {
        auto* s = store;
        const auto folder = exports;
        const auto irRecord = [] (int which)
        {
            LocalIRData record;
            record.slot = 12;
            record.used = 1;
            std::strcpy (record.name, which == 0 ? "Old cabinet" : "New cabinet");
            record.samples[5] = which == 0 ? 0.25f : -0.5f;
            return record;
        };
        const auto irSamples = [] (int which)
        {
            std::array<float, LocalIRData::sampleCount> samples {};
            samples[9] = which == 0 ? 0.125f : -0.75f;
            return samples;
        };
        const auto exportOf = [folder] (const char* name, size_t size)
        {
            return [folder, name, size] (int which)
            {
                const auto content = pattern (size, which);
                return protocol::writeExportFile (folder.getChildFile (name), content.getData(), content.getSize());
            };
        };
        constexpr auto presetBytes = (size_t) protocol::PresetFileLayout::recordBytes;
        constexpr auto allPresetsBytes = (size_t) protocol::PresetFileLayout::allPresetsFileBytes;

        return {
            { "settings", [] { return juce::File (juce::ConfigLoader::fullpath); },
              [s] (int which) { s->userConfig = (juce::uint8) (which + 1); return s->saveLocalUserConfig(); }, 32 },
            { "parameter memory", [s] { return juce::File (s->getLocalParaFollowFullPath()); },
              [s] (int which) { s->paraFollowData[3] = (juce::uint8) (which + 1); return s->saveParaFollow(); }, 986 },
            { "IR cache", [s] { return juce::File (s->getLocalIRDataFullPath (12)); },
              [s, irRecord] (int which) { const auto r = irRecord (which); return s->saveLocalIRData (&r); }, sizeof (LocalIRData) },
            { "preset export", [folder] { return folder.getChildFile ("preset.dravonj7patch"); },
              exportOf ("preset.dravonj7patch", presetBytes), presetBytes },
            { "all-presets export", [folder] { return folder.getChildFile ("all.dravonj7patch"); },
              exportOf ("all.dravonj7patch", allPresetsBytes), allPresetsBytes },
            { "IR export", [folder] { return folder.getChildFile ("13.Cabinet.wav"); },
              [folder, irSamples] (int which) { return protocol::writeIRWavFile (folder.getChildFile ("13.Cabinet.wav"), irSamples (which).data()); },
              (size_t) protocol::irWavFileBytes },
        };
    }

    TemporaryConfigHome home;
    LocalCacheStore* store = nullptr;
    juce::File exports;
};

TEST_F (FailingDiskTest, EveryWriterKeepsTheOldFileWholeAndTellsTheUser)
{
    struct Fault
    {
        const char* name;
        std::function<std::unique_ptr<FailingDisk> (size_t bytes)> make;
        bool renamed; // the new file is in place when the step fails
        const char* systemSays;
    };
    const Fault faults[] {
        { "the first write", [] (size_t) { return std::make_unique<FailingDisk> (Step::write, 1); }, false, "No space left on device" },
        { "a write part way", [] (size_t bytes)
          { return std::make_unique<FailingDisk> (Step::write, (int) (bytes / DurableWrite::pieceBytes / 2) + 1); }, false,
          "No space left on device" },
        { "the flush of the data", [] (size_t) { return std::make_unique<FailingDisk> (Step::syncFile, 1); }, false, "Input/output error" },
        { "the rename", [] (size_t) { return std::make_unique<FailingDisk> (Step::rename, 1); }, false, "Input/output error" },
        { "the flush of the folder", [] (size_t) { return std::make_unique<FailingDisk> (Step::syncFolder, 1); }, true, "Input/output error" },
        { "an always full device", [] (size_t) { return std::make_unique<FailingDisk>(); }, false, "No space left on device" },
    };

    ToldTheUser user;
    for (const auto& w : writers())
    {
        const auto target = w.target();
        // What each content looks like on the disk, written without a fault.
        ASSERT_TRUE (w.write (1)) << w.name;
        const auto newBytes = fileBytes (target);
        ASSERT_TRUE (w.write (0)) << w.name;
        const auto oldBytes = fileBytes (target);
        ASSERT_EQ (oldBytes.getSize(), w.bytes) << w.name;
        ASSERT_NE (oldBytes, newBytes) << w.name;

        for (const auto& f : faults)
        {
            ASSERT_TRUE (w.write (0)) << w.name << ", " << f.name;
            user.clear();

            bool written = true;
            {
                const auto disk = f.make (w.bytes);
                written = w.write (1);
            }

            EXPECT_FALSE (written) << w.name << ", " << f.name;
            EXPECT_EQ (fileBytes (target), f.renamed ? newBytes : oldBytes) << w.name << ", " << f.name;
            EXPECT_EQ (temporaryFilesOf (target), "") << w.name << ", " << f.name;
            const auto told = user.messages();
            ASSERT_EQ (told.size(), 1) << w.name << ", " << f.name;
            EXPECT_TRUE (told[0].contains (target.getFullPathName())) << w.name << ", " << f.name << ": " << told[0];
            EXPECT_TRUE (told[0].contains (f.systemSays)) << w.name << ", " << f.name << ": " << told[0];
        }
    }
}

TEST_F (FailingDiskTest, DataIsFlushedBeforeTheRenameAndTheFolderAfterIt)
{
    std::vector<std::string> steps;
    DurableWrite::SystemCalls recording;
    recording.write = [&steps] (int fd, const void* data, size_t size) { steps.push_back ("write"); return ::write (fd, data, size); };
    recording.syncFile = [&steps] (int fd) { steps.push_back ("flush data"); return ::fsync (fd); };
    recording.rename = [&steps] (const char* from, const char* to) { steps.push_back ("rename"); return ::rename (from, to); };
    recording.syncFolder = [&steps] (int fd) { steps.push_back ("flush folder"); return ::fsync (fd); };
    DurableWrite::setSystemCalls (recording);

    const auto target = exports.getChildFile ("some.bin");
    const auto content = pattern (DurableWrite::pieceBytes + 10, 3);
    const auto result = DurableWrite::replace (target, content.getData(), content.getSize());
    DurableWrite::setSystemCalls ({});

    ASSERT_TRUE (result.wasOk()) << result.getErrorMessage();
    EXPECT_EQ (steps, (std::vector<std::string> { "write", "write", "flush data", "rename", "flush folder" }));
    EXPECT_EQ (fileBytes (target), content);
}

TEST_F (FailingDiskTest, AFailureSaysWhatTheSystemSaid)
{
    const auto target = exports.getChildFile ("some.bin");
    FailingDisk full;
    const auto result = DurableWrite::replace (target, "abc", 3);
    EXPECT_TRUE (result.getErrorMessage().contains ("No space left on device")) << result.getErrorMessage();
}

TEST_F (FailingDiskTest, AFailingKindOfOwnFileIsToldOnceUntilASaveOfItSucceeds)
{
    ToldTheUser user;
    LocalIRData record;
    const auto saveSlot = [this, &record] (juce::uint32 slot)
    {
        record.slot = slot;
        return store->saveLocalIRData (&record);
    };

    // Saves that succeed first: what earlier failures in this process marked is cleared.
    ASSERT_TRUE (saveSlot (0));
    ASSERT_TRUE (store->saveParaFollow());
    {
        FailingDisk disk (Step::write, 1);
        EXPECT_FALSE (saveSlot (1));
        EXPECT_FALSE (saveSlot (2));
    }
    EXPECT_EQ (user.messages().size(), 1);

    EXPECT_TRUE (saveSlot (3));
    {
        FailingDisk disk (Step::syncFile, 1);
        EXPECT_FALSE (saveSlot (4));
        EXPECT_FALSE (store->saveParaFollow()); // another kind is told on its own
    }
    const auto told = user.messages();
    ASSERT_EQ (told.size(), 3);
    EXPECT_TRUE (told[1].contains ("IR4.bin")) << told[1];
    EXPECT_TRUE (told[2].contains ("ParaFollow.bin")) << told[2];
}

TEST_F (FailingDiskTest, AWriteLeavesTheTemporaryFileOfAnotherWriteOfTheSameFileAlone)
{
    const auto target = exports.getChildFile ("shared.bin");
    bool outerKept = false;
    const auto result = DurableWrite::replaceThrough (target, [&] (juce::OutputStream& temporary)
    {
        // A second write of the same file while the first one is writing.
        const bool inner = DurableWrite::replace (target, "inner", 5).wasOk();
        outerKept = temporaryFilesOf (target).isNotEmpty();
        const bool written = inner && temporary.writeText ("outer", false, false, nullptr);
        return written ? juce::Result::ok() : juce::Result::fail ("not written");
    });

    EXPECT_TRUE (outerKept);
    ASSERT_TRUE (result.wasOk()) << result.getErrorMessage();
    EXPECT_EQ (target.loadFileAsString(), "outer");
    EXPECT_EQ (temporaryFilesOf (target), "");
}

TEST_F (FailingDiskTest, AConversionFailingPartWayFailsAndLeavesNoTemporaryFile)
{
    // A 44.1 kHz file is resampled, a 48 kHz mono 24-bit one copied: both writers of the conversion.
    const auto source = exports.getChildFile ("source.wav");
    const auto target = exports.getChildFile ("converted.wav");
    for (const double rate : { 44100.0, 48000.0 })
    {
        ASSERT_TRUE (ir::writeWav (source, ir::decayingClick (4800), rate));

        for (const auto step : { Step::syncFile, Step::rename, Step::syncFolder })
        {
            bool converted = true;
            {
                FailingDisk disk (step, 1);
                juce::AudioFormatHelper helper;
                helper.registerBasicFormats();
                converted = helper.convertAudioToWaveFormat (source.getFullPathName(), target.getFullPathName());
            }
            EXPECT_FALSE (converted) << rate << " Hz, step " << (int) step;
            EXPECT_EQ (temporaryFilesOf (target), "") << rate << " Hz, step " << (int) step;
        }
    }
}

TEST_F (FailingDiskTest, AConversionTheDiskTakesOnlyPartOfFails)
{
    // Both writers of the conversion: the copy of a file already in form, and the resampler.
    const auto source = exports.getChildFile ("source.wav");
    const auto target = exports.getChildFile ("converted.wav");
    for (const double rate : { 48000.0, 44100.0 })
    {
        ASSERT_TRUE (ir::writeWav (source, ir::decayingClick (4800), rate));
        ASSERT_GT (source.getSize(), 8000);

        bool converted = true;
        {
            RoomForOnly disk (8000);
            juce::AudioFormatHelper helper;
            helper.registerBasicFormats();
            converted = helper.convertAudioToWaveFormat (source.getFullPathName(), target.getFullPathName());
        }
        EXPECT_FALSE (converted) << rate << " Hz: a shortened wave was taken as whole";
        EXPECT_EQ (temporaryFilesOf (target), "") << rate << " Hz";
        EXPECT_LT (target.getSize(), 8000) << rate << " Hz: the shortened wave is in place";
    }
}
} // namespace
