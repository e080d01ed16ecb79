// A pipe (FIFO) where a reader expects a file: opening it the usual way would wait until somebody
// writes to it, which may be never, and reading it likewise. Every reader of the program refuses
// it, as it refuses a file it cannot use, without waiting: when the pipe is there from the start,
// and when it is put in the file's place at any moment, even between a look at the path and the
// open (the path below changes between the file and the pipe as fast as it can).
#include "editors/IRImport.h"
#include "model/store/ConfigLoader.h"
#include "model/store/LocalFiles.h"
#include "protocol/ZavPresetFile.h"
#include "support/ProtocolHarness.h"
#include "tests/editors/IRImportTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace dravon;
using namespace dravon::test;

namespace
{
// Far beyond what any one read here takes: a reader still busy then waits for the pipe.
constexpr auto waitingLimit = std::chrono::seconds (20);

struct ReaderCase
{
    const char* reader;
    const char* fileName;
    std::function<juce::String (const juce::File&)> read; // what the reader answers
    juce::String refusal;                                 // what it answers for a file it cannot use
    std::function<bool (const juce::File&)> writeUsable;  // a file it reads
    juce::String accepted;                                // what it answers for that file
};

bool writeZeros (const juce::File& file, size_t size)
{
    juce::MemoryBlock zeros (size, true);
    return file.replaceWithData (zeros.getData(), zeros.getSize());
}

std::vector<ReaderCase> everyReader()
{
    return {
        { "settings", "com.zav.dravoneditor.cfg",
          [] (const juce::File& f) { char byte = 0; return juce::String (juce::ConfigLoader::loadConfigFromFile ("DRAVONEDITOR Config", &byte, 1, f.getFullPathName())); },
          "-1",
          [] (const juce::File& f) { const char byte = 1; return juce::ConfigLoader::saveConfigToFile ("DRAVONEDITOR Config", &byte, 1, f.getFullPathName()).wasOk(); },
          "1" },
        { "IR import", "Cabinet.wav",
          [] (const juce::File& f) { return IRImport::readFile (f).error; },
          "file format error",
          [] (const juce::File& f) { return ir::writeWav (f, ir::decayingClick (300), 48000.0); },
          "" },
        { "preset file", "preset1.r9patch",
          [] (const juce::File& f) { juce::MemoryBlock data; return protocol::readWholeFile (f, protocol::PresetFileLayout::recordBytes, data).getErrorMessage(); },
          "The file could not be read.",
          [] (const juce::File& f) { return writeZeros (f, (size_t) protocol::PresetFileLayout::recordBytes); },
          "" },
        { "K channel file", "preset1.dravonk5gen2patch",
          [] (const juce::File& f) { juce::MemoryBlock data; return protocol::readWholeFile (f, 388, data).getErrorMessage(); },
          "The file could not be read.",
          [] (const juce::File& f) { return writeZeros (f, 388); },
          "" },
        { "parameter memory, IR cache, K preset import", "ParaFollow.bin",
          [] (const juce::File& f) { char bytes[986]; return juce::String ((int) LocalFiles::readExactly (f, bytes, sizeof (bytes))); },
          "0",
          [] (const juce::File& f) { return writeZeros (f, 986); },
          "1" },
    };
}

// Lets go whatever waits on the pipe: a writer that opens and closes it makes a waiting open
// return, and a read then finds the pipe's end.
void releasePipe (const juce::File& pipe)
{
    const int fd = ::open (pipe.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close (fd);
}

// Runs `read` on a thread of its own. True when it returned by itself; when it is still busy
// after the limit, it waits on the pipe, is released (as often as it takes) and false is returned.
bool returnsWithoutWaiting (const std::function<void()>& read, const juce::File& pipe)
{
    std::promise<void> finished;
    auto done = finished.get_future();
    std::thread reader ([&] { read(); finished.set_value(); });

    const bool returned = done.wait_for (waitingLimit) == std::future_status::ready;
    while (done.wait_for (std::chrono::milliseconds (10)) != std::future_status::ready)
        releasePipe (pipe);
    reader.join();
    return returned;
}

// A path that is a regular file one moment and a pipe the next, over and over, on a thread of
// its own: each is linked under a spare name and renamed over the path, which is atomic, so a
// reader always finds one of the two there.
class SwappedPath
{
public:
    SwappedPath (const juce::File& swappedPath, const ReaderCase& c)
        : path (swappedPath),
          keptFile (path.getSiblingFile ("kept-file")),
          keptPipe (path.getSiblingFile ("kept-pipe")),
          spare (path.getSiblingFile ("spare"))
    {
        made = c.writeUsable (keptFile) && ::mkfifo (raw (keptPipe), 0644) == 0 && ::link (raw (keptFile), raw (path)) == 0;
        if (made)
            swapper = std::thread ([this] { swap(); });
    }

    ~SwappedPath()
    {
        stop();
        for (const auto& f : { path, keptFile, keptPipe, spare })
            f.deleteFile();
    }

    bool wasMade() const { return made; }
    const juce::File& pipe() const { return keptPipe; }

    void stop()
    {
        stopped = true;
        if (swapper.joinable())
            swapper.join();
    }

private:
    static const char* raw (const juce::File& f) { return f.getFullPathName().toRawUTF8(); }

    void swap()
    {
        const std::string to = path.getFullPathName().toStdString(), through = spare.getFullPathName().toStdString();
        const std::string file = keptFile.getFullPathName().toStdString(), fifo = keptPipe.getFullPathName().toStdString();
        while (! stopped)
            for (const auto* from : { &file, &fifo })
            {
                if (::link (from->c_str(), through.c_str()) == 0)
                    ::rename (through.c_str(), to.c_str());
                ::unlink (through.c_str()); // a rename onto the same file leaves both names
            }
    }

    const juce::File path, keptFile, keptPipe, spare;
    bool made = false;
    std::atomic<bool> stopped { false };
    std::thread swapper;
};
} // namespace

TEST (FileThatNeverEnds, EveryReaderRefusesAPipeWithoutWaiting)
{
    TemporaryConfigHome home;

    for (const auto& c : everyReader())
    {
        const auto pipe = home.getFolder().getChildFile (c.fileName);
        ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0644), 0) << c.reader;

