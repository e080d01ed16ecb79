#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "editors/ChainStripDevice.h"
#include "editors/ChainStripTraits.h"

// Orders two chain icons by their horizontal centre (x + width / 2); for juce::Array::sort.
struct IconComparator
{
    static int compareElements (juce::Component* a, juce::Component* b) noexcept;
};

/*  The strip of module icons that shows the signal chain, left to right in chain order, and lets
    the user reorder it by dragging an icon sideways.

    The icons are picture components of the host editor (its direct children), registered here
    by module number; they take no mouse input themselves. The host forwards its own mouse
    events (beginPress / drag / release) and does what belongs to the editor itself with the
    result: selecting the pressed icon's module, switching a module on or off.

    The chain order lives in the current preset's chain-order block; the strip reads it and
    writes it through the ChainStripDevice, so any model's editor can use the strip with its
    own store and protocol. Message thread only.
*/
class ChainStrip
{
public:
    // Host component property holding the pressed icon's x at the press.
    static const juce::Identifier xDragStartProperty; // "xDragStart"

    // `host` and `device` must outlive the strip.
    ChainStrip (juce::Component& host, ChainStripTraits traits, ChainStripDevice& device);

    const ChainStripTraits& getTraits() const noexcept { return traits; }

    // ---- icons ----------------------------------------------------------------------------
    // Registers the icon of a module of the traits' table and gives it the module number as its
    // component id. An unknown module is ignored.
    void setIcon (int module, juce::ImageComponent* icon);
    juce::ImageComponent* getIcon (int module) const noexcept;     // null when none
    int getModule (const juce::Component* icon) const noexcept;    // 0 for none or a foreign one

    // The icons in chain order (`chainIcons`); entries that are null are dropped.
    void setChainIcons (const juce::Array<juce::Component*>& iconsInOrder);
    const juce::Array<juce::Component*>& getChainIcons() const noexcept { return chainIcons; }
    // The same by module numbers (e.g. the traits' initialOrder); modules without an icon are skipped.
    void setChainModules (const std::vector<int>& modulesInOrder);

    // Pixel limits: left edge of the first icon, centre of the last one (`chainLeft`, `chainRight`).
    void setLimits (int left, int right) noexcept;
    int getChainLeft() const noexcept { return chainLeft; }
    int getChainRight() const noexcept { return chainRight; }

    // The first icon of the chain whose bounds hold the point (host coordinates), or null.
    juce::Component* findIconAt (juce::Point<int> positionInHost) const;

    // ---- order ----------------------------------------------------------------------------
    // Spreads the icons along the strip; `dragged` (or null) stays where the pointer put it and
    // takes its place in the order by its centre.
    void updateElementIconLayout (juce::Component* dragged);
    // Rebuilds the chain from the current preset's chain-order block, then lays it out.
    void updateHeadLink();
    // Writes the chain order into the current preset and sends it to the device.
    void sendElementIconLocationInfo();

    // Amplifier chain rule: the cabinet icon goes just before (irBeforeAmp) or just after the
    // amplifier icon; with no amplifier icon in the chain, to the front (after) or the end
    // (before). Returns true when the chain order changed. Lays nothing out and sends nothing.
    bool placeIRBesideAmp (bool irBeforeAmp);
    // The same, with the side chosen by the traits' rule from the current preset's amplifier byte.
    bool applyAmpChainRule();

    // ---- look -----------------------------------------------------------------------------
    // Each icon shows its module's on or off picture from the module byte of the preset.
    void updateEffectEnabled (const PresetRecord& preset);
    void updateEffectEnabled(); // from the device's current preset

    // ---- gestures (the host calls these from its own mouse handlers) -----------------------
    // Press: returns the chain icon pressed with the left button (now `pressedIcon`, brought to
    // the front, "xDragStart" set), whose module the host then selects; null otherwise.
    juce::Component* beginPress (const juce::MouseEvent& event);
    // Drag: moves the pressed icon once past the threshold and closes the others up around it.
    void drag (const juce::MouseEvent& event);
    // Release: returns the icon under the pointer when the release is the module on/off gesture
    // (right button or ctrl, no drag since the press; the host toggles that module). Otherwise lays
    // the chain out and, after a drag, sends the new order; returns null.
    juce::Component* release (const juce::MouseEvent& event);

    bool isPressPending() const noexcept { return pressPending; }
    bool isDragging() const noexcept { return dragging; }
    juce::Component* getPressedIcon() const noexcept { return pressedIcon; }

    // Modifier flags of the module on/off gesture: right button or ctrl.
    static bool isToggleGesture (const juce::ModifierKeys& mods) noexcept;

private:
    const ChainIconEntry* entryForModule (int module) const noexcept;
    juce::Point<int> toHost (const juce::MouseEvent& event) const;
    int roundedDragDistanceX (const juce::MouseEvent& event) const;

    juce::Component& host;
    const ChainStripTraits traits;
    ChainStripDevice& device;

    juce::Array<juce::ImageComponent*> iconByEntry; // parallel to traits.icons
    juce::Array<juce::Component*> chainIcons;
    juce::Component* pressedIcon = nullptr;
    bool pressPending = false;
    bool dragging = false;
    int chainLeft = 0;
    int chainRight = 0;

    JUCE_DECLARE_NON_COPYABLE (ChainStrip)
};
