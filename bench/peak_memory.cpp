// Memory of the whole editor in one process: the simulated amp of every model is plugged in
// turn, the window recognises it and builds that model's editor, every side panel the model has
// is opened over it and each is drawn once. Counters:
//   peak_MB    peak resident set (VmHWM) after the first round through the seven models (goal 80)
//   growth_MB  resident set after round 10 minus after round 2 (goal about 0, at most 2)
// Run it alone in its process (the peak is the whole process's):
//   build/bench/bench_peak_memory

#include "bench/BenchSupport.h"
#include "ui/CommonCode.h"
#include "app/KelpieApplication.h"
#include "ui/LanguageManager.h"
#include "app/MainWindow.h"
#include "app/ModelTable.h"
#include "editors/SidePanels.h"
#include "editors/ZavMainEditorBase.h"
#include "model/catalogue/ModelerConfig.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"
#include "protocol/ZavMidiTransmissionK5.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"
#include "protocol/ZavProtocolSupport.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"
#include "tools/devicesim/SimulatedAmp.h"

#include <cstdlib>
#include <functional>
#include <malloc.h>

namespace
{
using dravon::sim::ModelCode;

// A field of /proc/self/status ("VmRSS", "VmHWM") in MB, or -1.
double statusMegabytes (const char* field)
{
    const auto status = juce::File ("/proc/self/status").loadFileAsString();
    for (const auto& line : juce::StringArray::fromLines (status))
        if (line.startsWith (juce::String (field) + ":"))
            return line.fromFirstOccurrenceOf (":", false, false).trim().getDoubleValue() / 1024.0;
    return -1.0;
}

// Resident memory of what is still in use: the allocator first hands back the free pages it
// keeps, so that growth means memory held, not pages waiting for reuse.
double residentMegabytes()
{
    malloc_trim (0);
    return statusMegabytes ("VmRSS");
}

bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 10000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
    }
    return true;
}

struct Model
{
    ModelCode code;
    int deviceId;
};

const Model models[] {
    { ModelCode::R6, DeviceIdR6 }, { ModelCode::R9, DeviceIdR9 }, { ModelCode::J7, DeviceIdJ7 },
    { ModelCode::J4, DeviceIdJ4 }, { ModelCode::K1, DeviceIdK1 }, { ModelCode::K3, DeviceIdK3 },
    { ModelCode::K5, DeviceIdK5 },
};

// The program's window content on the virtual cable, the amp of one model plugged at a time.
class EditorWithAmps
{
public:
    EditorWithAmps()
    {
        cable = &dravon::MidiPorts::useVirtualCable();
        juce::ZAV_MIDI_IO::_TimerDelayParams delays;
        delays.pollInterval = 5;
        delays.pollStartDelay = 0;
        delays.pollWindow = 600000;
        ZAV_MIDI_IO_Manager::sharedMidiIO = std::make_unique<juce::ZAV_MIDI_IO> (delays);
        window = std::make_unique<MainWindow>();
    }

    ~EditorWithAmps()
    {
        pumpUntil ([] { return dravon::protocol::pendingDeferredSteps() == 0; }, 2000);
        window.reset();
        shutDownZavLink();
        amp.reset();
        ZavMidiTransmission::DeleteInstance();
        ZavMidiTransmissionJ7::DeleteInstance();
        ZavMidiTransmissionJ4::DeleteInstance();
        ZavMidiTransmissionK1::DeleteInstance();
        ZavMidiTransmissionK3::DeleteInstance();
        ZavMidiTransmissionK5::DeleteInstance();
        ZavMidiTransmissionK5_V2::DeleteInstance();
        UserData::DeleteInstance();
        UserDataJ7::DeleteInstance();
        UserDataJ4::DeleteInstance();
        UserDataK1::DeleteInstance();
        UserDataK3::DeleteInstance();
        UserDataK5::DeleteInstance();
        ModelerConfig::DeleteInstance();
        dravon::MidiPorts::useSystemPorts();
    }

