#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/*  Where the EQ parameter panel puts its children, as fractions of its own size. The horizontal
    places are the same on every model; the R6/R9 panel (built 980 x 768) and the K-line panel
    (built 980 x 440) differ only in their vertical spans, where the K panel keeps a few heights
    in pixels (and in the picture of the first band's scale). Every product is taken in single
    precision and rounded to the nearest integer, halves to even.
*/
struct EQPanelLayout
{
    // One vertical span: top (or centre, when `centred`) at y * H, height * H high, or
    // `fixedHeight` pixels when that is above 0.
    struct Span
    {
        float y = 0.0f;
        float height = 0.0f;
        int fixedHeight = 0;
        bool centred = false;
    };

    static constexpr int bandCount = 11;

    int builtWidth = 980; // the size the panel gives itself before its owner sizes it
    int builtHeight = 440;
    Span frame;      // the grey frame the panel paints (always centred)
    Span frameShield;
    Span typeBar;    // type button and type-name label
    Span faders;
    Span firstScale; // band 0's labelled scale
    Span scales;     // bands 1..10
    Span labels;
    Span highPass;
    Span reset;
    // Band 0's labelled scale: the K panel's ticks are a dot and a dash, the R6/R9 panel's dashes.
    const char* firstScalePicture = "UI_EQ_Scale_Wide_png";

    // The K1/K3/K5 panel and the R6/R9 panel.
    static const EQPanelLayout& kLine();
    static const EQPanelLayout& r6r9();
};

// The bounds of every child at one size.
struct EQPanelBounds
{
    juce::Rectangle<int> paintedFrame, closeButton, frameShield, typeButton, typeNameLabel;
    std::array<juce::Rectangle<int>, EQPanelLayout::bandCount> faders, scales, labels;
    juce::Rectangle<int> highPass, reset;

    static EQPanelBounds compute (const EQPanelLayout& layout, int width, int height);
};

// The centres of `count` shown band controls spread across a panel `width` wide: the first at
// 0.16286 W, the last at 0.86796 W, the others a whole step apart (the last gap takes the rest).
std::array<int, EQPanelLayout::bandCount + 1> eqBandCentres (int width, int count);
