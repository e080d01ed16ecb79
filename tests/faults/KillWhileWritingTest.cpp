// Files the program writes, killed (SIGKILL) in the middle of writing them: the file must still
// hold the old content or the new one, whole, never a mix or a torn end. And two processes
// writing the same file at once: every write of both must succeed. The writing process is this
// test program itself, started again with DRAVON_FAULTS_WRITER set: the case below then writes
// the chosen file over and over, alternating two contents, until it is killed or, with
// DRAVON_FAULTS_WRITES set, that many times.
#include "model/catalogue/ModelerConfig.h"
#include "model/store/ConfigLoader.h"
#include "model/store/UserData.h"
#include "protocol/ZavIRWavFile.h"
#include "protocol/ZavPresetFile.h"
#include "support/ProtocolHarness.h"
#include "tests/faults/RestartedProgram.h"
#include "tests/faults/WrittenFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>


using namespace dravon;
using namespace dravon::test;

namespace
{
enum class Writer
{
    config,
    irCache,
    presetExport,
    allPresetsExport,
    irExport
};

constexpr Writer allWriters[] { Writer::config, Writer::irCache, Writer::presetExport,
                                Writer::allPresetsExport, Writer::irExport };

const char* nameOf (Writer w)
{
    switch (w)
    {
        case Writer::config:           return "config";
        case Writer::irCache:          return "irCache";
        case Writer::presetExport:     return "presetExport";
        case Writer::allPresetsExport: return "allPresetsExport";
        case Writer::irExport:         return "irExport";
    }
    return "";
}

const char* const writerVariable = "DRAVON_FAULTS_WRITER";
const char* const writesVariable = "DRAVON_FAULTS_WRITES";
const char* const childCase = "KillWhileWriting.EveryWriterLeavesEitherContentWhole";
constexpr int readyDescriptor = 3; // the child says "writing now" on this descriptor
constexpr unsigned char irSlot = 37;

std::array<float, LocalIRData::sampleCount> irSamples (int which)
{
    std::array<float, LocalIRData::sampleCount> samples {};
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (which == 0 ? 0.25f : -0.5f) * std::cos ((float) i * (which == 0 ? 0.01f : 0.03f));
    return samples;
}

LocalIRData irRecord (int which)
{
    LocalIRData record;
    record.slot = irSlot;
    record.used = 1;
    std::strcpy (record.name, which == 0 ? "Old cabinet" : "New cabinet");
    const auto samples = irSamples (which);
    std::copy (samples.begin(), samples.end(), record.samples);
    return record;
}

// One of the program's writers with its two contents, its target in `folder` (the
// configuration home of the process) and its own reader.
class WriterUnderTest
{
public:
    WriterUnderTest (Writer w, juce::File f) : kind (w), folder (std::move (f))
    {
        if (kind == Writer::irCache)
            Singleton<UserData>::GetInstancePtr()->init();
    }

    ~WriterUnderTest()
    {
        UserData::DeleteInstance();
        ModelerConfig::DeleteInstance();
    }

    juce::File target() const
    {
        switch (kind)
        {
            case Writer::config:           return folder.getChildFile ("Config.bin");
            case Writer::irCache:          return juce::File (Singleton<UserData>::GetInstancePtr()->getLocalIRDataFullPath (irSlot));
            case Writer::presetExport:     return folder.getChildFile ("preset1.r9patch");
            case Writer::allPresetsExport: return folder.getChildFile ("R9AllPatch.r9patch");
            case Writer::irExport:         return folder.getChildFile ("38.Cabinet.wav");
        }
        return {};
    }

    // Content 0 or 1; they differ in size wherever the format allows it.
    bool write (int which) const
    {
        const auto content = contentOf (which);
        switch (kind)
        {
            case Writer::config:
                return juce::ConfigLoader::saveConfigToFile ("faults", content.getData(), (int) content.getSize(),
                                                             target().getFullPathName());
            case Writer::irCache:
            {
                const auto record = irRecord (which);
                return Singleton<UserData>::GetInstancePtr()->saveLocalIRData (&record);
            }
            case Writer::presetExport:
            case Writer::allPresetsExport:
                return protocol::writeExportFile (target(), content.getData(), content.getSize());
            case Writer::irExport:
                return protocol::writeIRWavFile (target(), irSamples (which).data());
        }
        return false;
    }

