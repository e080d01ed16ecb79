#pragma once

#include "panels/eq/ZavEQParameterPanelBase.h"

/*  EQ panel of models R6 and R9 (store UserData). Each EQ type keeps its own band values in the
    store's parameter memory (one row per type number 1..3); when the shown type really changes
    (a choice in the type menu, or the device reporting a new type), the row of the new type is
    brought back into the current preset (the catalogue defaults where nothing is remembered) and
    the bands are sent. Opening the panel, re-showing the same type and every relayout send
    nothing and leave the preset alone.
*/
class ZavEQParameterPanel : public ZavEQParameterPanelBase
{
public:
    ZavEQParameterPanel();

protected:
    void bandsWillShow (juce::uint8 type, bool typeChanged) override;

private:
    void restoreBands (juce::uint8 type);
    void sendBands (juce::uint8 type);
};
