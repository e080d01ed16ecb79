/*
 * Shows one of three pictures in a 50 x 50 button and bounces through them on each click. The
 * pictures, the index and the direction are shared state. setIndex moves the index quietly and
 * sets the direction. mouseUp steps the index, shows its picture and then tells the listeners.
 */
#include "controls/ZavPlistButton.h"

#include "controls/ZavListenerWalk.h"

ZavPlistButton::ZavPlistButton()
    : imageComponent (std::make_unique<juce::ImageComponent> (juce::String()))
{
    // The picture view must let clicks through, or mouseUp would go to it instead of to the
    // button.
    imageComponent->setInterceptsMouseClicks (false, false);
    imageComponent->setBounds (0, 0, 50, 50);
    addAndMakeVisible (*imageComponent);
    setSize (50, 50);
}

ZavPlistButton::~ZavPlistButton() = default;

void ZavPlistButton::setPlistImage (juce::Image first, juce::Image second, juce::Image third)
{
    pictures = { first, second, third };
}

void ZavPlistButton::showPicture (int i)
{
    imageComponent->setImage (juce::isPositiveAndBelow (i, pictures.size()) ? pictures[i] : juce::Image());
}

void ZavPlistButton::setIndex (short i)
{
    if (! juce::isPositiveAndBelow ((int) i, pictures.size()))
        return;

    index = i;
    showPicture (index);
    ascending = index < pictures.size() - 1;
}

void ZavPlistButton::mouseUp (const juce::MouseEvent&)
{
    const int n = pictures.size();
    if (n == 0)
        return;

    int step;
    if (ascending)
    {
        step = 1;
        // Turns before the ends: from 1 the step reaches index 2, so the next click goes down
        // again, giving 0, 1, 2, 1, 0.
        if (index + 1 >= n - 1)
            ascending = false;
    }
    else
    {
        step = -1;
        if (index < 2)
            ascending = true;
    }

    index = (short) (index + step);
    showPicture (index);
    callControlListeners (*this, listeners, [this] (Listener& l) { l.zavPlistButtonValueChanged (this); });
}
