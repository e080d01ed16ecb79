// Time to open each Bluetooth or speaker panel: build it (controls, pictures, requests queued),
// give it the editor's size and draw it once (goal: at most 10 ms each).

#include "bench/BenchSupport.h"
#include "editors/SidePanels.h"
#include "model/catalogue/DeviceIds.h"
#include "panels/bluetooth/BluetoothPanelBase.h"
#include "protocol/ZavProtocolCommon.h"

namespace
{
struct PanelCase
{
    SidePanelKind kind;
    int deviceId, width, height;
};

const PanelCase cases[] {
    { bluetoothPanel, DeviceIdR6, 976, 794 }, { bluetoothPanel, DeviceIdR9, 976, 794 },
    { speakerPanel, DeviceIdR9, 976, 794 },   { bluetoothPanel, DeviceIdJ7, 976, 794 },
    { bluetoothPanel, DeviceIdK1, 976, 440 }, { bluetoothPanel, DeviceIdK3, 976, 440 },
    { bluetoothPanel, DeviceIdK5, 976, 440 },
};

// No link and no store: the opening requests are dropped and the controls keep their start values.
void BM_OpenPanel (benchmark::State& state)
{
    const auto& c = cases[state.range (0)];
    juce::Image canvas (juce::Image::ARGB, c.width, c.height, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        auto panel = SidePanels::make (c.kind, c.deviceId, {});
        panel->setBounds (0, 0, c.width, c.height);
        juce::Graphics g (canvas);
        panel->paintEntireComponent (g, true);
    }
}
BENCHMARK (BM_OpenPanel)->DenseRange (0, (int) std::size (cases) - 1)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    return dravon::bench::runWithJuceGui (argc, argv);
}
