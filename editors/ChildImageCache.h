#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What a child of an editor keeps of its drawing, at the pixels of the window's scale: drawn again
// only where it changed, and otherwise copied to the screen. The window scales the editor with a
// transform (130 %, 150 %, ...), so a child's pixels seldom start on a whole screen pixel; the copy
// is placed on the nearest one rather than interpolated between neighbours, which would cost as
// much as drawing the child's pictures afresh.
class ChildImageCache : public juce::CachedComponentImage
{
public:
    explicit ChildImageCache (juce::Component& owner) noexcept : owner (owner) {}

    void paint (juce::Graphics&) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>& area) override;
    void releaseResources() override;

    // The kept drawing (for tests): the size of the pixels the child covered.
    const juce::Image& getImage() const noexcept { return image; }

private:
    juce::Component& owner;
    juce::Image image;
    juce::RectangleList<int> validArea;
    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE (ChildImageCache)
};