        juce::String answer;
        EXPECT_TRUE (returnsWithoutWaiting ([&] { answer = c.read (pipe); }, pipe)) << c.reader << " waits for the pipe";
        EXPECT_EQ (answer, c.refusal) << c.reader;
        pipe.deleteFile();
    }
}

TEST (FileThatNeverEnds, NoReaderWaitsForAPipePutInTheFilesPlaceAtAnyMoment)
{
    // Reads until both the file and the pipe were found many times over (the path changes
    // thousands of times meanwhile), or this many reads.
    constexpr int wantedOfEach = 50;
    constexpr int mostReads = 20000;
    TemporaryConfigHome home;

    for (const auto& c : everyReader())
    {
        const auto folder = home.getFolder().getChildFile (juce::String (c.fileName) + "-race");
        ASSERT_TRUE (folder.createDirectory().wasOk());
        SwappedPath path (folder.getChildFile (c.fileName), c);
        ASSERT_TRUE (path.wasMade()) << c.reader;

        int refused = 0, accepted = 0;
        juce::StringArray otherAnswers;
        bool returned = true;
        for (int i = 0; returned && i < mostReads && (refused < wantedOfEach || accepted < wantedOfEach); ++i)
        {
            juce::String answer;
            returned = returnsWithoutWaiting ([&] { answer = c.read (folder.getChildFile (c.fileName)); }, path.pipe());
            if (answer == c.refusal)
                ++refused;
            else if (answer == c.accepted)
                ++accepted;
            else
                otherAnswers.addIfNotAlreadyThere (answer);
        }
        path.stop();

        EXPECT_TRUE (returned) << c.reader << " waits for a pipe put in the file's place";
        EXPECT_GT (refused, 0) << c.reader << ": the pipe was never found";
        EXPECT_GT (accepted, 0) << c.reader << ": the file was never found";
        EXPECT_TRUE (otherAnswers.isEmpty()) << c.reader << ": " << otherAnswers.joinIntoString (" | ");
    }
}
