#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Pieces shared by the fuzz targets of the file readers: a private folder per process (used as
// the application-data folder, so the stores' files never touch the user's), one fixed scratch
// file per extension that each input overwrites, and a refusal handler that insists on a
// message the user can read.
namespace dravon::fuzz
{
// This process's own folder (in /dev/shm when there is one, else in the temporary folder);
// from the first call on XDG_CONFIG_HOME points into it and it is the temporary folder.
juce::File processFolder();

// The fixed scratch file of this process with the given extension (e.g. ".wav"), holding
// exactly the given bytes. Aborts when the file cannot be written: a fuzz run without its
// input file would test nothing.
juce::File writeScratchFile (const juce::String& extension, const void* data, size_t size);

// Refusals go to a counter instead of the screen or the console; a refusal without a title or
// message aborts the run (the user would be told nothing).
void catchRefusals();
int refusalCount() noexcept;

// From the first call on, the protocol's deferred message-thread steps wait in a queue of this
// process instead of on timers, and settleDeferredSteps runs them at once, earliest due first:
// no input waits for a timer (an export's next step is due 5 ms later).
void runDeferredStepsByHand();

// Lets the protocol's deferred message-thread steps run once many have piled up, so a long run
// neither grows without bound nor waits on the message loop after every input.
void settleDeferredSteps (int pileUp = 256);

// Stops the run with a message when `condition` is false (a broken promise of the reader).
void require (bool condition, const char* what);

// Seed corpus: when DRAVON_FUZZ_MAKE_SEEDS names a folder, a target writes its seeds (made by the
// program's own writers) there instead of fuzzing; scripts/fuzz-seeds runs them. Each seed is the
// target's choice bytes followed by the file.
juce::File seedFolderAsked();
void writeSeed (const juce::File& folder, const juce::String& name, std::initializer_list<uint8_t> choice,
                const void* file, size_t size);
// Ends the process after the seeds were written (without the static teardown of a fuzz run).
[[noreturn]] void finishSeeds();

// Reads a little-endian number from the input when enough bytes are left (0 otherwise).
struct InputCursor
{
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool empty() const noexcept { return at >= size; }
    uint8_t byte() noexcept { return at < size ? data[at++] : 0; }
    const uint8_t* rest() const noexcept { return data + at; }
    size_t restSize() const noexcept { return at < size ? size - at : 0; }
};
} // namespace dravon::fuzz
