#pragma once

#include "editors/ChainStripDevice.h"
#include "editors/ChainStripTraits.h"

#include <memory>

// The chain strip of the R6/R9 editor: its traits and its device side (UserData, the R6/R9
// protocol object's chain-order write, the shared link).
ChainStripTraits makeR9ChainStripTraits();
std::unique_ptr<ChainStripDevice> makeR9ChainStripDevice();
