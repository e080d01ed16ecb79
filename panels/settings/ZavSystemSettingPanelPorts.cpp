#include "panels/settings/ZavSystemSettingPanel.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"

// The MIDI port and interface language choices of the settings panel.

namespace
{
juce::ZAV_MIDI_IO* theLink()
{
    return ZAV_MIDI_IO_Manager::sharedMidiIO.get();
}

// Refills a port box and selects the open port (matched by identifier), notifying nobody: a
// notification here would re-open the port, re-read the device and close the panel.
void fillPortBox (juce::ComboBox& box, juce::Array<juce::MidiDeviceInfo>& devices,
                  const juce::Array<juce::MidiDeviceInfo>& available, const juce::String& openIdentifier)
{
    box.clear (juce::dontSendNotification);
    devices = available;
    for (int i = 0; i < devices.size(); ++i)
    {
        box.addItem (devices.getReference (i).name, i + 1);
        if (openIdentifier.isNotEmpty() && devices.getReference (i).identifier == openIdentifier)
            box.setSelectedId (i + 1, juce::dontSendNotification);
    }
}
} // namespace

void ZavSystemSettingPanel::updateDeviceList()
{
    auto* link = theLink();
    const auto inputId = link != nullptr && link->isInputOpen() ? link->getInputInfo().identifier : juce::String();
    const auto outputId = link != nullptr && link->isOutputOpen() ? link->getOutputInfo().identifier : juce::String();

    fillPortBox (*midiInputBox, midiInputDevices, dravon::MidiPorts::getAvailableInputs(), inputId);
    fillPortBox (*midiOutputBox, midiOutputDevices, dravon::MidiPorts::getAvailableOutputs(), outputId);
}

void ZavSystemSettingPanel::comboBoxChanged (juce::ComboBox* box)
{
    if (box == languageBox.get())
    {
        const auto index = languageBox->getSelectedItemIndex();
        if (index < 0)
            return;
        auto* languages = LanguageManager::GetInstancePtr();
        languages->setType (index + 1);
        languages->updateCurrentLanguage(); // every registered text and picture of the program
        composeVersionTexts();
        return;
    }

    const bool isInput = box == midiInputBox.get();
    if (! isInput && box != midiOutputBox.get())
        return;

    const auto& devices = isInput ? midiInputDevices : midiOutputDevices;
    const auto index = box->getSelectedItemIndex();
    auto* link = theLink();
    if (! juce::isPositiveAndBelow (index, devices.size()) || link == nullptr)
        return;

    const auto identifier = devices.getReference (index).identifier;
    if (isInput)
    {
        auto* listener = CommonCode::GetInstancePtr()->getMainWindowPortListener();
        if (listener == nullptr)
            return;
        link->setMidiInput (identifier, listener);
    }
    else
    {
        link->setMidiOutput (identifier);
    }

    // The last step: the shell may rebuild the editor, and this panel with it, inside the call.
    link->sentDeviceChangeEvent (isInput);
}
