// Time to load a model's embedded catalogue, as the model switch does (goal: under 5 ms).

#include <benchmark/benchmark.h>

#include "model/catalogue/ModelerConfig.h"

static void catalogueInit (benchmark::State& state)
{
    const int deviceID = (int) state.range (0);

    for (auto _ : state)
    {
        ModelerConfig config;
        config.setDeviceID (deviceID);
        benchmark::DoNotOptimize (config.init());
    }
}

BENCHMARK (catalogueInit)
    ->ArgName ("deviceID")
    ->DenseRange (DeviceIdR6, DeviceIdK5)
    ->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
