#pragma once

#include "ui/ProportionalLayout.h"

#include <array>

// Where the children of the signal-chain editor go at a given editor size: the R6/R9 frame, which
// the J line moves in a few places (Rules). Pure arithmetic over the rule table, so the numbers
// can be checked without building the editor.
struct R9EditorLayout
{
    static constexpr int rowControls = 7;
    static constexpr int presetButtons = 7;
    static constexpr int moduleIcons = 9;

    // The main area is this share of the editor's width (800 of 976 pixels); the controls right
    // of it have fractions above 1.
    static constexpr float mainAreaWidthShare = 0.8197f;

    // Shares of the editor's width: left limit of the chain strip and centre of its last icon.
    static constexpr float chainLeftShare = 0.1f;
    static constexpr float chainRightShare = 0.64f;

    // Font heights are these divisions of the editor's height (integer division).
    static constexpr int irLabelFontDivisor = 35;
    static constexpr int typeNameFontDivisor = 50;
    static constexpr int paramLabelFontDivisor = 40;

    juce::Rectangle<int> background, title;
    juce::Rectangle<int> tuner, tunerWithoutSpeaker, speaker, bluetooth, drumLoop, settings;
    std::array<juce::Rectangle<int>, presetButtons> presets;
    juce::Rectangle<int> resetAll, editBox, save, presetExport, presetImport;
    juce::Rectangle<int> patchLevelFader, chainStrip;
    std::array<juce::Rectangle<int>, moduleIcons + 1> icons; // by module number 1..9; [0] unused
    juce::Rectangle<int> typeNameButton, typeNameLabel;
    std::array<juce::Rectangle<int>, rowControls> knobShadows, knobs, paramLabels;
    juce::Rectangle<int> segmentControl; // the three segment controls share one place
    juce::Rectangle<int> webPage, deleteIR, exportIR, loadIR, irName, spectrum;
    juce::Rectangle<int> irLevelShadow, irLowCutShadow, irHighCutShadow;
    juce::Rectangle<int> irLevelKnob, irLowCutKnob, irHighCutKnob;
    juce::Rectangle<int> irLevelLabel, irLowCutLabel, irHighCutLabel;

    int chainLeft = 0, chainRight = 0;
    float irLabelFontHeight = 0.1f, typeNameFontHeight = 0.1f, paramLabelFontHeight = 0.1f;

    // The few places in which another model's editor frame differs from the R6/R9 one (shares
    // of the editor's height; the defaults are the R6/R9 values).
    struct Rules
    {
        float presetsTop = 0.0869f;
        float editBoxTop = 0.0844f;       // also the reset-all button
        float saveTop = 0.1322f;
        float iconTopInStrip = 0.1868f;   // chain icons' top, as a share of the strip's height
        float irLowCutLabelBottom = 0.7645f;
        float irHighCutLabelBottom = 0.9093f;
    };

    static R9EditorLayout compute (int width, int height);
    static R9EditorLayout compute (int width, int height, const Rules& rules);

    // Centre x fraction of the main area's width for each row knob (its labels are centred there).
    static const std::array<float, rowControls>& knobCentreFractions();
};
