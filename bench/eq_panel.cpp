// The EQ parameter panel with the software renderer: opening it (construct, place the bands of
// "10-Band" at the K editors' 976 x 440, first paint; goal under 10 ms) and the area one band
// fader's drag step repaints (goal under 0.5 ms).

#include "ui/CommonCode.h"
#include "bench/BenchSupport.h"
#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModelerConfig.h"
#include "panels/PanelFactories.h"
#include "panels/eq/ZavEQParameterPanelBase.h"

namespace
{
constexpr int width = 976, height = 440;

// The K1 catalogue; no store and no link, so edits go nowhere.
void loadCatalogue()
{
    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
    if (catalogue->getDeviceID() != DeviceIdK1)
    {
        catalogue->setDeviceID (DeviceIdK1);
        catalogue->init();
    }
}

std::unique_ptr<ZavEQParameterPanelBase> openPanel()
{
    auto made = panels::makeEQParameterPanel (DeviceIdK1);
    std::unique_ptr<ZavEQParameterPanelBase> panel (dynamic_cast<ZavEQParameterPanelBase*> (made.release()));
    panel->updateInfo (2);
    panel->setSize (width, height);
    panel->updateInfo (panel->getEQType());
    return panel;
}

void BM_EQPanelOpen (benchmark::State& state)
{
    loadCatalogue();
    juce::Image canvas (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        auto panel = openPanel();
        juce::Graphics g (canvas);
        panel->paintEntireComponent (g, true);
    }
}
BENCHMARK (BM_EQPanelOpen)->Unit (benchmark::kMillisecond);

void BM_EQPanelFaderDragRepaint (benchmark::State& state)
{
    loadCatalogue();
    auto panel = openPanel();
    auto& fader = *panel->faderArray[5];
    const auto area = fader.getBounds();
    dravon::bench::ValueSweep sweep;
    dravon::bench::paintEveryIteration (state, width, height, [&] (juce::Graphics& g) {
        // One drag step: the fader takes the value and tells the panel (store, send, tip), then
        // the fader's area is drawn again with everything beneath it.
        fader.setValue (sweep.next(), true);
        g.reduceClipRegion (area);
        panel->paintEntireComponent (g, true);
    });
}
BENCHMARK (BM_EQPanelFaderDragRepaint)->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    return dravon::bench::runWithJuceGui (argc, argv, []
    {
        Singleton<CommonCode>::DeleteInstance();
        Singleton<ModelerConfig>::DeleteInstance();
    });
}
