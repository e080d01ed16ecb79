/*
 * Implements the overlays CommonCode lays over the editor held in parentComponent: a hint removed
 * after two seconds, one top panel (normally the preset progress panel), and one bubble tip on the
 * target's top-level component. Each overlay is owned here in a unique_ptr and removed from its
 * parent before it is deleted, so a replaced or closed overlay leaves no dangling child. The
 * private TransferView, set as the current PresetTransferView while this object lives, turns the
 * protocol's transfer events into these overlays. showHints, showPresetProgressPanel and
 * showTopPanel only close the previous overlay while no editor is stored.
 */
#include "ui/CommonCode.h"

#include "ui/EmbeddedImages.h"
#include "ui/ZavPanelHost.h"
#include "ui/ZavTipsComponent.h"
#include "protocol/PresetTransferView.h"

// The protocol's preset transfers, shown with this object's overlays.
class CommonCode::TransferView final : public PresetTransferView
{
public:
    explicit TransferView (CommonCode& owner) : common (owner) {}

    void presetLoaded() override { common.showHints (HintType::presetLoaded); }
    void transferStarted (int presetCount, Direction direction) override
    {
        // Any direction other than importToDevice shows the export-to-file panel; the count is
        // narrowed to short for the panel.
        common.showPresetProgressPanel ((short) presetCount, direction == Direction::importToDevice
                                                                 ? ZavPresetProgressPanel::importToDevice
                                                                 : ZavPresetProgressPanel::exportToFile);
    }
    void presetTransferred() override { common.addPresetProgress(); }
    void transferStopped() override { common.closePresetProgressPanel(); }
    void closeSidePanels() override { common.closeSecondPanel(); }

private:
    CommonCode& common;
};

CommonCode::CommonCode()
    : transferView (std::make_unique<TransferView> (*this))
{
    PresetTransferView::setCurrent (transferView.get());
}

CommonCode::~CommonCode()
{
    // Unregisters only if still current, so a view set later by other code is left in place.
    if (PresetTransferView::current() == transferView.get())
        PresetTransferView::setCurrent (nullptr);
    // Overlays are detached from the editor first, so the editor never keeps a pointer to a child
    // deleted with this object.
    closePresetProgressPanel();
    if (hintPanel != nullptr)
        if (auto* parent = hintPanel->getParentComponent())
            parent->removeChildComponent (hintPanel.get());
    hintPanel.reset();
    currentTip.reset();
}

juce::Image CommonCode::getImageFromMemory (const juce::String& identifier)
{
    return dravon::EmbeddedImages::find (identifier);
}

juce::StringArray CommonCode::stringSplit (juce::String text, const char* separator)
{
    juce::StringArray pieces;
    const std::string bytes = text.toStdString();
    // A null separator counts as empty, giving the whole text as one piece.
    const std::string sep = separator != nullptr ? separator : "";
    if (sep.empty()) // nothing to split at: the whole text is the one piece
    {
        pieces.add (text);
        return pieces;
    }

    std::string::size_type start = 0;
    // Splits the UTF-8 bytes; with separator "," the text ",a," gives "", "a" and "", so empty
    // pieces survive.
    for (auto pos = bytes.find (sep, start); pos != std::string::npos; pos = bytes.find (sep, start))
    {
        pieces.add (juce::String::fromUTF8 (bytes.data() + start, (int) (pos - start)));
        start = pos + 1;
    }
    pieces.add (juce::String::fromUTF8 (bytes.data() + start, (int) (bytes.size() - start)));
    return pieces;
}

void CommonCode::showHints (HintType type)
{
    // At most one hint at a time: the previous one goes before the new one is made.
    removeHint (hintPanel.get());

    auto* editor = parentComponent.getComponent();
    if (editor == nullptr)
        return;

    hintPanel = std::make_unique<ZavHintPanel> (type);
    // The hint covers the whole editor.
    hintPanel->setBounds (0, 0, editor->getWidth(), editor->getHeight());
    editor->addAndMakeVisible (hintPanel.get());

    // Each timer removes only the hint it was started for, so a newer hint keeps its two seconds.
    juce::Component::SafePointer<juce::Component> shown (hintPanel.get());
    juce::Timer::callAfterDelay (2000, [shown]
    {
        // The timer may fire after CommonCode is gone, so its existence is checked before use.
        if (shown != nullptr && Singleton<CommonCode>::HasInstance())
            CommonCode::GetInstancePtr()->removeHint (shown.getComponent());
    });
}

