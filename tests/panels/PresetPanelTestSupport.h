#pragma once

#include "ui/CommonCode.h"
#include "ui/ZavPanelHost.h"
#include "ui/FileChooserSeam.h"
#include "model/store/DeviceStateStore.h"
#include "panels/presets/PresetPanels.h"
#include "protocol/ZavProtocolSupport.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace dravon::test
{
// Holds one preset panel as an editor does and closes it when asked (CommonCode::closeSecondPanel
// reaches it while it is the editor on screen).
class PanelHost : public juce::Component, public ZavPanelHost
{
public:
    PanelHost (int w, int h) { setSize (w, h); }

    template <typename Panel, typename... Args>
    Panel& open (Args&&... args)
    {
        auto made = std::make_unique<Panel> (std::forward<Args> (args)...);
        auto& ref = *made;
        addAndMakeVisible (ref);
        ref.setBounds (0, 0, getWidth(), getHeight());
        panel = std::move (made);
        return ref;
    }

    void closePanel() override { ++closes; panel.reset(); }

    juce::Component* getPanel() const noexcept { return panel.get(); }
    int closes = 0;

private:
    std::unique_ptr<juce::Component> panel;
};

// The colour of a row's label once its preset is exported or imported.
inline const juce::Colour doneRowGreen { 0xFFAAFFBC };

// A model connected to its simulated amp through the real link, with a panel host standing in
// for its editor, refusals and file dialogs answered by the test.
class PresetPanelFixture : public ::testing::Test
{
protected:
    void connect (sim::ModelCode model, int editorWidth, int editorHeight)
    {
        connection = std::make_unique<ConnectedEditor> (model);
        ASSERT_TRUE (connection->waitForConnection());
        host = std::make_unique<PanelHost> (editorWidth, editorHeight);
        Singleton<CommonCode>::GetInstancePtr()->parentComponent = host.get();
        protocol::setRefusalHandler ([this] (const juce::String&, const juce::String& message) { refusals.add (message); });
        folder = makeUniqueTempFolder ("dravon-preset-panels");
        folder.createDirectory();
        connection->amp().clearTraffic();
    }

    void TearDown() override
    {
        chooser.reset();
        Singleton<CommonCode>::GetInstancePtr()->closePresetProgressPanel();
        host.reset();
        protocol::setRefusalHandler ({});
        connection.reset();
        folder.deleteRecursively();
    }

    // Every folder dialog answers `answer` (juce::File() cancels) and is remembered.
    void answerDialogsWith (const juce::File& answer)
    {
        chooser.reset(); // the old override restores what it replaced: let it go first
        chooser = std::make_unique<FileChooserSeam::ScopedOverride> (
            [this, answer] (const FileChooserRequest& request, FileChooserDone done)
            {
                requests.push_back (request);
                done (answer);
            });
    }

    static juce::MouseEvent mouseAt (juce::Component& c, juce::Point<int> at)
    {
        const auto now = juce::Time::getCurrentTime();
        const auto p = at.toFloat();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p,
                                 juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 0.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, &c, &c, now, p, now, 1, false);
    }

    // A press at `down` and a release at `up`, as the panel receives them.
    static void click (juce::Component& panel, juce::Point<int> down, juce::Point<int> up)
    {
        panel.mouseDown (mouseAt (panel, down));
        panel.mouseUp (mouseAt (panel, up));
    }

    // A button click, delivered as the message loop delivers it.
    static void press (juce::Button& button)
    {
        button.triggerClick();
        pumpMessages (10);
    }

    static void clickRow (juce::Component& panel, juce::Label& row)
    {
        const auto centre = row.getBounds().getCentre();
        click (panel, centre, centre);
    }

    // Editor -> amp messages of a command and direction since the traffic was last cleared.
    std::vector<Bytes> received (juce::uint8 command, juce::uint8 direction) const
    {
        std::vector<Bytes> found;
        for (const auto& m : connection->amp().received())
            if (sim::SimulatedAmp::request (command, direction) (m))
                found.push_back (m);
        return found;
    }

    std::unique_ptr<ConnectedEditor> connection;
    std::unique_ptr<PanelHost> host;
    std::unique_ptr<FileChooserSeam::ScopedOverride> chooser;
    std::vector<FileChooserRequest> requests;
    juce::StringArray refusals;
    juce::File folder;
};
} // namespace dravon::test
