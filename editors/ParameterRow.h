#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controls/ZavKnob.h"
#include "controls/ZavPlistButton.h"
#include "controls/ZavToggle.h"
#include "editors/ParameterRowSource.h"
#include "editors/ParameterRowTraits.h"

#include <memory>

// The parameter row of a signal-chain editor: the knobs, shadows and name labels of the selected
// module's type, filled from the catalogue entry and the current preset (updateKnobInfo) and
// spread between two points of the editor's width (updateKnobPosition). Switch parameters use
// one of three segment controls in place of a knob. The row does not own its controls: the
// editor creates them and hands them in; the row only shows, hides, fills and moves them.
// Message thread only.
class ParameterRow
{
public:
    struct Controls
    {
        juce::Component* host = nullptr;          // the editor; its width places the row
        juce::Array<ZavKnob*> knobs;              // knob i edits parameter i
        juce::Array<juce::Component*> shadows;    // shadow i belongs to knob i
        juce::Array<juce::Label*> labels;         // label i names parameter i
        ZavToggle* switchToggle = nullptr;        // on/off switch of the switch module (AMP)
        ZavToggle* twoChoiceToggle = nullptr;     // two-choice switch of the other modules
        ZavPlistButton* choiceButton = nullptr;   // switch with more than two choices
    };

    using Fractions = ParameterRowTraits::Fractions;

    ParameterRow (Controls controls, const ParameterRowTraits& traits, ParameterRowSource source);
    ~ParameterRow();

    // Hides every row control, then shows, names and fills those of the type's parameters:
    // value from the current preset (no notification), controller number as component ID.
    // Sets the row fractions for the parameter count and schedules the 1 ms centring of the
    // knobs and the two-choice toggle over their labels. An unknown type leaves the row empty.
    void updateKnobInfo (int module, int type);

    // Spreads the visible row controls evenly from getKnobRowStart() to getKnobRowEnd() (a
    // single control at the lone-control centre), with their shadows and labels; then the
    // scheduled centring runs again, so it also follows a layout.
    void updateKnobPosition (int module, int type);

    // Layout step: the row's pixel limits from the fractions and the editor's present width.
    void updateRowLimits();

    Fractions getKnobRowFractions() const noexcept { return knobRowFractions; }
    int getKnobRowStart() const noexcept { return knobRowStart; }
    int getKnobRowEnd() const noexcept { return knobRowEnd; }

    // Centrings scheduled and not yet run or dropped (tests pump until this is 0).
    int getPendingCentrings() const noexcept { return *pendingCentrings; }

    // `width` x `fraction` in single precision, rounded to the nearest integer, ties to even.
    static int scaledWidth (int width, float fraction) noexcept;

    // What a knob's tip says: its value, a whole one without a decimal point ("45"); for a knob
    // over named choices the name of its value, empty when the value has none.
    static juce::String tipText (const ZavKnob& knob);

private:
    struct Centring
    {
        juce::Label* label = nullptr;
        juce::Component* control = nullptr;
    };

    int hostWidth() const noexcept;
    // The number that picks the row's fractions for a type (the traits say what it counts).
    int placesOf (const TypeConfig& entry) const noexcept;
    void scheduleCentrings();
    void fillKnob (int index, int parameter, int controller, int value, bool switchModule);
    void fillSwitch (int parameter, int controller, int value, bool switchModule, const TypeConfig& entry);
    static void fillChoiceRange (ZavKnob& knob, bool choiceList, const TypeConfig& entry, int value);

    Controls controls;
    const ParameterRowTraits& traits;
    ParameterRowSource source;

    Fractions knobRowFractions;
    int knobRowStart = 0;
    int knobRowEnd = 0;

    juce::Array<Centring> centrings; // what the last updateKnobInfo asked to centre

    // A pending centring runs only while the row exists and has not been refilled or laid out
    // since it was scheduled; the generation tells.
    std::shared_ptr<int> generation = std::make_shared<int> (0);
    std::shared_ptr<int> pendingCentrings = std::make_shared<int> (0);

    JUCE_DECLARE_NON_COPYABLE (ParameterRow)
};
