// A pipe (FIFO) where a reader expects a file: opening it would wait until somebody writes to it,
// which may be never. Every reader of the program refuses it, as it refuses a file it cannot use,
// without opening it.
#include "editors/IRImport.h"
#include "model/store/ConfigLoader.h"
#include "model/store/LocalFiles.h"
#include "protocol/ZavPresetFile.h"
#include "support/ProtocolHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace dravon;
using namespace dravon::test;

namespace
{
// A FIFO that counts the readers that open it. A writer keeps opening its other end: a reader's
// open then returns at once (and the reader finds the pipe empty) instead of waiting forever,
// and the writer's open returning tells that a reader came.
class WatchedFifo
{
public:
    explicit WatchedFifo (const juce::File& f) : file (f)
    {
        made = ::mkfifo (path(), 0644) == 0;
        if (made)
            writer = std::thread ([this] { answerReaders(); });
    }

    ~WatchedFifo() { readersSeen(); }

    bool wasMade() const { return made; }

    // Ends the watch; how many times a reader opened the FIFO.
    int readersSeen()
    {
        if (writer.joinable())
        {
            finished = true;
            // Lets the writer's open waiting for a reader return, as ours.
            const int fd = ::open (path(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            writer.join();
            ::close (fd);
        }
        return opened;
    }

private:
    const char* path() const { return file.getFullPathName().toRawUTF8(); }

    void answerReaders()
    {
        for (;;)
        {
            const int fd = ::open (path(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            const bool done = finished;
            ::close (fd);
            if (done)
                return;
            ++opened;
        }
    }

    const juce::File file;
    bool made = false;
    std::atomic<bool> finished { false };
    std::atomic<int> opened { 0 };
    std::thread writer;
};

struct ReaderCase
{
    const char* reader;
    const char* fileName;
    std::function<juce::String (const juce::File&)> read; // what the reader answers
    juce::String refusal;                                 // what it answers for a file it cannot use
};
} // namespace

TEST (FileThatNeverEnds, EveryReaderRefusesAPipeWithoutOpeningIt)
{
    TemporaryConfigHome home;
    const auto folder = home.getFolder();

    const std::vector<ReaderCase> cases {
        { "settings", "com.zav.dravoneditor.cfg",
          [] (const juce::File& f) { char byte = 0; return juce::String (juce::ConfigLoader::loadConfigFromFile ("DRAVONEDITOR Config", &byte, 1, f.getFullPathName())); },
          "-1" },
        { "IR import", "Cabinet.wav",
          [] (const juce::File& f) { return IRImport::readFile (f).error; },
          "file format error" },
        { "preset file", "preset1.r9patch",
          [] (const juce::File& f) { juce::MemoryBlock data; return protocol::readWholeFile (f, protocol::PresetFileLayout::recordBytes, data).getErrorMessage(); },
          "The file could not be read." },
        { "K channel file", "preset1.dravonk5gen2patch",
          [] (const juce::File& f) { juce::MemoryBlock data; return protocol::readWholeFile (f, 388, data).getErrorMessage(); },
          "The file could not be read." },
        { "parameter memory, IR cache", "ParaFollow.bin",
          [] (const juce::File& f) { char bytes[986]; return juce::String ((int) LocalFiles::readExactly (f, bytes, sizeof (bytes))); },
          "0" },
    };

    for (const auto& c : cases)
    {
        const auto pipe = folder.getChildFile (c.fileName);
        WatchedFifo fifo (pipe);
        ASSERT_TRUE (fifo.wasMade()) << c.reader;

        EXPECT_EQ (c.read (pipe), c.refusal) << c.reader;
        EXPECT_EQ (fifo.readersSeen(), 0) << c.reader << ": the pipe was opened";
        pipe.deleteFile();
    }
}
