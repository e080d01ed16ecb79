/*
 * Shows, fills and places the controls of one parameter row that the editor owns and hands in.
 * updateKnobInfo hides everything, then makes visible and fills the controls of one type's
 * parameters, reading controller numbers and values through the ParameterRowSource and collecting
 * which controls to centre over their labels. updateKnobPosition then spreads the visible controls
 * between the pixel limits that updateRowLimits worked out from the fractions. Both end with
 * scheduleCentrings, which delays the label centring by 1 ms and bumps a shared generation
 * counter, so only the latest scheduled batch is carried out.
 */
#include "editors/ParameterRow.h"

#include "ui/CommonCode.h"

#include <algorithm>

ParameterRow::ParameterRow (Controls c, const ParameterRowTraits& t, ParameterRowSource s)
    : controls (std::move (c)), traits (t), source (std::move (s))
{
}

ParameterRow::~ParameterRow() = default;

int ParameterRow::scaledWidth (int width, float fraction) noexcept
{
    // The product in single precision; roundToInt rounds halves to even.
    return juce::roundToInt ((float) width * fraction);
}

int ParameterRow::hostWidth() const noexcept
{
    // Without a host the width is 0, so both row limits become 0.
    return controls.host != nullptr ? controls.host->getWidth() : 0;
}

void ParameterRow::updateRowLimits()
{
    // Uses the fractions as they stand, so updateKnobInfo must set them before calling this.
    knobRowStart = scaledWidth (hostWidth(), knobRowFractions.first);
    knobRowEnd = scaledWidth (hostWidth(), knobRowFractions.last);
}

int ParameterRow::placesOf (const TypeConfig& entry) const noexcept
{
    switch (traits.spanCount)
    {
        case ParameterRowTraits::SpanCount::listedElements:  return entry.listedElements;
        // Example: 5 listed elements with 1 link element give 4 places.
        case ParameterRowTraits::SpanCount::elementsButLink: return entry.listedElements - entry.linkElements;
        case ParameterRowTraits::SpanCount::slots:           break;
    }
    // The slots case and any value not matched above use the element count.
    return entry.elementCount;
}

// ---- contents --------------------------------------------------------------------------------

void ParameterRow::updateKnobInfo (int module, int type)
{
    for (auto* toggle : { controls.switchToggle, controls.twoChoiceToggle })
        if (toggle != nullptr)
            toggle->setVisible (false);
    if (controls.choiceButton != nullptr)
        controls.choiceButton->setVisible (false);

    for (auto* knob : controls.knobs)   knob->setVisible (false);
    for (auto* shadow : controls.shadows) shadow->setVisible (false);
    for (auto* label : controls.labels) label->setVisible (false);

    // Centrings from the previous fill are dropped so that stale label/control pairs are not
    // centred again.
    centrings.clearQuick();

    const auto* entry = source.getType (module, type);
    const auto* moduleTraits = traits.findModule (module);

    if (entry == nullptr || moduleTraits == nullptr)
    {
        // Even with nothing to centre, this bumps the generation so that centrings already pending
        // for the old type do not run.
        scheduleCentrings(); // drops what an earlier fill scheduled
        return;
    }

    // The fractions are picked from the new type's place count before the limits are recomputed,
    // so the limits match this type.
    knobRowFractions = traits.fractionsFor (placesOf (*entry), knobRowFractions);
    updateRowLimits();

    const int count = entry->elementCount;
    const bool isSwitchModule = module == traits.switchModule;

    for (int i = 0; i < count; ++i)
    {
        // An offsets list shorter than the element count maps the extra elements to parameter 0.
        // An offset of -1 marks an element that has no control.
        const int parameter = i < entry->offsets.size() ? entry->offsets[i] : 0;
        if (parameter == -1)
            continue;

        // A catalogue offset past the module's parameter bytes or the row's controls would
        // bind the control to another module's controller: such an element gets no control.
        if (! juce::isPositiveAndBelow (parameter, moduleTraits->parameterCount)
            || ! juce::isPositiveAndBelow (parameter, controls.labels.size()))
            continue;

        // The controller-table entry is the module's base plus the parameter. Example: base 13 and
        // parameter 2 read entry 15.
        const int controller = source.controllerAt (moduleTraits->controllerBase + parameter);
        if (controller < 0)
            continue;

        const int value = source.valueOf (controller);
        const auto show = entry->showTypes[i];

        if (show == "knob" || (traits.choiceListKnobs && show == "knobList"))
        {
            if (i < controls.knobs.size())
            {
                fillKnob (i, parameter, controller, value, isSwitchModule);
                if (traits.choiceListKnobs && ! isSwitchModule)
                    fillChoiceRange (*controls.knobs[i], show == "knobList", *entry, value);
            }
        }
        else if (show == "segment")
        {
            if (i < controls.labels.size())
                controls.labels[i]->setVisible (true);
            fillSwitch (parameter, controller, value, isSwitchModule, *entry);
        }

        // The label is indexed by parameter, not by element; the range check above keeps the index
        // inside labels.
        auto* label = controls.labels[parameter];
        label->setVisible (true);
        label->setText (entry->elementNames[i], juce::dontSendNotification);
    }

    scheduleCentrings();
}