    // 0 or 1 when the file reads back, through the program's own reader, as that content;
    // -1 for anything else (missing, torn, a mix).
    int read() const
    {
        for (int which = 0; which < 2; ++which)
            if (readsAs (which))
                return which;
        return -1;
    }

private:
    juce::MemoryBlock contentOf (int which) const
    {
        switch (kind)
        {
            case Writer::config:           return pattern (which == 0 ? 300 : 700, which);
            case Writer::presetExport:     return pattern ((size_t) protocol::PresetFileLayout::recordBytes, which);
            case Writer::allPresetsExport: return pattern ((size_t) protocol::PresetFileLayout::allPresetsFileBytes, which);
            case Writer::irCache:
            case Writer::irExport:         break;
        }
        return {};
    }

    bool readsAs (int which) const
    {
        switch (kind)
        {
            case Writer::config:
            {
                const auto expected = contentOf (which);
                juce::HeapBlock<char> buffer (1024, true);
                const int got = juce::ConfigLoader::loadConfigFromFile ("faults", buffer.get(), 1024, target().getFullPathName());
                return got == (int) expected.getSize() && std::memcmp (buffer.get(), expected.getData(), expected.getSize()) == 0;
            }
            case Writer::irCache:
            {
                const auto expected = irRecord (which);
                const auto loaded = Singleton<UserData>::GetInstancePtr()->loadLocalIRData (irSlot);
                return std::memcmp (&loaded, &expected, sizeof (expected)) == 0;
            }
            case Writer::presetExport:
            case Writer::allPresetsExport:
            {
                const auto expected = contentOf (which);
                juce::MemoryBlock data;
                return protocol::readWholeFile (target(), (int64_t) expected.getSize(), data).wasOk() && data == expected;
            }
            case Writer::irExport:
            {
                juce::MemoryBlock data;
                return target().loadFileAsData (data) && data == protocol::makeIRWavImage (irSamples (which).data());
            }
        }
        return false;
    }

