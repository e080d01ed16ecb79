#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "model/audio/ZavFFT.h"

// Label text of a frequency: "%d" below 1000, else whole thousands ("1 K", "20 K", "2 M", "2 G").
juce::String get1000String (int value);

// The IR area's frequency-response plot: the magnitude of the current IR block (2048 samples at
// 48 kHz, device order) in dB over a logarithmic axis from 20 Hz to 22 kHz, with a dB grid,
// frequency lines and labels. The editor shifts the curve by the IR level (irLevel) and bends it
// with per-column low-cut and high-cut offsets (lowCutDB, highCutDB, copied from the cut tables).
// The transform runs once per block; painting only reduces the stored levels to one point per
// column. Message thread only.
class ZavSpectrumComponent : public juce::Component
{
public:
    static constexpr int sampleCount = 2048;
    static constexpr int maxCutColumns = 649;

    ZavSpectrumComponent();
    ~ZavSpectrumComponent() override;

    // Takes 2048 samples in device order, recomputes levels and level range, repaints.
    void setNewDataRaw (const float* newSamples);
    // Secondary font from the embedded Latin bold face; the arguments are not needed.
    void setTypeFace (const char* data, int size);

    void paint (juce::Graphics&) override;
    void resized() override;

    // Level span of the plot's scale in dB (valueRange.h): the scale runs from -60 to span - 60.
    float getLevelSpan() const noexcept { return valueRange.getHeight(); }
    // Level in dB of bin k (0..8191) of the last block.
    float getLevel (int bin) const noexcept;

    // Fields the editors write or read directly.
    float samples[sampleCount] {};
    std::vector<float> lowCutDB, highCutDB; // dB per plot column, min(plot width, 649) long
    juce::Rectangle<int> plotArea;
    juce::Rectangle<float> valueRange { 20.0f, -60.0f, 21980.0f, 80.0f };
    juce::Typeface::Ptr typeface;           // label typeface; null: the default sans-serif face
    juce::Colour textColour { 0xFFFFFFFF };
    juce::Colour curveColour { 0xFF44DB97 };
    juce::uint8 irLevel = 0, irLowCut = 0, irHighCut = 0;

private:
    // Grid lines and laid-out label texts; they change only with the size, the scale or the font,
    // so paint() reuses them until one of those changes.
    struct GridLayout
    {
        juce::Rectangle<int> plot;
        juce::Rectangle<float> range;
        float fontHeight = 0.0f;
        juce::Typeface* face = nullptr;
        juce::Path lines;
        std::vector<juce::GlyphArrangement> labels;
    };

    juce::Font labelFont() const;
    const GridLayout& gridLayout();
    void addLevelGrid (const juce::Font&, GridLayout&) const;
    void addFrequencyGrid (const juce::Font&, GridLayout&) const;
    juce::Path makeCurve() const;

    juce::ZavFFT transform;
    std::vector<float> levels;
    int binCount = 8192;
    float topFrequency = 24000.0f;
    float labelHeight = 14.0f, labelWidth = 20.0f, fontHeight = 12.0f;
    const float margin = 5.0f, minimumGridSpacing = 20.0f;
    juce::Font secondaryFont;
    std::unique_ptr<GridLayout> layoutCache;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavSpectrumComponent)
};