void ParameterRow::fillKnob (int index, int parameter, int controller, int value, bool switchModule)
{
    auto* knob = controls.knobs[index];
    knob->setVisible (true);
    // The controller number becomes the component ID; handleDeviceControlChange and the ordering
    // by controller find the control through it.
    knob->setComponentID (juce::String (controller));

    if (switchModule)
    {
        // Knobs of the switch module get an empty name and a 0 to 100 range, and are left out of
        // the centring.
        knob->setName ({});
        knob->setRange (0, 100, 1);
        knob->setValue ((float) value, false);
        return;
    }

    knob->setValue ((float) value, false);
    // The value is set with no notification, so filling does not send anything to the device. The
    // knob is later centred over the label of its parameter.
    centrings.add ({ controls.labels[parameter], knob });
}

void ParameterRow::fillSwitch (int parameter, int controller, int value, bool switchModule,
                               const TypeConfig& entry)
{
    const auto id = juce::String (controller);

    // Order matters: the choice-by-maximum case for the switch module is tested first. With
    // paraMax 1 the switch module falls through to the switch toggle.
    if (switchModule && traits.switchModuleChoiceByMaximum && entry.paraMax != 1)
    {
        // Three positions take the choice button; other maxima have no control.
        if (entry.paraMax == 2)
            if (auto* button = controls.choiceButton)
            {
                button->setVisible (true);
                button->setIndex ((short) value);
                button->setComponentID (id);
            }
        return;
    }

    if (switchModule)
    {
        if (auto* toggle = controls.switchToggle)
        {
            toggle->setVisible (true);
            toggle->setComponentID (id);
            toggle->setToggleState (value != 0, juce::dontSendNotification);
        }
        return;
    }

    if (entry.paraMax == 1) // two choices, values 0 and 1
    {
        if (auto* toggle = controls.twoChoiceToggle)
        {
            toggle->setVisible (true);
            toggle->setComponentID (id);
            // With twoChoiceOnAtOne, only value 1 turns the toggle on; otherwise any nonzero value
            // does. Example: value 2 shows off in the first case and on in the second.
            toggle->setToggleState (traits.twoChoiceOnAtOne ? value == 1 : value != 0, juce::dontSendNotification);
            centrings.add ({ controls.labels[parameter], toggle });
        }
        return;
    }

    // Any paraMax other than 1 in the other modules uses the multi-choice button, which is not
    // centred over its label.
    if (auto* button = controls.choiceButton)
    {
        button->setVisible (true);
        button->setIndex ((short) value); // an index past the last picture is ignored
        button->setComponentID (id);
    }
}

juce::String ParameterRow::tipText (const ZavKnob& knob)
{
    const auto value = (float) knob.getValue();
    const auto whole = (int) value;
    if (knob.getName().isEmpty())
        return (float) whole == value ? juce::String (whole) : juce::String (value);

    // The name holds the choice words in value order, each followed by a blank.
    const auto words = CommonCode::stringSplit (knob.getName(), " ");
    // The value is truncated to an index into the words. Example: with three words, value 1 gives
    // the second word, and any value past the words gives an empty tip.
    return juce::isPositiveAndBelow (whole, words.size()) ? words[whole] : juce::String();
}

void ParameterRow::fillChoiceRange (ZavKnob& knob, bool choiceList, const TypeConfig& entry, int value)
{
    // A plain knob covers 0..100; a choice knob its choices, its name holding their words (each
    // followed by a blank) for the value tip.
    juce::String words;
    // Only an EffectConfig entry has choice names; for any other entry the name stays empty and
    // the tip shows the number.
    if (choiceList)
        if (const auto* effect = dynamic_cast<const EffectConfig*> (&entry))
            for (const auto& word : effect->paraNames)
                words << word << " ";

    // The name is always reset, so a knob that earlier showed choices loses its words when
    // refilled as a plain knob.
    knob.setName (words);
    if (choiceList)
        knob.setRange (entry.paraMin, juce::jmax (entry.paraMin, entry.paraMax), 1);
    else
        knob.setRange (0, 100, 1);
    knob.setValue ((float) value, false); // after the range, so the value is kept inside it
}

// ---- placement -------------------------------------------------------------------------------

namespace
{
// Puts `control` before the last of `list`, or at its end when the list is empty.
void insertBeforeLast (juce::Array<juce::Component*>& list, juce::Component* control)
{
    if (list.isEmpty())
        list.add (control);
    else
        list.insert (list.size() - 1, control);
}

void centreHorizontallyAt (juce::Component& c, int centreX)
{
    c.setTopLeftPosition (centreX - c.getWidth() / 2, c.getY());
}
} // namespace