    // Unplugs the amp on the cable, plugs one of `model` and waits until its editor is built
    // and the first reads are answered. False when that did not happen in time.
    bool switchTo (const Model& model)
    {
        amp.reset();
        ZAV_MIDI_IO_Manager::sharedMidiIO->poll();
        pumpUntil ([] { return ModelerConfig::GetInstancePtr()->getDeviceID() == DeviceIdNone; }, 2000);

        dravon::sim::SimOptions options;
        options.recordTraffic = false;
        options.playTuner = false;
        amp = std::make_unique<dravon::sim::SimulatedAmp> (*cable, model.code, options);
        ZAV_MIDI_IO_Manager::sharedMidiIO->poll();

        const bool shown = pumpUntil ([&]
        {
            auto* editor = dynamic_cast<ZavMainEditorBase*> (window->getMainComponent());
            return editor != nullptr && editor->getModelDeviceId() == model.deviceId;
        });
        return shown && settle();
    }

    // Every side panel of the connected model laid over its editor, drawn once and closed again.
    void openEveryPanel (int deviceId, juce::Image& canvas)
    {
        auto* editor = window->getMainComponent();
        const auto presetFile = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("preset.zav");
        for (int kind = 0; kind < SidePanelKindCount; ++kind)
        {
            auto panel = SidePanels::make ((SidePanelKind) kind, deviceId, presetFile);
            if (panel == nullptr)
                continue;
            editor->addAndMakeVisible (*panel);
            panel->setBounds (editor->getLocalBounds());
            draw (canvas);
            editor->removeChildComponent (panel.get());
            panel.reset();
            settle();
        }
    }

    void draw (juce::Image& canvas)
    {
        auto* editor = window->getMainComponent();
        if (canvas.getWidth() < editor->getWidth() || canvas.getHeight() < editor->getHeight())
            canvas = juce::Image (juce::Image::ARGB, juce::jmax (canvas.getWidth(), editor->getWidth()),
                                  juce::jmax (canvas.getHeight(), editor->getHeight()), true, juce::SoftwareImageType());
        juce::Graphics g (canvas);
        editor->paintEntireComponent (g, true);
    }

private:
    // Nothing queued, nothing pending at the amp, no deferred step left, twice in a row.
    bool settle()
    {
        auto quiet = [this]
        {
            return ZAV_MIDI_IO_Manager::sharedMidiIO->getNumQueuedMessages() == 0 && amp->isIdle()
                && dravon::protocol::pendingDeferredSteps() == 0;
        };
        for (int round = 0; round < 2; ++round)
        {
            cable->waitUntilDelivered (5000);
            if (! pumpUntil (quiet))
                return false;
            juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
        }
        return true;
    }

    dravon::VirtualCable* cable = nullptr;
    std::unique_ptr<dravon::sim::SimulatedAmp> amp;
    std::unique_ptr<MainWindow> window;
};

void BM_EveryEditorAndPanel (benchmark::State& state)
{
    constexpr int rounds = 10;
    double peak = 0.0, afterSecond = 0.0, afterLast = 0.0;
    for (auto _ : state)
    {
        EditorWithAmps program;
        juce::Image canvas (juce::Image::ARGB, 976, 794, true, juce::SoftwareImageType());
        for (int round = 1; round <= rounds; ++round)
        {
            for (const auto& model : models)
            {
                if (! program.switchTo (model))
                {
                    state.SkipWithError ("a model's editor was not shown or its reads not answered");
                    return;
                }
                program.draw (canvas);
                program.openEveryPanel (model.deviceId, canvas);
            }
            if (round == 1)
                peak = statusMegabytes ("VmHWM");
            if (round == 2)
                afterSecond = residentMegabytes();
            if (round == rounds)
                afterLast = residentMegabytes();
        }
    }
    state.counters["peak_MB"] = peak;
    state.counters["growth_MB"] = afterLast - afterSecond;
}
BENCHMARK (BM_EveryEditorAndPanel)->Unit (benchmark::kMillisecond)->Iterations (1);
} // namespace

int main (int argc, char** argv)
{
    // The stores' local files go to a folder of their own, never the user's.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("dravon-bench-memory", {}, false);
    home.createDirectory();
    setenv ("XDG_CONFIG_HOME", home.getFullPathName().toRawUTF8(), 1);

    // As the program starts: its memory policy, its language, its look and its fonts.
    KelpieApplication::returnFreedPicturesToSystem();
    juce::ScopedJuceInitialiser_GUI gui;
    LanguageManager::GetInstancePtr()->setType (LanguageEnglish);
    KelpieApplication::installDefaultLook();

    const int result = dravon::bench::runWithJuceGui (argc, argv, []
    {
        CommonCode::DeleteInstance();
        LanguageManager::DeleteInstance();
    });
    home.deleteRecursively();
    return result;
}
