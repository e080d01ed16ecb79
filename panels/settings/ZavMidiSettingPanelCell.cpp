/*
 * Draws and fills the rows of the MIDI controller list and the content that stacks them.
 * ZavMidiCellRoot copies the controller table out of UserData when it is built, makes one
 * ZavMidiSettingPanelCell per slot and fills each through updateInfo. The rows are stacked a
 * moment later, once the root sits inside its viewport. Each row paints its own background and
 * separators, scaled from a 934-pixel picture to the row's current width.
 */
#include "panels/settings/ZavMidiSettingPanelCell.h"

#include "ui/SharedHeader.h"
#include "ui/ProportionalLayout.h"
#include "model/store/UserData.h"
#include "panels/settings/MidiControllerTable.h"

using dravon::layout::r;

namespace
{
// Column separators of the row (and of the list's header picture), at these x of 934 pixels.
constexpr int separatorColumns[] { 156, 400, 635 };
// The separator positions above are measured against this width; paint scales them to the row's
// actual width.
constexpr float pictureWidth = 934.0f;
} // namespace

ZavMidiSettingPanelCell::ZavMidiSettingPanelCell()
{
    juce::ZavMessageManager::getInstance()->addListener (this);

    auto font = fontPlain;
    font.setHeight (15.0f);
    // These are placeholder texts only, and updateInfo replaces every one of them.
    const std::pair<std::unique_ptr<juce::Label>*, const char*> labels[] {
        { &numberLabel, "1" }, { &nameLabel, "EmptyEmptyEmptyEmpty" }, { &ccNumberLabel, "01" }, { &rangeLabel, "0X7F=127" } };
    for (const auto& [label, text] : labels)
    {
        *label = std::make_unique<juce::Label> (juce::String(), juce::translate (text));
        auto& l = **label;
        l.setJustificationType (juce::Justification::centred);
        l.setEditable (false, false, false);
        l.setWantsKeyboardFocus (false);
        l.setColour (juce::Label::textColourId, juce::Colour (0xFF4A4A4A));
        l.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        l.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
        l.setFont (font);
        addAndMakeVisible (l);
    }

    // Rows take no clicks, so presses land on the content beneath them.
    setInterceptsMouseClicks (false, false);
    setSize (rowWidth, rowHeight);
}

ZavMidiSettingPanelCell::~ZavMidiSettingPanelCell()
{
    // Unregisters only if a message bus instance is still present.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);
}

void ZavMidiSettingPanelCell::paint (juce::Graphics& g)
{
    // The row picture, painted at the row's size: light fill, the range column shaded, lines at
    // the top, the bottom and between the columns.
    const auto w = (float) getWidth();
    const auto h = getHeight();
    // Maps a picture column onto the row. At the 467-pixel row width, 635 maps to lround(317.5) =
    // 318, 400 maps to 200 and 156 maps to 78.
    const auto xOf = [w] (int column) { return (int) std::lround ((float) column * w / pictureWidth); };

    g.fillAll (juce::Colour (0xFFF5F5F5));
    g.setColour (juce::Colour (0xFFDDDDDD));
    // Shades the range column from one pixel right of the last separator to the right edge,
    // leaving the top and bottom line rows free. At 467 by 23 pixels that gives x 319, width 148,
    // y 1 and height 21.
    g.fillRect (xOf (separatorColumns[2]) + 1, 1, getWidth() - xOf (separatorColumns[2]) - 1, h - 2);
    g.setColour (juce::Colour (0xFFBBBBBB));
    g.fillRect (0, 0, getWidth(), 1);
    g.fillRect (0, h - 1, getWidth(), 1);
    for (auto column : separatorColumns)
        g.fillRect (xOf (column), 0, 1, h);
}

void ZavMidiSettingPanelCell::resized()
{
    const int w = getWidth(), h = getHeight();
    // All labels share one height and are centred vertically on r(h, 0.5217); only their x and
    // width differ per column.
    const int labelHeight = r (h, 0.8696f);
    const int y = r (h, 0.5217f) - labelHeight / 2;
    numberLabel->setBounds (r (w, 0.0385f), y, r (w, 0.0921f), labelHeight);
    nameLabel->setBounds (r (w, 0.1991f), y, r (w, 0.2098f), labelHeight);
    ccNumberLabel->setBounds (r (w, 0.5053f), y, r (w, 0.0921f), labelHeight);
    rangeLabel->setBounds (r (w, 0.7238f), y, r (w, 0.2398f), labelHeight);
}

void ZavMidiSettingPanelCell::updateInfo (int slot, unsigned char tableByte)
{
    // The table byte is only stored in ccMapValue; the shown texts come from the slot alone. For
    // example, slot 0 shows list number 1, controller 0, and slot 0's name and range.
    const auto texts = dravon::settings::controllerSlotText (slot);
    ccMapValue = tableByte;
    numberLabel->setText (juce::String (slot + 1), juce::dontSendNotification);
    ccNumberLabel->setText (juce::String (slot), juce::dontSendNotification);
    nameLabel->setText (texts.name, juce::dontSendNotification);
    rangeLabel->setText (texts.range, juce::dontSendNotification);
}

//==============================================================================
ZavMidiCellRoot::ZavMidiCellRoot (int width)
{
    using dravon::settings::controllerSlotCount;

    // calloc zeroes the table, so any slot the stored block does not cover reads 0, and so do all
    // slots when there is no UserData.
    controllerTable.calloc ((size_t) controllerSlotCount);
    if (Singleton<UserData>::HasInstance())
    {
        const auto table = Singleton<UserData>::GetInstancePtr()->copyBlock (DeviceStateStore::Block::midiCCTable);
        // Copies at most controllerSlotCount bytes: a longer block is cut, and a shorter one
        // leaves the zeroed tail in place.
        std::memcpy (controllerTable.get(), table.getData(), juce::jmin (table.getSize(), (size_t) controllerSlotCount));
    }

    for (int i = 0; i < controllerSlotCount; ++i)
    {
        auto* cell = cells.add (new ZavMidiSettingPanelCell());
        cell->updateInfo (i, controllerTable[i]);
        addAndMakeVisible (cell);
    }

    // Every row is rowHeight high, so the content height is the slot count times 23; for example,
    // 124 slots give 2852 pixels.
    setSize (width, controllerSlotCount * cells.getFirst()->getHeight());

    // The rows can be stacked only once the content sits in its viewport.
    juce::Timer::callAfterDelay (1, [safe = juce::Component::SafePointer<ZavMidiCellRoot> (this)]
    {
        // SafePointer turns null if the list was closed and the root deleted before the timer
        // fired.
        if (safe != nullptr)
            safe->resized();
    });
}

ZavMidiCellRoot::~ZavMidiCellRoot() = default;

void ZavMidiCellRoot::resized()
{
    // Inside a juce::Viewport, the content's parent is the viewport's holder and its grandparent
    // is the viewport. Before the root is placed there, or if it has no grandparent, nothing is
    // laid out.
    auto* holder = getParentComponent();
    auto* viewport = holder != nullptr ? holder->getParentComponent() : nullptr;
    if (viewport == nullptr)
        return;

    for (int i = 0; i < cells.size(); ++i)
    {
        auto* cell = cells.getUnchecked (i);
        // Rows stack by index at their fixed height and take the full viewport width rather than
        // the root's own width.
        cell->setBounds (0, i * cell->getHeight(), viewport->getWidth(), cell->getHeight());
    }
}
