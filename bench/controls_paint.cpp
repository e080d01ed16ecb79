// Paint time of the knob (72 x 73, the editors' parameter knobs) and of the frequency-response
// view (687 x 294, the R6/R9 editor's IR plot), each drawn into an image as the window would.

#include <benchmark/benchmark.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include "controls/ControlImages.h"
#include "controls/IRCutTables.h"
#include "controls/ZavKnob.h"
#include "controls/ZavSpectrumComponent.h"

namespace
{
void BM_KnobPaint (benchmark::State& state)
{
    ZavKnob knob;
    knob.setDisplayMode (2);
    knob.setDragMode (0);
    const float pi = juce::MathConstants<float>::pi;
    knob.setRotaryParameters (30.0f, 330.0f, 7.0f * pi / 6.0f, 17.0f * pi / 6.0f);
    knob.setRange (0.0, 100.0, 1.0);
    knob.setFilmstripImage (ControlImages::get (ControlImages::knobFilmstripLarge));
    knob.setBounds (0, 0, 72, 73);

    juce::Image canvas (juce::Image::ARGB, 72, 73, true);
    float v = 0.0f;
    for (auto _ : state)
    {
        knob.setValue (v, false);
        v = v >= 100.0f ? 0.0f : v + 1.0f;
        juce::Graphics g (canvas);
        knob.paint (g);
    }
}
BENCHMARK (BM_KnobPaint)->Unit (benchmark::kMicrosecond);

void BM_SpectrumPaint (benchmark::State& state)
{
    ZavSpectrumComponent view;
    view.setSize (687, 294);
    std::vector<float> block (2048, 0.0f);
    juce::Random r (5);
    for (int t = 0; t < 600; ++t)
        block[(size_t) (2047 - t)] = (r.nextFloat() * 2.0f - 1.0f) * std::exp (-t / 60.0f);
    view.setNewDataRaw (block.data());
    std::copy (lowCutDBTable[40], lowCutDBTable[40] + view.lowCutDB.size(), view.lowCutDB.begin());
    std::copy (highCutDBTable[60], highCutDBTable[60] + view.highCutDB.size(), view.highCutDB.begin());
    view.irLevel = 50;

    juce::Image canvas (juce::Image::ARGB, 687, 294, true);
    for (auto _ : state)
    {
        juce::Graphics g (canvas);
        view.paint (g);
    }
}
BENCHMARK (BM_SpectrumPaint)->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    // The GUI side of JUCE (fonts, images) lives for the whole run and is shut down before exit.
    juce::ScopedJuceInitialiser_GUI gui;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
