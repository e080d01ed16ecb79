#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Calls every listener of a control, the most recently added first. The walk stops as soon as a
// callback has deleted the control; listeners removed meanwhile are skipped (juce::ListenerList
// goes on from the end of the shortened list).
template <typename ListenerType, typename Callback>
void callControlListeners (juce::Component& control, juce::ListenerList<ListenerType>& listeners,
                           Callback&& callback)
{
    juce::Component::BailOutChecker checker (&control);
    listeners.callChecked (checker, std::forward<Callback> (callback));
}
