#include "editors/ChainStrip.h"

// Mouse gestures on the chain strip, forwarded by the host editor from its own handlers.

bool ChainStrip::isToggleGesture (const juce::ModifierKeys& mods) noexcept
{
    return mods.testFlags (juce::ModifierKeys::rightButtonModifier | juce::ModifierKeys::ctrlModifier);
}

juce::Point<int> ChainStrip::toHost (const juce::MouseEvent& event) const
{
    return event.getEventRelativeTo (&host).getPosition();
}

int ChainStrip::roundedDragDistanceX (const juce::MouseEvent& event) const
{
    // Sub-pixel pointers: halves round to even, as roundToInt does.
    const auto e = event.getEventRelativeTo (&host);
    return juce::roundToInt (e.position.x - e.mouseDownPosition.x);
}

juce::Component* ChainStrip::beginPress (const juce::MouseEvent& event)
{
    pressPending = true;
    dragging = false;

    if (! device.isLinkOpen())
        return nullptr;

    pressedIcon = nullptr;
    auto* icon = findIconAt (toHost (event));
    if (icon == nullptr || isToggleGesture (event.mods))
        return nullptr; // a right/ctrl press toggles on release and never drags

    host.getProperties().set (xDragStartProperty, icon->getX());
    pressedIcon = icon;
    icon->toFront (false);
    return icon;
}

void ChainStrip::drag (const juce::MouseEvent& event)
{
    // The first drag event after a press never moves anything.
    if (pressPending)
    {
        pressPending = false;
        return;
    }

    if (! device.isLinkOpen() || ! traits.fixedOrder.empty())
        return;

    const int dx = roundedDragDistanceX (event);
    if (! dragging && std::abs (dx) < traits.dragThreshold)
        return;

    // The chain may have been rebuilt since the press; an icon no longer in it is not dragged.
    if (pressedIcon == nullptr || isToggleGesture (event.mods) || ! chainIcons.contains (pressedIcon))
        return;

    dragging = true;

    const int xStart = (int) host.getProperties().getWithDefault (xDragStartProperty, pressedIcon->getX());
    const int half = pressedIcon->getWidth() / 2;
    int x = xStart + dx;

    // The left edge stops at chainLeft - 1, the centre at chainRight + 1.
    if (x + half <= chainRight + 1)
        x = std::max (x, chainLeft - 1);
    else
        x = chainRight + 1 - half;

    pressedIcon->setBounds (x, pressedIcon->getY(), pressedIcon->getWidth(), pressedIcon->getHeight());
    updateElementIconLayout (pressedIcon);
}

juce::Component* ChainStrip::release (const juce::MouseEvent& event)
{
    if (! device.isLinkOpen())
        return nullptr;

    if (! chainIcons.isEmpty() && isToggleGesture (event.mods) && ! dragging)
    {
        if (auto* icon = findIconAt (toHost (event)))
            return icon; // the host switches this module on or off

        updateElementIconLayout (nullptr);
        return nullptr;
    }

    updateElementIconLayout (nullptr);
    if (dragging)
        sendElementIconLocationInfo();
    return nullptr;
}
