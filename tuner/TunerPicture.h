#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/*  An image component for the tuner's pictures, which are drawn at twice the size they show at.
    Scaling a picture down as it is drawn costs more than the whole rest of a frame, and the
    Flowing display swaps pictures up to 25 times a second; so each picture is scaled once to
    the pixels it covers on screen, and after that only copied. The decoded pictures and their
    scaled copies are shared by every tuner panel of an editor (a second opening decodes and
    scales nothing) and released with that editor (releaseAll) or at shut-down.
*/
class TunerPicture : public juce::ImageComponent
{
public:
    void paint (juce::Graphics&) override;

    // The picture scaled to `width` x `height` pixels, made on first use and kept.
    static juce::Image scaledCopy (const juce::Image& source, int width, int height);

    // The embedded tuner picture `name` (without "_png"), decoded on first use and kept until
    // releaseAll, so that only the first tuner panel of an editor decodes pictures; null when
    // unknown.
    static juce::Image named (const juce::String& name);

    // Lets go of every decoded picture and scaled copy (the editor that showed them is gone;
    // pictures still on screen stay with their components).
    static void releaseAll();
};