    const Writer kind;
    const juce::File folder;
};

// The child's part: write until killed, saying once that the loop runs.
[[noreturn]] void writeUntilKilled (const WriterUnderTest& writer)
{
    for (int i = 0;; ++i)
    {
        if (! writer.write (i & 1))
            std::_Exit (2);
        if (i == 1)
        {
            const char ready = 'w';
            if (::write (readyDescriptor, &ready, 1) != 1)
                std::_Exit (3);
        }
    }
}

// The child's part with a count: write that many times; exit 0 when every write succeeded.
[[noreturn]] void writeTimes (const WriterUnderTest& writer, int count)
{
    for (int i = 0; i < count; ++i)
        if (! writer.write (i & 1))
            std::_Exit (2);
    std::_Exit (0);
}

// Starts this program as a writer of `kind`, until killed or `writes` times; returns its process
// id (or -1) and the descriptor on which it reports that it writes. What it says of failed saves
// goes to `messages` (or nowhere).
pid_t startWriter (Writer kind, int& readyRead, int writes = 0, const juce::File& messages = {})
{
    int fds[2];
    if (::pipe2 (fds, O_CLOEXEC) != 0)
        return -1;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, fds[1], readyDescriptor);
    posix_spawn_file_actions_addopen (&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto messagesPath = messages.getFullPathName().toStdString();
    posix_spawn_file_actions_addopen (&actions, 2, messagesPath.empty() ? "/dev/null" : messagesPath.c_str(),
                                      O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> added { std::string (writerVariable) + "=" + nameOf (kind) };
    if (writes > 0)
        added.push_back (std::string (writesVariable) + "=" + std::to_string (writes));
    RestartedProgram program (childCase, { "DRAVON_FAULTS_" }, added);

    pid_t pid = -1;
    if (::posix_spawn (&pid, program.path(), &actions, nullptr, program.argv(), program.envp()) != 0)
        pid = -1;

    posix_spawn_file_actions_destroy (&actions);
    ::close (fds[1]);
    readyRead = fds[0];
    return pid;
}

bool waitForReady (int descriptor, int timeoutMs)
{
    pollfd p { descriptor, POLLIN, 0 };
    char c = 0;
    return ::poll (&p, 1, timeoutMs) == 1 && ::read (descriptor, &c, 1) == 1;
}

TEST (KillWhileWriting, EveryWriterLeavesEitherContentWhole)
{
    const auto asked = juce::SystemStats::getEnvironmentVariable (writerVariable, {});
    if (asked.isNotEmpty())
    {
        // The child, started by the case below: XDG_CONFIG_HOME names the parent's folder.
        const auto folder = juce::File (juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {}));
        const int writes = juce::SystemStats::getEnvironmentVariable (writesVariable, "0").getIntValue();
        for (auto w : allWriters)
            if (asked == nameOf (w))
            {
                const WriterUnderTest writer (w, folder);
                if (writes > 0)
                    writeTimes (writer, writes);
                writeUntilKilled (writer);
            }
        FAIL() << "no writer " << asked;
    }

    // Without a parent: every writer writes both contents whole, and its reader tells them apart.
    TemporaryConfigHome home;
    for (auto w : allWriters)
    {
        WriterUnderTest writer (w, home.getFolder());
        EXPECT_EQ (writer.read(), -1) << nameOf (w);
        for (int which : { 0, 1, 0 })
        {
            ASSERT_TRUE (writer.write (which)) << nameOf (w);
            EXPECT_EQ (writer.read(), which) << nameOf (w);
        }
    }
}

TEST (KillWhileWriting, KilledAtRandomMomentsTheFileIsTheOldOrTheNewNeverAMix)
{
    constexpr int killsPerWriter = 15;
    TemporaryConfigHome home;
    std::mt19937 random (20261214u);
    std::uniform_int_distribution<int> delayMicroseconds (0, 3000);

    for (auto w : allWriters)
    {
        WriterUnderTest writer (w, home.getFolder());
        for (int kill = 0; kill < killsPerWriter; ++kill)
        {
            int ready = -1;
            const pid_t child = startWriter (w, ready);
            ASSERT_GT (child, 0) << nameOf (w);
            const bool writing = waitForReady (ready, 20000);
            ::close (ready);

            if (writing)
                std::this_thread::sleep_for (std::chrono::microseconds (delayMicroseconds (random)));
            ::kill (child, SIGKILL);
            int status = 0;
            ::waitpid (child, &status, 0);

            ASSERT_TRUE (writing) << nameOf (w) << ": the writer did not start (status " << status << ")";
            ASSERT_TRUE (WIFSIGNALED (status) && WTERMSIG (status) == SIGKILL) << nameOf (w) << ": the writer ended by itself";

            ASSERT_NE (writer.read(), -1) << nameOf (w) << ": after kill " << kill << " the file is neither content";
        }

        // The temporary files the kills left next to the file (one is made sure of here) go with
        // the next write of it.
        const auto target = writer.target();
        ASSERT_TRUE (target.getSiblingFile ("." + target.getFileNameWithoutExtension() + "_temp5eed"
                                            + target.getFileExtension()).create().wasOk());
        ASSERT_TRUE (writer.write (0)) << nameOf (w);
        EXPECT_EQ (temporaryFilesOf (target), "") << nameOf (w);
    }
}

juce::StringArray temporaryFileNamesOf (const juce::File& target)
{
    juce::StringArray names;
    names.addTokens (temporaryFilesOf (target), " ", {});
    names.removeEmptyStrings();
    return names;
}

// Kills writers of the target until one leaves its temporary file behind (a kill between two
// writes leaves none); the names of the files left. Each kill lands at a random moment of the
// writer's run of writes: one right after its signal would mostly find the next write not yet
// begun, on a fast machine nearly always.
juce::StringArray leftByKilledWriters (const WriterUnderTest& writer, Writer kind)
{
    std::mt19937 random (20261215u);
    std::uniform_int_distribution<int> delayMicroseconds (0, 3000);
    const auto before = temporaryFileNamesOf (writer.target());
    juce::StringArray left;
    for (int kill = 0; kill < 50 && left.isEmpty(); ++kill)
    {
        int ready = -1;
        const pid_t child = startWriter (kind, ready);
        if (child <= 0)
            break;
        if (waitForReady (ready, 20000))
            std::this_thread::sleep_for (std::chrono::microseconds (delayMicroseconds (random)));
        ::close (ready);
        ::kill (child, SIGKILL);
        ::waitpid (child, nullptr, 0);
        for (const auto& name : temporaryFileNamesOf (writer.target()))
            if (! before.contains (name))
                left.add (name);
    }
    return left;
}

TEST (KillWhileWriting, RemovingACacheFileRemovesTheTemporaryFilesItsDeadWritersLeft)
{
    TemporaryConfigHome home;
    WriterUnderTest writer (Writer::irCache, home.getFolder());
    auto* store = Singleton<UserData>::GetInstancePtr();
    const auto target = writer.target();
    const auto sibling = [&target] (const char* hex) { return target.getSiblingFile (".IR37_temp" + juce::String (hex) + ".bin"); };

    // What is not a dead writer's stays: the temporary file of a writer at work (it holds the
    // lock), and a pipe of such a name.
    const auto live = sibling ("a11");
    ASSERT_TRUE (live.create().wasOk());
    const int liveLock = ::open (live.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ (::flock (liveLock, LOCK_EX | LOCK_NB), 0);
    const auto pipe = sibling ("f1f0");
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0644), 0);
    const auto stays = [&] (const juce::String& when)
    {
        EXPECT_TRUE (live.existsAsFile()) << "a live writer's temporary file was removed " << when;
        EXPECT_TRUE (pipe.exists()) << "a pipe was removed " << when;
    };