void CommonCode::removeHint (juce::Component* panel)
{
    // Ignores any panel that is no longer the held hint, which is what makes stale timers
    // harmless.
    if (panel == nullptr || panel != hintPanel.get())
        return;
    if (auto* parent = hintPanel->getParentComponent())
        parent->removeChildComponent (hintPanel.get());
    hintPanel.reset();
}

void CommonCode::showPresetProgressPanel (short count, ZavPresetProgressPanel::Type type)
{
    // Only one top panel exists; a progress panel replaces whatever was held, including a MIDI
    // controller list.
    closePresetProgressPanel();

    auto* editor = parentComponent.getComponent();
    if (editor == nullptr)
        return;

    auto panel = std::make_unique<ZavPresetProgressPanel>();
    panel->setType (type);
    panel->setTotalCount (count);
    panel->setBounds (0, 0, editor->getWidth(), editor->getHeight());
    editor->addAndMakeVisible (panel.get());
    progressPanel = std::move (panel);
}

void CommonCode::showTopPanel (std::unique_ptr<juce::Component> panel)
{
    // The held panel is closed even when the new one cannot be shown; in that case the passed
    // panel is deleted on return.
    closePresetProgressPanel();

    auto* editor = parentComponent.getComponent();
    if (editor == nullptr || panel == nullptr)
        return;

    editor->addAndMakeVisible (panel.get());
    progressPanel = std::move (panel);
}

ZavPresetProgressPanel* CommonCode::getPresetProgressPanel() const noexcept
{
    // Null when the top panel is of another kind, so addPresetProgress then does nothing.
    return dynamic_cast<ZavPresetProgressPanel*> (progressPanel.get());
}

void CommonCode::addPresetProgress()
{
    if (auto* panel = getPresetProgressPanel())
        panel->progressAdd();
}

void CommonCode::closePresetProgressPanel()
{
    if (progressPanel == nullptr)
        return;
    if (auto* parent = progressPanel->getParentComponent())
        parent->removeChildComponent (progressPanel.get());
    progressPanel.reset();
}

void CommonCode::closeSecondPanel()
{
    // Does nothing unless the stored editor is a ZavPanelHost.
    if (auto* host = dynamic_cast<ZavPanelHost*> (parentComponent.getComponent()))
        host->closePanel();
}

void CommonCode::showGlobalTips (juce::Component* target, const juce::String& text, int placement)
{
    // A tip is reused only for the same target and while it is still shown: the window that
    // hosted it may be gone, and a new control may then sit at the old target's address.
    if (currentTip != nullptr && (currentTip->getTargetComponent() != target || currentTip->getParentComponent() == nullptr))
        currentTip.reset();

    if (currentTip == nullptr)
    {
        // With no reusable tip, a null target shows nothing.
        if (target == nullptr)
            return;

        currentTip = std::make_unique<ZavTipsComponent> (target);
        currentTip->setAlwaysOnTop (true);
        currentTip->setAllowedPlacement (placement);
        currentTip->setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xFFFFFFFF));
        currentTip->setColour (juce::TooltipWindow::textColourId, juce::Colour (0xFF4A4A4A));
        // Added to the target's top-level component rather than the editor, so tips also appear in
        // other windows.
        target->getTopLevelComponent()->addAndMakeVisible (currentTip.get());
        currentTip->toFront (false);
    }

    currentTip->setTipText (text);
    currentTip->setPosition (target);
    currentTip->repaint();
    currentTip->restartLifetime();
}

void CommonCode::hideGlobalTips()
{
    currentTip.reset();
}

void CommonCode::removeTip (ZavTipsComponent* tip)
{
    // Ignores any pointer other than the current tip.
    if (tip != nullptr && tip == currentTip.get())
        currentTip.reset();
}
