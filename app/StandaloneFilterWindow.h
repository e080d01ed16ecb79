#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <zav_link/zav_link.h>

#include "app/MagnifierComponent.h"
#include "app/UncoveredAreaRepainter.h"
#include "controls/ZavCustomMenu.h"
#include "controls/ZavImage.h"

class MainWindow;

// The program's one window: its own 33-pixel title row (close and minimise buttons, title, scale
// label that opens the scale menu, USB connection icon), the main content inside a scaling
// container, and the not-connected overlay shown while notification 21 says "not connected".
// Every key press reaching it is posted as notification 13. Its destructor tears the program down.
class StandaloneFilterWindow : public juce::DocumentWindow,
                               public juce::ZavMessageManagerListener,
                               public juce::Button::Listener
{
public:
    using StandaloneWindowScale = int;

    StandaloneFilterWindow (const juce::String& title, juce::Colour backgroundColour);
    ~StandaloneFilterWindow() override;

    // Applies a scale index (1..8 = 80 %..150 %; other values mean 100 % with the index kept).
    void setScale (StandaloneWindowScale index);
    static void scaleMenuSelectCallback (int result, StandaloneFilterWindow* window);
    // Opens the scale menu at the scale label.
    void showScaleMenu();

    bool isConnected() const noexcept { return connected; }
    float getScaleFactor() const noexcept { return scaleFactor; }
    StandaloneWindowScale getScaleIndex() const noexcept { return scaleIndex; }
    int getBaseWidth() const noexcept { return baseWidth; }
    int getBaseHeight() const noexcept { return baseHeight; }
    MagnifierComponent* getMagnifier() const noexcept { return magnifier.get(); }
    MainWindow* getMainWindow() const noexcept { return mainWindow.get(); }
    juce::Label& getScaleLabel() noexcept { return *scaleLabel; }
    juce::Label& getTitleLabel() noexcept { return *titleLabel; }
    juce::Label& getOverlayLabel() noexcept { return *overlayLabel; }
    ZavImage& getOverlayLogo() noexcept { return *overlayLogo; }
    juce::Component& getOverlayBackground() noexcept { return *overlayBackground; }
    juce::ImageComponent& getConnectionIcon() noexcept { return *connectionIcon; }
    juce::ImageButton& getCloseButton() noexcept { return *closeButton; }
    juce::ImageButton& getMinimiseButton() noexcept { return *minimiseButton; }
    ZavCustomMenu& getScaleMenu() noexcept { return scaleMenu; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void closeButtonPressed() override;

    void handleNotification (int id, void* data, int size) override;
    void buttonClicked (juce::Button*) override;
    void buttonStateChanged (juce::Button*) override;

private:
    void applyConnectionState (bool isNowConnected);
    void refreshOverlayLabel();

    bool connected = false;
    int overlayLogoWidth = 582;
    int overlayLogoHeight = 90;
    int baseWidth = 976;
    int baseHeight = 827;
    bool scaleLabelPressed = false;
    bool connectionIconPressed = false;
    bool dragging = false;
    ZavCustomMenu scaleMenu { 0 };
    float scaleFactor = 1.0f;
    StandaloneWindowScale scaleIndex = 3;

    std::unique_ptr<juce::Component> contentHolder;
    std::unique_ptr<MagnifierComponent> magnifier;
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<juce::ImageButton> closeButton;
    std::unique_ptr<juce::ImageButton> minimiseButton;
    std::unique_ptr<juce::Label> titleLabel;
    std::unique_ptr<juce::ImageComponent> connectionIcon;
    std::unique_ptr<ZavImage> overlayBackground;
    std::unique_ptr<ZavImage> overlayLogo;
    std::unique_ptr<juce::Label> overlayLabel;
    std::unique_ptr<juce::Label> scaleLabel;
    UncoveredAreaRepainter uncoveredAreaRepainter; // our own menus and dialogs leave nothing behind

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StandaloneFilterWindow)
};
