#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>

class ZavKnob;
class ZavPlistButton;
class ZavToggle;

// How an editor's parameter row follows a value the amp reports by itself (a control change it
// forwards as NotifyDeviceCC). Nothing here sends anything back.
namespace DeviceValueDisplay
{
// Controller and value of a control-change notification. Only the 4-byte form is one: the
// 2-byte form of the same notification names a refreshed IR slot.
bool decode (const void* data, int size, int& controller, int& value);

// Every control whose component id is `controller` takes `value`: knobs move (with the value in
// the bubble tip while no side panel is open and the knob shows), switches and the choice button
// follow. Returns the knobs that moved.
juce::Array<ZavKnob*> show (int controller, int value, const juce::Array<ZavKnob*>& knobs,
                            std::initializer_list<ZavToggle*> switches, ZavPlistButton& choice,
                            bool panelOpen);
} // namespace DeviceValueDisplay
