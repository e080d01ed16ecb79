#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

struct KEditorTraits;

// Where the children of a K editor go at a given editor size: pure arithmetic over the rule
// table (every product in single precision, rounded to the nearest integer with ties to even),
// so the numbers can be checked without building the editor.
struct KEditorLayout
{
    static constexpr int maxKnobs = 8;
    static constexpr int channelButtons = 7;
    static constexpr int sceneButtons = 3;
    static constexpr int moduleSlots = 11; // icons by module number 1..10; [0] unused

    // The main area is this share of the editor's width (800 of 976 pixels).
    static constexpr float mainAreaWidthShare = 0.8197f;
    // Shares of the editor's width: left edge of the first chain icon, centre of the last.
    static constexpr float chainLeftShare = 0.1f;
    static constexpr float chainRightShare = 0.64f;

    juce::Rectangle<int> background, emptyLabel, volumeLabel;
    std::array<juce::Rectangle<int>, maxKnobs> knobBacks, knobs, knobLabels;
    juce::Rectangle<int> setting, save, chainBack, exportButton, importButton, drumLoop;
    std::array<juce::Rectangle<int>, moduleSlots> icons;
    juce::Rectangle<int> segmentControl; // the three knob-row switches share the sixth back's box
    std::array<juce::Rectangle<int>, channelButtons> channels;
    juce::Rectangle<int> listEdit, bluetooth, effectType, typeNameLabel, resetAll, title, patchLevelFader;
    juce::Rectangle<int> presetLabel, patchLevelLabel, proSceneLabel;
    std::array<juce::Rectangle<int>, sceneButtons> scenes;
    juce::Rectangle<int> copyScene, tuner;

    int chainLeft = 0, chainRight = 0;
    float boldFontHeight = 0.1f, plainFontHeight = 0.1f;

    static KEditorLayout compute (int width, int height, const KEditorTraits& traits);
};