    // The removal of the slot's cache file, and one when the file itself is gone already.
    for (const bool fileThere : { true, false })
    {
        const auto dead = leftByKilledWriters (writer, Writer::irCache);
        ASSERT_FALSE (dead.isEmpty()) << "no kill left a temporary file";
        ASSERT_TRUE (target.existsAsFile());
        if (! fileThere)
            ASSERT_TRUE (target.deleteFile());

        EXPECT_EQ (store->removeLocalIRData (irSlot), fileThere);
        EXPECT_FALSE (target.exists());
        for (const auto& name : dead)
            EXPECT_FALSE (target.getSiblingFile (name).exists()) << name << " outlived the file it was for";
        stays (fileThere ? "with the file" : "after the file");
    }

    ::close (liveLock);
}

TEST (KillWhileWriting, TwoProcessesWritingOneFileBothSucceed)
{
    // Two editors sharing a home save the same file at the same moments: neither may take the
    // other's temporary file for a dead writer's and remove it.
    constexpr int writesEach = 300;
    TemporaryConfigHome home;

    for (auto w : allWriters)
    {
        WriterUnderTest writer (w, home.getFolder());
        pid_t children[2];
        juce::File messages[2];
        for (int i = 0; i < 2; ++i)
        {
            int ready = -1;
            messages[i] = home.getFolder().getSiblingFile (home.getFolder().getFileName() + "-writer" + juce::String (i) + ".txt");
            children[i] = startWriter (w, ready, writesEach, messages[i]);
            ASSERT_GT (children[i], 0) << nameOf (w);
            ::close (ready);
        }

        for (int i = 0; i < 2; ++i)
        {
            int status = 0;
            ::waitpid (children[i], &status, 0);
            EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0)
                << nameOf (w) << ": a write failed (status " << status << "): " << messages[i].loadFileAsString();
            messages[i].deleteFile();
        }

        EXPECT_NE (writer.read(), -1) << nameOf (w) << ": the file is neither content";
        EXPECT_EQ (temporaryFilesOf (writer.target()), "") << nameOf (w);
    }
}
} // namespace
