#pragma once

#include "editors/CabinetIRArea.h"
#include "editors/r/R9EditorTraits.h" // the R6/R9 record and hooks the IR tests build the area from

#include <memory>
#include <utility>
#include <vector>

// The IR area's children as plain components, the way the editor would hand them over.
namespace dravon::test::ir
{
struct IRAreaControls
{
    IRAreaControls()
    {
        int controller = 68;
        for (auto* knob : { &level, &lowCut, &highCut })
        {
            knob->setComponentID (juce::String (controller++));
            knob->setRange (0.0, 100.0, 1.0);
        }
        spectrum.setSize (400, 200); // sizes the cut lists
        owner.setSize (976, 794);
    }

    CabinetIRParts parts()
    {
        return { owner, nameButton, spectrum, level, lowCut, highCut, levelLabel, lowCutLabel, highCutLabel,
                 loadButton, deleteButton, exportButton, menu };
    }

    juce::Component owner;
    juce::TextButtonWithIcon nameButton { "", nullptr };
    ZavSpectrumComponent spectrum;
    ZavKnob level, lowCut, highCut;
    juce::Label levelLabel, lowCutLabel, highCutLabel;
    juce::TextButton loadButton, deleteButton, exportButton;
    ZavCustomMenu menu { 4 };
};

// What the area did through its hooks.
struct HookLog
{
    std::vector<std::pair<int, int>> controllers;
    std::vector<bool> irPlacements; // true: before the AMP icon
    int chainWrites = 0;
    std::vector<juce::String> failures;
};
} // namespace dravon::test::ir
