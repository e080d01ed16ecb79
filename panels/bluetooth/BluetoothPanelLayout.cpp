/*
 * Turns placement rules into pixel rectangles for a panel of a given width and height.
 */
#include "panels/bluetooth/BluetoothPanelLayout.h"

#include "ui/ProportionalLayout.h"

namespace dravon::bluetooth
{
namespace
{
int resolve (Dim d, int extent) noexcept
{
    return d.pixels ? (int) d.value : dravon::layout::r (extent, d.value);
}
} // namespace

juce::Rectangle<int> place (const Rule& rule, int width, int height) noexcept
{
    const int w = resolve (rule.w, width);
    const int h = resolve (rule.h, height);
    int x = resolve (rule.x, width);
    int y = resolve (rule.y, height);

    // Both centred anchors shift x left by the integer half of the width; only centre also shifts
    // y. Example: kBox on a 980 wide panel gives w 539, x 490 - 269 = 221, y 50.
    if (rule.anchor != Anchor::topLeft)
        x -= w / 2;
    if (rule.anchor == Anchor::centre)
        y -= h / 2;

    return { x, y, w, h };
}

void placeOn (juce::Component* component, const Rule& rule, int width, int height)
{
    if (component != nullptr)
        component->setBounds (place (rule, width, height));
}
} // namespace dravon::bluetooth
