#pragma once

#include <zav_link/zav_link.h>

#include <memory>

struct ModelRow;

// The content component of the document window: it decides which amplifier model is connected
// (from the names of the two open MIDI ports) and holds that model's editor. On every
// "MIDI Device Change" it re-examines the ports; on a match it rebuilds the catalogue and the
// model's store, registers the model's protocol object, queues the first reads and puts a new
// editor in place. When a port goes away it returns the application to its not-connected state
// and leaves the old editor where it is.
class MainWindow : public juce::Component,
                   public juce::ZavMessageManagerListener,
                   public juce::ZAV_MIDI_IO::Listener
{
public:
    static constexpr int defaultWidth = 976;
    static constexpr int defaultHeight = 794;

    MainWindow();
    ~MainWindow() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void handleNotification (juce::String name, void* data, int size) override;
    void handleNotification (int id, void* data, int size) override;

    // Fits the document window to the smaller editors of models K1, K3 and K5 at the current scale.
    void resizeMainWindow();

    // The editor on screen, null until the first model is recognised.
    juce::Component* getMainComponent() const noexcept { return mainComponent.get(); }

    // Device id (1..7) of the model both port names belong to, or -1 when they name no model or
    // two different ones. Case-sensitive substring test in the order of ZavDevcieNameList.
    static int recogniseDeviceId (const juce::String& inputName, const juce::String& outputName);

private:
    void runModelRecognition();
    void enterNotConnectedState();
    void switchToModel (const ModelRow& row, const juce::String& inputName);

    std::unique_ptr<juce::Component> mainComponent;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};
