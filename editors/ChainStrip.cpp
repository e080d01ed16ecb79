/*
 * Keeps the editor's chain icons as an ordered list and lays them out across the strip. Each
 * traits entry maps a module number to one icon, through iconByEntry, which runs parallel to
 * traits.icons. The order is built from a fixed list or from the preset's chain bytes, and the IR
 * icon is then moved beside the amplifier by the traits' rule. Icons are spaced between chainLeft
 * and chainRight. The order is written back as module numbers, with setIcon and setLimits called
 * first.
 */
#include "editors/ChainStrip.h"

#include "ui/EmbeddedImages.h"

#include <algorithm>

const juce::Identifier ChainStrip::xDragStartProperty ("xDragStart");

// Compares the horizontal centres, so icons sort left to right; equal centres compare as equal.
int IconComparator::compareElements (juce::Component* a, juce::Component* b) noexcept
{
    const auto centre = [] (const juce::Component* c) { return c->getX() + c->getWidth() / 2; };
    const int ca = centre (a), cb = centre (b);
    return ca < cb ? -1 : (cb < ca ? 1 : 0);
}

ChainStrip::ChainStrip (juce::Component& hostComponent, ChainStripTraits stripTraits, ChainStripDevice& deviceSide)
    : host (hostComponent), traits (std::move (stripTraits)), device (deviceSide)
{
    // One null slot per traits entry, so index i always pairs with traits.icons[i].
    iconByEntry.insertMultiple (0, nullptr, (int) traits.icons.size());
}

//==============================================================================
const ChainIconEntry* ChainStrip::entryForModule (int module) const noexcept
{
    for (const auto& entry : traits.icons)
        if (entry.module == module)
            return &entry;
    return nullptr;
}

void ChainStrip::setIcon (int module, juce::ImageComponent* icon)
{
    for (size_t i = 0; i < traits.icons.size(); ++i)
    {
        if (traits.icons[i].module != module)
            continue;

        // Only the first entry with this module is set; an unknown module is ignored.
        iconByEntry.set ((int) i, icon);
        if (icon != nullptr)
            icon->setComponentID (juce::String (module));
        return;
    }
}

juce::ImageComponent* ChainStrip::getIcon (int module) const noexcept
{
    for (size_t i = 0; i < traits.icons.size(); ++i)
        if (traits.icons[i].module == module)
            return iconByEntry[(int) i];
    return nullptr;
}

int ChainStrip::getModule (const juce::Component* icon) const noexcept
{
    // 0 stands for no module, both for null and for an icon not in the table.
    if (icon == nullptr)
        return 0;

    for (size_t i = 0; i < traits.icons.size(); ++i)
        if (iconByEntry[(int) i] == icon)
            return traits.icons[i].module;
    return 0;
}

void ChainStrip::setChainIcons (const juce::Array<juce::Component*>& iconsInOrder)
{
    chainIcons.clearQuick();
    for (auto* icon : iconsInOrder)
        if (icon != nullptr)
            chainIcons.add (icon);
}

void ChainStrip::setChainModules (const std::vector<int>& modulesInOrder)
{
    chainIcons.clearQuick();
    for (int module : modulesInOrder)
        if (auto* icon = getIcon (module))
            chainIcons.add (icon);
}

void ChainStrip::setLimits (int left, int right) noexcept
{
    chainLeft = left;
    chainRight = right;
}

juce::Component* ChainStrip::findIconAt (juce::Point<int> positionInHost) const
{
    for (auto* icon : chainIcons)
    {
        // An icon that is not a direct child is converted into host coordinates; the first icon in
        // chain order that contains the point wins.
        const auto bounds = icon->getParentComponent() == &host
                                ? icon->getBounds()
                                : host.getLocalArea (icon, icon->getLocalBounds());
        if (bounds.contains (positionInHost))
            return icon;
    }
    return nullptr;
}

//==============================================================================
void ChainStrip::updateElementIconLayout (juce::Component* dragged)
{
    const int n = chainIcons.size();
    if (n == 0)
        return;

    // Only a drag re-sorts the chain; the dragged icon is never moved, so it stays under the mouse
    // while the others close up around it.
    if (dragged != nullptr && chainIcons.contains (dragged))
    {
        if (n >= 2)
        {
            IconComparator comparator;
            chainIcons.sort (comparator);
        }

        // An icon pushed past either end takes that end's place in the order.
        if (dragged->getX() < chainIcons.getFirst()->getX())
            chainIcons.swap (chainIcons.indexOf (dragged), 0);
        if (dragged->getRight() > chainIcons.getLast()->getRight())
            chainIcons.swap (chainIcons.indexOf (dragged), n - 1);
    }

    const auto moveTo = [dragged] (juce::Component* icon, int x) {
        if (icon != dragged)
            icon->setBounds (x, icon->getY(), icon->getWidth(), icon->getHeight());
    };

    // The first icon's left edge sits at chainLeft. A single icon needs no spacing.
    moveTo (chainIcons.getUnchecked (0), chainLeft);
    if (n < 2)
        return;

    const auto width = [this] (int i) { return chainIcons.getUnchecked (i)->getWidth(); };

    // The last icon's centre sits at chainRight; the room between is shared as n - 1 equal gaps.
    const int left = chainLeft + width (0);
    const int right = chainRight - width (n - 1) / 2;
    int middle = 0;
    for (int i = 1; i <= n - 2; ++i)
        middle += width (i);
    // Example: chainLeft 10, chainRight 400, widths 40, 50 and 60 give left 50, right 370 and gap
    // (370 - 100) / 2 = 135, so the icons sit at 10, 185 and 370. Integer division drops any
    // remainder before the last icon.
    const int gap = (right - (left + middle)) / (n - 1);

    int widthsBefore = 0;
    for (int i = 1; i <= n - 2; ++i)
    {
        moveTo (chainIcons.getUnchecked (i), left + i * gap + widthsBefore);
        widthsBefore += width (i);
    }
    moveTo (chainIcons.getUnchecked (n - 1), right);
}

