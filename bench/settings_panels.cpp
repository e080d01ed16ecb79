// Opening a settings panel as a user waits for it: construct (the first fill from a store with
// the device's settings comes inside), lay out at the editor's size and draw the first frame, per
// model line (goal 10 ms); and the same for the R6/R9 MIDI controller list with its 124 rows
// (goal 20 ms).

#include "bench/BenchSupport.h"
#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ7.h"
#include "model/store/UserDataK1.h"
#include "panels/settings/ZavMidiSettingPanel.h"
#include "panels/settings/ZavSettingPanels.h"

namespace
{
template <typename Store>
void storeWithSettings()
{
    auto* store = Singleton<Store>::GetInstancePtr();
    store->init();
    const juce::uint8 settings[] { 30, 70, 0x11, 80 };
    store->setBlock (DeviceStateStore::Block::system, settings, 4, 15);
    store->markReceived (DeviceStateStore::Block::system);
}

template <typename Panel, typename Store>
void openPanel (benchmark::State& state, int width, int height)
{
    LanguageManager::GetInstancePtr()->setType (LanguageEnglish);
    storeWithSettings<Store>();
    juce::Image canvas (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        Panel panel;
        panel.setBounds (0, 0, width, height);
        juce::Graphics g (canvas);
        panel.paintEntireComponent (g, true);
    }
    Singleton<Store>::DeleteInstance();
}

void BM_OpenSettingPanelR9 (benchmark::State& state) { openPanel<ZavSettingPanel, UserData> (state, 976, 794); }
void BM_OpenSettingPanelJ7 (benchmark::State& state) { openPanel<ZavSettingPanelJ7, UserDataJ7> (state, 976, 794); }
void BM_OpenSettingPanelK1 (benchmark::State& state) { openPanel<ZavSettingPanelK1, UserDataK1> (state, 976, 440); }
BENCHMARK (BM_OpenSettingPanelR9)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_OpenSettingPanelJ7)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_OpenSettingPanelK1)->Unit (benchmark::kMillisecond);

void BM_OpenMidiControllerList (benchmark::State& state)
{
    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
    catalogue->setDeviceID (2);
    catalogue->init();
    Singleton<UserData>::GetInstancePtr()->init();
    juce::Image canvas (juce::Image::ARGB, 976, 794, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        ZavMidiSettingPanel list;
        list.setSize (976, 794);
        list.getCellRoot()->resized(); // what the deferred stacking does 1 ms later
        juce::Graphics g (canvas);
        list.paintEntireComponent (g, true);
    }
    Singleton<UserData>::DeleteInstance();
}
BENCHMARK (BM_OpenMidiControllerList)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    return dravon::bench::runWithJuceGui (argc, argv, [] {
        CommonCode::DeleteInstance();
        LanguageManager::DeleteInstance();
        Singleton<ModelerConfig>::DeleteInstance();
    });
}
