// Paint time of the knob (72 x 73, the editors' parameter knobs) and of the frequency-response
// view (687 x 294, the R6/R9 editor's IR plot), each drawn into an image as the window would.

#include "bench/BenchSupport.h"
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
    // 7π/6 to 17π/6 is 210° to 510°, a 300° span, the same width as 30 to 330.
    knob.setRotaryParameters (30.0f, 330.0f, 7.0f * pi / 6.0f, 17.0f * pi / 6.0f);
    knob.setRange (0.0, 100.0, 1.0);
    knob.setFilmstripImage (ControlImages::get (ControlImages::knobFilmstripLarge));
    knob.setBounds (0, 0, 72, 73);

    dravon::bench::ValueSweep sweep;
    dravon::bench::paintEveryIteration (state, 72, 73, [&] (juce::Graphics& g) {
        // Each frame moves the value one step through 0..100 and then wraps, so consecutive paints
        // draw different values.
        knob.setValue (sweep.next(), false);
        knob.paint (g);
    });
}
BENCHMARK (BM_KnobPaint)->Unit (benchmark::kMicrosecond);

void BM_SpectrumPaint (benchmark::State& state)
{
    ZavSpectrumComponent view;
    view.setSize (687, 294);
    std::vector<float> block (2048, 0.0f);
    juce::Random r (5);
    // 600 decaying samples (time constant 60) fill indices 2047 down to 1448; indices 0 to 1447
    // stay zero.
    for (int t = 0; t < 600; ++t)
        block[(size_t) (2047 - t)] = (r.nextFloat() * 2.0f - 1.0f) * std::exp (-t / 60.0f);
    view.setNewDataRaw (block.data());
    // Rows 40 and 60 of the cut tables are copied, as many entries as the view's arrays hold.
    std::copy (lowCutDBTable[40], lowCutDBTable[40] + view.lowCutDB.size(), view.lowCutDB.begin());
    std::copy (highCutDBTable[60], highCutDBTable[60] + view.highCutDB.size(), view.highCutDB.begin());
    view.irLevel = 50;

    dravon::bench::paintEveryIteration (state, 687, 294, [&] (juce::Graphics& g) { view.paint (g); });
}
BENCHMARK (BM_SpectrumPaint)->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    return dravon::bench::runWithJuceGui (argc, argv);
}
