#pragma once

// The spectrum calculator the protocol objects hold for the editors' IR import lives with the
// controls (it also drives the frequency-response view).
#include "controls/ZavFFT.h"
