#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A toggle button drawn by the look-and-feel (draw type 1) or from an off and an on picture
// (draw type 2).
class ZavToggle : public juce::ToggleButton
{
public:
    enum DrawType
    {
        drawWithLookAndFeel = 1,
        drawFromImages = 2
    };

    // Drawing hook for looks that want to draw picture toggles themselves.
    struct LookAndFeelMethods
    {
        virtual ~LookAndFeelMethods() = default;
        virtual void drawZavImageToggleButton (juce::Graphics&, juce::Image*, int x, int y,
                                               int width, int height, ZavToggle&);
    };

    explicit ZavToggle (const juce::String& buttonName = {});
    ~ZavToggle() override = default;

    // Stores both pictures and sizes the toggle to the picture of its current state (0 x 0 when
    // that picture is missing), keeping its position.
    void setImages (const juce::Image& off, const juce::Image& on);
    const juce::Image& getOffImage() const noexcept { return offImage; }
    const juce::Image& getOnImage() const noexcept { return onImage; }

    virtual DrawType getDrawType() const { return drawType; }
    virtual void setDrawType (DrawType type) { drawType = type; }

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

    juce::Image offImage;
    juce::Image onImage;
    juce::Rectangle<int> imageArea;
    LookAndFeelMethods lookAndFeelMethods;
    DrawType drawType = drawWithLookAndFeel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavToggle)
};
