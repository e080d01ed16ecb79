#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Three-position picture switch (50 x 50): each click steps the index 0, 1, 2, 1, 0, 1 ... and
// tells the listeners. Its own resized() leaves the picture view alone; owners that resize the
// button size `imageComponent` with it.
class ZavPlistButton : public juce::Component
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void zavPlistButtonValueChanged (ZavPlistButton*) = 0;
    };

    ZavPlistButton();
    ~ZavPlistButton() override;

    // Replaces the pictures; index, direction and the picture shown stay.
    void setPlistImage (juce::Image first, juce::Image second, juce::Image third);
    // Shows picture i without telling anybody; an index outside the pictures is ignored.
    void setIndex (short i);
    short getIndex() const noexcept { return index; }
    void addListener (Listener* listener) { listeners.add (listener); }

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override {}
    void resized() override {}

    std::unique_ptr<juce::ImageComponent> imageComponent;

private:
    void showPicture (int i);

    bool ascending = true;
    short index = 0;
    juce::Array<juce::Image> pictures;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavPlistButton)
};
