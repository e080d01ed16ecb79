#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// A picture that covers the whole component (cropped to keep its proportions), kept scaled to
// the pixels it is drawn on: the window scales the editor with a transform, and redrawing a large
// picture through that transform costs more than the rest of the screen. It takes no clicks.
//
// Only the scaled copy is kept. The picture at its own size (an editor's background is about
// twice the window's size, over 10 MB decoded) is decoded when a copy of a new size is needed
// and let go of at once.
class CoverPicture : public juce::Component
{
public:
    // `decode` gives the picture at its own size; it is called again at each new pixel size.
    explicit CoverPicture (std::function<juce::Image()> decode);

    // The embedded picture of an original resource number, decoded past the image cache.
    static std::unique_ptr<CoverPicture> ofPicture (int number);

    void paint (juce::Graphics&) override;

    // The copy last drawn (for tests): the size of the pixels it covered.
    const juce::Image& getScaledCopy() const noexcept { return scaled; }

private:
    std::function<juce::Image()> decode;
    juce::Image scaled;
};