void ChainStrip::updateHeadLink()
{
    if (! traits.fixedOrder.empty())
    {
        setChainModules (traits.fixedOrder);
        applyAmpChainRule();
        updateElementIconLayout (nullptr);
        return;
    }

    const auto preset = device.copyCurrentPreset();

    chainIcons.clearQuick();
    for (int k = 0; k < traits.blockLength; ++k)
    {
        const int index = traits.blockFirstByte + k;
        // Stops at the first chain byte that falls outside the preset.
        if (index < 0 || index >= PresetRecord::size)
            break;

        // Bytes that name no module (0, unknown numbers) hold no icon; a repeated number
        // keeps its icon's first place or shows it again in the later place, by the traits.
        if (auto* icon = getIcon (preset[index]))
        {
            if (traits.firstPlaceWins && chainIcons.contains (icon))
                continue;
            chainIcons.add (icon);
        }
    }

    updateElementIconLayout (nullptr);
}

void ChainStrip::sendElementIconLocationInfo()
{
    // Writes exactly positionCount bytes: places with no icon get 0, and icons beyond that count
    // are left out.
    if (traits.positionCount <= 0)
        return;

    std::vector<juce::uint8> modules ((size_t) traits.positionCount, 0);
    for (int i = 0; i < traits.positionCount && i < chainIcons.size(); ++i)
        modules[(size_t) i] = (juce::uint8) getModule (chainIcons.getUnchecked (i));

    device.writeChainPositions (traits.firstPositionByte, modules);
    device.sendChainOrder();
}

bool ChainStrip::placeIRBesideAmp (bool irBeforeAmp)
{
    auto* irIcon = getIcon (traits.irModule);
    const int irIndex = chainIcons.indexOf (irIcon);
    // Returns whether the order changed; an IR icon that is not in the chain changes nothing.
    if (irIcon == nullptr || irIndex < 0)
        return false;

    const int ampIndex = chainIcons.indexOf (getIcon (traits.ampModule));
    if (ampIndex < 0)
    {
        // No amplifier in the chain: the cabinet goes to the end it would face.
        const int target = irBeforeAmp ? chainIcons.size() - 1 : 0;
        if (irIndex == target)
            return false;
        chainIcons.move (irIndex, target);
        return true;
    }

    if (irBeforeAmp)
    {
        if (irIndex < ampIndex)
            return false;
        chainIcons.remove (irIndex);
        // The amp's index is looked up again because removing the IR icon shifts it. Example: IR
        // at 0 and amp at 3, placed after the amp: the amp moves to 2 and the IR is inserted at 3.
        chainIcons.insert (chainIcons.indexOf (getIcon (traits.ampModule)), irIcon);
    }
    else
    {
        if (irIndex > ampIndex)
            return false;
        chainIcons.remove (irIndex);
        chainIcons.insert (chainIcons.indexOf (getIcon (traits.ampModule)) + 1, irIcon);
    }
    return true;
}

bool ChainStrip::applyAmpChainRule()
{
    const auto* amp = entryForModule (traits.ampModule);
    // Needs an amp entry, a rule function, and an amp byte inside the preset.
    if (amp == nullptr || ! traits.irBeforeAmp || amp->presetByte < 0 || amp->presetByte >= PresetRecord::size)
        return false;

    const auto preset = device.copyCurrentPreset();
    return placeIRBesideAmp (traits.irBeforeAmp (preset[amp->presetByte]));
}

//==============================================================================
void ChainStrip::updateEffectEnabled (const PresetRecord& preset)
{
    for (size_t i = 0; i < traits.icons.size(); ++i)
    {
        const auto& entry = traits.icons[i];
        auto* icon = iconByEntry[(int) i];
        if (icon == nullptr || entry.presetByte < 0 || entry.presetByte >= PresetRecord::size)
            continue;

        // setImage repaints only when the picture changes.
        icon->setImage (dravon::EmbeddedImages::findByNumber (traits.pictureFor (entry, preset[entry.presetByte])));
    }
}

void ChainStrip::updateEffectEnabled()
{
    updateEffectEnabled (device.copyCurrentPreset());
}