void ParameterRow::updateKnobPosition (int module, int type)
{
    const auto* entry = source.getType (module, type);
    if (entry == nullptr || entry->elementCount < 1)
        return;

    const int count = entry->elementCount;
    juce::Array<juce::Component*> rowControls, rowLabels, rowShadows;

    for (int i = 0; i < count; ++i)
    {
        // Only visible knobs and labels enter the layout. Shadows are taken for each index up to
        // the element count, whether visible or not.
        if (i < controls.knobs.size() && controls.knobs[i]->isVisible())
            rowControls.add (controls.knobs[i]);
        if (i < controls.labels.size() && controls.labels[i]->isVisible())
            rowLabels.add (controls.labels[i]);
        if (i < controls.shadows.size())
            rowShadows.add (controls.shadows[i]);
    }

    if (controls.switchToggle != nullptr && controls.switchToggle->isVisible())
        rowControls.add (controls.switchToggle);
    else if (controls.twoChoiceToggle != nullptr && controls.twoChoiceToggle->isVisible())
        insertBeforeLast (rowControls, controls.twoChoiceToggle);

    if (controls.choiceButton != nullptr && controls.choiceButton->isVisible())
        insertBeforeLast (rowControls, controls.choiceButton);

    if (traits.orderByController)
    {
        // Stable, so controls without a number keep their order.
        std::stable_sort (rowControls.begin(), rowControls.end(), [] (juce::Component* a, juce::Component* b) {
            // The IDs are the controller numbers set when the controls were filled, so the
            // controls line up in controller order.
            return a->getComponentID().getIntValue() < b->getComponentID().getIntValue();
        });
    }

    const int k = rowControls.size();
    if (k == 0)
        return;

    if (k == 1)
    {
        // With one control, knobRowStart holds the centre point until updateRowLimits runs again.
        // Example: width 800 and centre 0.4 give x = 320.
        knobRowStart = scaledWidth (hostWidth(), traits.singleControlCentre);

        auto* control = rowControls[0];
        control->setTopLeftPosition (knobRowStart - control->getWidth() / 2, control->getY());
        const auto centre = control->getBounds().getCentre();

        if (! rowShadows.isEmpty())
        {
            rowShadows[0]->setCentrePosition (centre.x, centre.y);
            // When the traits do not say so, the lone shadow keeps whatever visibility it had.
            if (traits.loneKnobShowsShadow)
                rowShadows[0]->setVisible (dynamic_cast<ZavKnob*> (control) != nullptr);
        }
        if (! rowLabels.isEmpty())
            centreHorizontallyAt (*rowLabels[0], centre.x);

        scheduleCentrings();
        return;
    }

    // Integer division can leave a remainder, so the last control is pinned to knobRowEnd.
    // Example: start 240, end 560 and four controls give a step of 106 and positions 240, 346,
    // 452, 560.
    const int step = (knobRowEnd - knobRowStart) / (k - 1);
    // Every control is offset by half the width of the first control, which assumes the row's
    // controls share one width.
    const int half = rowControls[0]->getWidth() / 2;

    for (int j = 0; j < k; ++j)
    {
        const int x = j == k - 1 ? knobRowEnd : knobRowStart + j * step;
        auto* control = rowControls[j];
        control->setTopLeftPosition (x - half, control->getY());
        const auto centre = control->getBounds().getCentre();

        if (j < rowShadows.size())
        {
            auto* shadow = rowShadows[j];
            const bool isKnob = dynamic_cast<ZavKnob*> (control) != nullptr;
            // Only knobs show a shadow; a toggle or choice button at this position hides the
            // shadow that would sit under it.
            shadow->setVisible (isKnob);
            if (isKnob)
                shadow->setCentrePosition (centre.x, centre.y);
        }

        if (j < rowLabels.size())
            centreHorizontallyAt (*rowLabels[j], centre.x);
    }

    // Placing the controls evenly may move them off their labels, so the centring is scheduled
    // again to run after this layout.
    scheduleCentrings();
}

// ---- centring --------------------------------------------------------------------------------

void ParameterRow::scheduleCentrings()
{
    // Each call bumps the generation, so callbacks from any earlier call see a different number
    // and do nothing.
    const int expected = ++*generation;

    for (const auto& c : centrings)
    {
        // The counter is increased once per callback and decreased when the callback runs, even
        // when that callback is dropped.
        ++*pendingCentrings;

        juce::Timer::callAfterDelay (1, [token = std::weak_ptr<int> (generation), expected,
                                         pending = pendingCentrings,
                                         label = juce::Component::SafePointer<juce::Label> (c.label),
                                         control = juce::Component::SafePointer<juce::Component> (c.control)]
        {
            --*pending;

            // The weak pointer fails once the row is destroyed, and the SafePointers become null
            // when a label or control has been deleted.
            const auto live = token.lock();
            if (live == nullptr || *live != expected || label == nullptr || control == nullptr)
                return;

            // Over the label of the parameter it edits, whatever column the layout gave it.
            control->setCentrePosition (label->getX() + label->getWidth() / 2,
                                        control->getY() + control->getHeight() / 2);
        });
    }
}
