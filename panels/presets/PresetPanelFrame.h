#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/presets/PresetLine.h"

/*  What the preset panels (export, import, reset-all) share: a dimmed overlay over the whole
    editor with a grey rounded box, children placed by the line's layout at the panel's current
    size, labels that follow the interface language, and closing.

    A panel closes only through CommonCode::closeSecondPanel(), which has the editor on screen
    delete it: the call is always the last thing a handler does. Work that outlives the panel
    (deferred answers, file choosers) holds a Component::SafePointer.
*/
class PresetPanelFrame : public juce::Component,
                         public juce::Button::Listener
{
public:
    ~PresetPanelFrame() override;

    void paint (juce::Graphics&) override;

    const PresetLine& getLine() const noexcept { return line; }
    // The grey box as painted at the current size.
    virtual juce::Rectangle<int> getBoxBounds() const = 0;

protected:
    explicit PresetPanelFrame (const PresetLine& line);

    // Sets the line's constructor size, keeping the position.
    void setDesignSize();

    // "_CN_png", "_FT_png" or "_png" for the current interface language.
    static juce::String languageSuffix();

    // A label as every preset panel makes it: white, not editable, plain "Regular" font.
    static std::unique_ptr<juce::Label> makeLabel (const juce::String& name, const juce::String& text,
                                                   float fontHeight, juce::Justification justification);

    // Asks the editor to delete every side panel, this one included. Touch nothing afterwards.
    static void closeFromHandler();

    const PresetLine& line;

private:
    JUCE_DECLARE_NON_COPYABLE (PresetPanelFrame)
};
