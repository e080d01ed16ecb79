/*
 * Builds the two fixed layouts of the tuner display, each filled once on the first call of its
 * function, and returns a reference that stays valid for the rest of the program, which matters
 * because each display keeps that reference.
 */
#include "tuner/TunerDisplayLayout.h"

const TunerDisplayLayout& TunerDisplayLayout::tall()
{
    // A function-local static set by an immediately called lambda, so the table is filled only
    // once, even when first asked for from two threads.
    static const TunerDisplayLayout layout = []
    {
        TunerDisplayLayout l;
        l.width = 500;
        l.height = 500;
        l.background = { 43, 6, 414, 212 };
        l.meter = { 101, 43, 323, 114 };
        l.note = { 220, 244, 96, 105 };
        l.string = { 168, 244, 41, 105 };
        l.mute = { 380, 277, 41, 41 };
        // Starts at x 544, beyond the display's 500-pixel width.
        l.centLabel = { 544, 328, 100, 30 };
        l.centInput = { 8, 284, 150, 30 };
        l.modeTitle = { 56, 380, 150, 30 };
        l.displayTitle = { 56, 420, 150, 30 };
        l.pitchTitle = { 56, 460, 150, 30 };
        l.modeButton = { 245, 380, 200, 30 };
        l.displayButton = { 245, 420, 200, 30 };
        l.pitchButton = { 245, 460, 200, 30 };
        // Each value label starts 25 pixels right of its row's button (270 against 245) and stays
        // within the button's 200-pixel span.
        l.modeValue = { 270, 380, 150, 30 };
        l.displayValue = { 270, 420, 150, 30 };
        l.pitchValue = { 270, 460, 150, 30 };
        l.rowFills = { Rect { 245, 380, 200, 30 }, Rect { 245, 420, 200, 30 }, Rect { 245, 460, 200, 30 } };
        return l;
    }();
    return layout;
}

const TunerDisplayLayout& TunerDisplayLayout::wide()
{
    static const TunerDisplayLayout layout = []
    {
        TunerDisplayLayout l;
        l.width = 840;
        l.height = 325;
        l.background = { 38, 0, 414, 212 };
        l.meter = { 97, 37, 323, 114 };
        l.note = { 215, 220, 96, 105 };
        l.string = { 162, 220, 41, 105 };
        l.mute = { 375, 253, 41, 41 };
        l.centLabel = { 904, 256, 100, 30 };
        l.centInput = { 3, 260, 150, 30 };
        // Each row's title, button and value share one y, and the rows are 70 pixels apart (28,
        // 98, 168) rather than 40 as in the tall layout.
        l.modeTitle = { 473, 28, 150, 30 };
        l.displayTitle = { 473, 98, 150, 30 };
        l.pitchTitle = { 473, 168, 150, 30 };
        l.modeButton = { 633, 28, 200, 30 };
        l.displayButton = { 633, 98, 200, 30 };
        l.pitchButton = { 633, 168, 200, 30 };
        l.modeValue = { 658, 28, 150, 30 };
        l.displayValue = { 658, 98, 150, 30 };
        l.pitchValue = { 658, 168, 150, 30 };
        // The fills start 3 pixels left of the buttons on this display.
        l.rowFills = { Rect { 630, 28, 200, 30 }, Rect { 630, 98, 200, 30 }, Rect { 630, 168, 200, 30 } };
        return l;
    }();
    return layout;
}
