// Device messages to every model's protocol object, each arriving while a request of the input's
// choice waits for its reply, so the reply checks, the store writes and the decoding of the amp's
// own input (program and control changes, notices) all see what the fuzzer makes. The input's
// form is described in support/DeviceFuzzWorld.h.
//
// DRAVON_FUZZ_WRITE_SEEDS=<folder> protocol_fuzz writes the seed corpus (the simulated amp's
// answers to every request of every model) and exits.

#include "support/DeviceFuzzWorld.h"
#include "support/DeviceSeedWriter.h"

namespace
{
dravon::fuzz::DeviceFuzzWorld& world()
{
    static dravon::fuzz::DeviceFuzzWorld instance;
    return instance;
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    dravon::fuzz::writeSeedsIfAsked (world());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    world().run (data, size);
    return 0;
}
