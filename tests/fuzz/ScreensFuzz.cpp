// Device messages to every model's protocol object with that model's editor and side panels
// listening, so the screens' decoding of the amp's notices (controller values, program changes,
// tuner readings, changed blocks) is fuzzed along with the protocol. Same input form and seeds as
// the protocol target (support/DeviceFuzzWorld.h); runs without a display.

#include "support/ScreenFuzzWorld.h"

namespace
{
dravon::fuzz::ScreenFuzzWorld& world()
{
    // Never destroyed: at exit JUCE's own statics go first (see ScreenFuzzWorld.h).
    static auto* instance = new dravon::fuzz::ScreenFuzzWorld();
    return *instance;
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    static auto* gui = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (gui);
    world();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    world().run (data, size);
    return 0;
}
