#pragma once

#include "editors/IRImport.h"

#include <functional>

// Chosen IR files are read off the message thread, each on a thread of its own that nothing waits
// for or stops. A read that does not end (a file on a network share that stopped answering) then
// holds up neither the next import, nor the screen, nor the end of the editor at a model switch
// or at quit; whatever it brings back later finds no one to take it.
namespace IRFileReads
{
// Reads `chosen` and hands the outcome to `done` on the message thread. `done` must check itself
// that what it touches still exists.
void start (const juce::File& chosen, std::function<void (IRImportResult& read)> done);

// Tests only: the read used by the reads started from now on; {} restores IRImport::readFile.
using Read = std::function<IRImportResult (const juce::File& chosen)>;
void setRead (Read read);
} // namespace IRFileReads
