/*
 * Builds the read-only MIDI controller list panel. It has a translucent veil over the whole panel,
 * a white rounded card painted at the bounds of an empty frame component, a title picture, a
 * scrolling viewport holding a ZavMidiCellRoot of rows, a program-change note and an OK button.
 * The constructor sizes the panel before making the cell root so that the rows take the panel's
 * width; resized then keeps that root as wide as the panel. OK, or a mouse release outside the
 * card, hands the panel to CommonCode::closeTopPanel.
 */
#include "panels/settings/ZavMidiSettingPanel.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"
#include "ui/ProportionalLayout.h"

using dravon::layout::r;

namespace
{
// The light strip behind the list's scroll bar, the bar's track.
class ScrollTrack : public juce::Component
{
public:
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFFEDEDED)); }
};

// Makes a box r(w, fw) by r(h, fh) whose middle lands on (r(w, cx), r(h, cy)). The halves are
// truncated, so an odd width puts the extra pixel to the right of that point and an odd height
// puts it below.
juce::Rectangle<int> centred (int w, int h, float cx, float cy, float fw, float fh)
{
    const int width = r (w, fw), height = r (h, fh);
    return { r (w, cx) - width / 2, r (h, cy) - height / 2, width, height };
}

// Uses the same fractions, but x and y give the top-left corner instead of the middle.
juce::Rectangle<int> topLeft (int w, int h, float x, float y, float fw, float fh)
{
    return { r (w, x), r (h, y), r (w, fw), r (h, fh) };
}
} // namespace

ZavMidiSettingPanel::ZavMidiSettingPanel()
{
    lookAndFeel = std::make_unique<CustomLookAndFeel>();
    setLookAndFeel (lookAndFeel.get());

    frameComponent = std::make_unique<juce::Component>();
    scrollTrack = std::make_unique<ScrollTrack>();
    listViewport = std::make_unique<juce::Viewport>();
    titleImage = std::make_unique<ZavImageLanguage>();
    for (auto* c : { frameComponent.get(), scrollTrack.get(), (juce::Component*) listViewport.get(), (juce::Component*) titleImage.get() })
        addAndMakeVisible (c);

    // Shows only the vertical bar, and allows no scrolling along an axis without its bar; the
    // ScrollTrack added behind the viewport supplies the bar's background.
    listViewport->setScrollBarsShown (true, false, false, false);
    listViewport->setScrollBarThickness (11);

    programChangeLabel = std::make_unique<juce::Label> (juce::String(),
        juce::translate ("Presets use Program Change: PC C0 00~06\nFor example, Preset 1= PC C0 00"));
    programChangeLabel->setJustificationType (juce::Justification::centredLeft);
    programChangeLabel->setEditable (false, false, false);
    programChangeLabel->setColour (juce::Label::textColourId, juce::Colours::black);
    addAndMakeVisible (*programChangeLabel);

    okButton = std::make_unique<ZavButtonLanguage>();
    addAndMakeVisible (*okButton);

    // The size must be set before the cell root is made, because the root takes getWidth(). The
    // resized() this call triggers finds cellRoot still null and lays out only the other children.
    setSize (980, 768);

    auto font = fontPlain;
    font.setHeight (15.0f);
    programChangeLabel->setFont (font);

    auto root = std::make_unique<ZavMidiCellRoot> (getWidth());
    cellRoot = root.get();
    // With the second argument true, the viewport owns and deletes the root, and cellRoot is only
    // a borrowed pointer. The explicit resized() that follows widens the root to the panel.
    listViewport->setViewedComponent (root.release(), true);
    resized();

    const auto suffix = LanguageManager::GetInstancePtr()->getImageSuffix();
    okButton->addListener (this);
    okButton->setImages ("UI_Button_OK_N", "UI_Button_OK_O", "UI_Button_OK_D", suffix);
    titleImage->setImage ("UI_MIDI_Image_Title", suffix);
    titleImage->setImage (titleImage->getImage(), juce::RectanglePlacement::stretchToFit); // kept on reloads
}

ZavMidiSettingPanel::~ZavMidiSettingPanel()
{
    // Detaches the panel's own look-and-feel before that member is destroyed along with the
    // others.
    setLookAndFeel (nullptr);
    listViewport->setViewedComponent (nullptr); // deletes the rows while the panel is whole
}

void ZavMidiSettingPanel::paint (juce::Graphics& g)
{
    // The veil covers everything; the frame component paints nothing itself and only supplies the
    // card's rectangle.
    g.fillAll (juce::Colour (0x70000000));
    g.setColour (juce::Colours::white);
    g.fillRoundedRectangle (frameComponent->getBounds().toFloat(), 5.0f);
}

void ZavMidiSettingPanel::resized()
{
    const int w = getWidth(), h = getHeight();
    // Only the width follows the panel: the root's x and y carry the viewport's scroll offset and
    // its height covers the stacked rows, so all three are kept.
    if (cellRoot != nullptr)
        cellRoot->setBounds (cellRoot->getX(), cellRoot->getY(), w, cellRoot->getHeight());

    frameComponent->setBounds (centred (w, h, 0.5f, 0.4805f, 0.5306f, 0.8333f));
    // Clicks on the card fall through to the panel, where mouseUp finds them inside the card and
    // keeps the panel open.
    frameComponent->setInterceptsMouseClicks (false, false);
    scrollTrack->setBounds (topLeft (w, h, 0.7265f, 0.1094f, 0.0143f, 0.7188f));
    listViewport->setBounds (centred (w, h, 0.5005f, 0.4688f, 0.4765f, 0.7188f));
    titleImage->setBounds (centred (w, h, 0.5005f, 0.0951f, 0.4765f, 0.0312f));
    programChangeLabel->setBounds (topLeft (w, h, 0.2633f, 0.8346f, 0.3f, 0.0599f));
    okButton->setBounds (topLeft (w, h, 0.6265f, 0.8411f, 0.1265f, 0.043f));
}

void ZavMidiSettingPanel::buttonClicked (juce::Button* b)
{
    if (b == okButton.get())
        close(); // deletes this panel
}

void ZavMidiSettingPanel::mouseUp (const juce::MouseEvent& e)
{
    // The position is converted to panel coordinates before the test, so the component the event
    // started on does not matter.
    if (! frameComponent->getBounds().contains (e.getEventRelativeTo (this).getPosition()))
        close(); // deletes this panel
}

void ZavMidiSettingPanel::close()
{
    // Callers must return right after this call, as no member may be touched once the panel is
    // gone.
    CommonCode::GetInstancePtr()->closeTopPanel();
}
