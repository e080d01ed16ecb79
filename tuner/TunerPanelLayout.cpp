#include "tuner/TunerPanelLayout.h"

#include "ui/ProportionalLayout.h"

using dravon::layout::r;

juce::Rectangle<int> TunerPanelLayout::box (int w, int h) const
{
    const int y = boxCentredVertically ? r (h, 0.5f) - boxHeight / 2 : 0;
    return { r (w, 0.5f) - boxWidth / 2, y, boxWidth, boxHeight };
}

const TunerPanelLayout& TunerPanelLayout::centredBox()
{
    static const TunerPanelLayout layout = []
    {
        TunerPanelLayout l;
        l.width = 976;
        l.height = 794;
        l.boxWidth = 500;
        l.boxHeight = 620;
        l.boxColour = juce::Colour (0xFF757575);
        // The display and the title row keep the places laid out for a 976 x 794 editor.
        l.display = [] (int, int) { return Rect { 238, 150, 500, 500 }; };
        l.exit = [] (int w, int h)
        {
            const int bw = r (w, 0.127f);
            return Rect { r (w, 0.5f) - bw / 2, r (h, 0.83f), bw, r (h, 0.0428f) };
        };
        l.icon = { 275, 114, 26, 24 };
        l.toggle = { 391, 114, 24, 24 };
        l.help = { 595, 100, 103, 40 };
        l.title = { 304, 110, 100, 30 };
        return l;
    }();
    return layout;
}

const TunerPanelLayout& TunerPanelLayout::topBox()
{
    static const TunerPanelLayout layout = []
    {
        TunerPanelLayout l;
        l.width = 980;
        l.height = 440;
        l.boxWidth = 866;
        l.boxHeight = 405;
        l.boxCentredVertically = false;
        l.boxColour = juce::Colour (0xFF212121);
        l.boxShowsImage = false;
        // The display keeps its size, 58 pixels below the box's top and centred on it.
        l.display = [] (int w, int) { return Rect { r (w, 0.5f) - 420, 58, 840, 325 }; };
        l.exit = [] (int w, int h) { return Rect { r (w, 0.7969f) - 67, r (h, 0.725f), 134, 36 }; };
        // Laid out for the box at x 55 of a 976-pixel-wide editor.
        l.icon = { 73, 20, 26, 24 };
        l.toggle = { 184, 20, 24, 24 };
        l.help = { 731, 10, 103, 40 };
        l.title = { 102, 16, 100, 30 };
        return l;
    }();
    return layout;
}
