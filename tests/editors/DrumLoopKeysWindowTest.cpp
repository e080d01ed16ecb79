// The keys of the drum and loop panel in the real window, whichever control the user clicked
// last: clicks and keys go through the X server, so the framework's keyboard focus decides, as it
// does for the user, whether a key reaches the tempo field, a button or the window, which posts
// it to the panel. Needs an X display: CTest runs *WindowTest* cases under a private Xvfb.
#include "app/MainWindow.h"
#include "app/StandaloneFilterWindow.h"
#include "editors/SidePanels.h"
#include "editors/ZavMainEditorBase.h"
#include "editors/k/KLineEditor.h"
#include "editors/signalchain/SignalChainEditor.h"
#include "panels/drumloop/ZavDrumLoopPanelBase.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"
#include "support/RealInput.h"
#include "support/WindowTestSupport.h"

namespace dravon::test
{
namespace
{
struct KeysCase
{
    const char* name;
    sim::ModelCode model;
    Bytes drumWriteHead; // the drum block write up to the first drum byte
};

std::ostream& operator<< (std::ostream& out, const KeysCase& c) { return out << c.name; }

const Bytes firstFraming { 0xF0, 0x43, 0x58, 0x70, 0x19, 0x01 };
const Bytes secondFraming { 0xF0, 0x00, 0x21, 0x7A, 0x70, 0x19, 0x01 };

// Control changes on channel 1: drum on/off (controller 77), drum style (78), looper button (81).
constexpr juce::uint8 drumOnController = 0x4D, styleController = 0x4E, looperController = 0x51;

class DrumLoopKeysWindowTest : public ::testing::TestWithParam<KeysCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (openWindowTestDisplay()) << "no X display: run it through CTest";
        ASSERT_TRUE (input.isAvailable()) << input.whyNot().toStdString();

        home = std::make_unique<TemporaryConfigHome>();
        amp = std::make_unique<sim::SimulatedAmp> (MidiPorts::useVirtualCable(), GetParam().model);
        makeFastPollingLink();
        window = std::make_unique<StandaloneFilterWindow> ("DRAVONEDITOR", juce::Colours::black);
        ASSERT_TRUE (pumpUntil ([this] { return window->isConnected() && editor() != nullptr; }, 20000))
            << "the amp was not read";
        pumpMessages (300);
    }

    void TearDown() override
    {
        window.reset();
        amp.reset();
        home.reset();
    }

    ZavMainEditorBase* editor() const
    {
        return dynamic_cast<ZavMainEditorBase*> (window->getMainWindow()->getMainComponent());
    }

    juce::Button* editorDrumButton() const
    {
        if (auto* k = dynamic_cast<KLineEditor*> (editor()))
            return k->drumLoopButton.get();
        if (auto* chain = dynamic_cast<SignalChainEditor*> (editor()))
            return chain->drumLoopButton.get();
        return nullptr;
    }

    ZavDrumLoopPanelBase* panel() const
    {
        return editor() != nullptr ? dynamic_cast<ZavDrumLoopPanelBase*> (editor()->getPanel (drumLoopPanel)) : nullptr;
    }

    // What the editor sent the amp since the last call, once the traffic has gone quiet.
    std::vector<Bytes> sentSinceLastLook()
    {
        size_t count = amp->received().size();
        for (int quiet = 0; quiet < 4;)
        {
            pumpMessages (100);
            const auto now = amp->received().size();
            quiet = now == count ? quiet + 1 : 0;
            count = now;
        }
        const auto all = amp->received();
        std::vector<Bytes> fresh (all.begin() + (std::ptrdiff_t) std::min (seen, all.size()), all.end());
        seen = all.size();
        return fresh;
    }

    // The amplifier's drum block write: the frame's head, the eight drum bytes, F7.
    Bytes drumWrite (std::array<juce::uint8, 8> drum) const
    {
        Bytes frame = GetParam().drumWriteHead;
        frame.insert (frame.end(), drum.begin(), drum.end());
        frame.push_back (0xF7);
        return frame;
    }

    std::vector<Bytes> drumWrites (const std::vector<Bytes>& sent) const
    {
        const auto& head = GetParam().drumWriteHead;
        std::vector<Bytes> result;
        std::copy_if (sent.begin(), sent.end(), std::back_inserter (result), [&head] (const Bytes& m)
                      { return m.size() == head.size() + 9 && std::equal (head.begin(), head.end(), m.begin()); });
        return result;
    }

    static int controlChanges (const std::vector<Bytes>& sent, juce::uint8 controller)
    {
        return (int) std::count_if (sent.begin(), sent.end(), [controller] (const Bytes& m)
                                    { return m.size() == 3 && m[0] == 0xB0 && m[1] == controller; });
    }

    // The drum bytes the panel's store holds now.
    std::array<juce::uint8, 8> storedDrum() const
    {
        std::array<juce::uint8, 8> drum {};
        auto* store = panel()->getTraits().store();
        for (int i = 0; i < 8; ++i)
            drum[(size_t) i] = (juce::uint8) store->getBlockByte (DeviceStateStore::Block::drum, i);
        return drum;
    }

    static std::array<juce::uint8, 8> withTempo (std::array<juce::uint8, 8> drum, int tempo)
    {
        drum[6] = (juce::uint8) (tempo >> 7);
        drum[7] = (juce::uint8) (tempo & 0x7F);
        return drum;
    }

    // One of the program's pop-up menus: the item that shows `text`.
    static juce::Component* menuItem (const juce::String& text)
    {
        std::function<juce::Component* (juce::Component&)> find = [&] (juce::Component& c) -> juce::Component*
        {
            if (auto* handler = c.getAccessibilityHandler(); handler != nullptr && c.isShowing()
                && handler->getRole() == juce::AccessibilityRole::menuItem && handler->getTitle() == text)
                return &c;
            for (auto* child : c.getChildren())
                if (auto* found = find (*child))
                    return found;
            return nullptr;
        };
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* found = find (*desktop.getComponent (i)))
                return found;
        return nullptr;
    }

    // The style menu opened with a click on the style name; the genre's submenu by pointing at
    // it; the style chosen with a click.
    void chooseStyle (const char* genre, const char* style)
    {
        input.click (*panel()->styleLabel);
        juce::Component* item = nullptr;
        ASSERT_TRUE (pumpUntil ([&] { return (item = menuItem (genre)) != nullptr; })) << "no style menu";
        input.moveTo (item->getScreenBounds().getCentre());
        ASSERT_TRUE (pumpUntil ([&] { return (item = menuItem (style)) != nullptr; })) << "no submenu " << genre;
        const auto at = item->getScreenBounds().getCentre();
        input.moveTo (at.translated (-10, 0));
        pumpMessages (300);
        input.clickAt (at);
        ASSERT_TRUE (pumpUntil ([genre] { return menuItem (genre) == nullptr; })) << "the menu stayed open";
    }

    RealInput input;
    std::unique_ptr<TemporaryConfigHome> home;
    std::unique_ptr<sim::SimulatedAmp> amp;
    std::unique_ptr<StandaloneFilterWindow> window;
    size_t seen = 0;
};

// A user's evening with the panel: open it, choose a style, type a tempo, start the drum, tap a
// tempo, press keys after each click. The keys do what the panel gives them to do (a typed
// tempo is taken with Enter; any key while the looper is idle sends the tempo shown again; space
// also works the looper), never what the button clicked last would do.
TEST_P (DrumLoopKeysWindowTest, KeysDoWhatThePanelSaysWhicheverControlWasClickedLast)
{
    juce::int64 clockMs = 1'000'000;
    const ZavDrumLoopPanelBase::ScopedClock clock ([&clockMs] { return clockMs; });

    // Opened by a click on the editor's button, which must not keep Enter: the panel stays open
    // and the tempo shown goes out again.
    auto* opener = editorDrumButton();
    ASSERT_NE (opener, nullptr);
    const auto open = [&]
    {
        input.click (*opener);
        return pumpUntil ([this] { return panel() != nullptr; });
    };
    ASSERT_TRUE (open()) << "no drum and loop panel";
    pumpMessages (200);
    ASSERT_TRUE (panel()->tempoLabel->isEditable()) << "the looper is not idle";
    sentSinceLastLook();

    const auto opened = storedDrum();
    const int openedTempo = (opened[6] << 7) | opened[7];
    input.press ("Return");
    EXPECT_NE (panel(), nullptr) << "Enter closed the panel: the editor's button took it";
    EXPECT_EQ (drumWrites (sentSinceLastLook()), std::vector<Bytes> ({ drumWrite (withTempo (opened, openedTempo)) }));
    if (panel() == nullptr)
        ASSERT_TRUE (open()) << "the panel did not open again";

    // BLUES, "03 R&B": style 16, on the style controller.
    {
        SCOPED_TRACE ("style menu");
        chooseStyle ("BLUES", "03 R&B");
        const auto sent = sentSinceLastLook();
        EXPECT_EQ (sent, std::vector<Bytes> ({ Bytes { 0xB0, styleController, 0x10 } }));
    }

    // The tempo field clicked, 150 typed and taken with Enter: the drum block goes out once, with
    // style 16 and tempo 150 (bytes 01 16); the drum is not started.
    {
        SCOPED_TRACE ("typed tempo");
        auto drum = opened;
        drum[1] = 0x10;
        input.click (*panel()->tempoLabel);
        input.type ("150");
        input.press ("Return");
        const auto sent = sentSinceLastLook();
        EXPECT_EQ (drumWrites (sent), std::vector<Bytes> ({ drumWrite (withTempo (drum, 150)) }));
        EXPECT_EQ (controlChanges (sent, drumOnController), 0) << "Enter pressed the drum button";
        EXPECT_EQ (panel()->tempoLabel->getText(), "150");
    }

    // The drum started with a click; Enter then sends the tempo again and leaves the drum running.
    {
        SCOPED_TRACE ("drum button, then Enter");
        const int on = opened[0] == 0 ? 1 : 0;
        input.click (*panel()->drumOnButton);
        EXPECT_EQ (sentSinceLastLook(), std::vector<Bytes> ({ Bytes { 0xB0, drumOnController, (juce::uint8) on } }));

        input.press ("Return");
        const auto sent = sentSinceLastLook();
        EXPECT_EQ (controlChanges (sent, drumOnController), 0) << "Enter pressed the drum button again";
        const auto drum = storedDrum();
        EXPECT_EQ (drum[0], on);
        EXPECT_EQ (drumWrites (sent), std::vector<Bytes> ({ drumWrite (withTempo (drum, 150)) }));
    }

    // Two taps 500 ms apart: 40 (the first), then 120. Enter two seconds later sends 120 again;
    // a third tap would have set 40.
    {
        SCOPED_TRACE ("tap, then Enter");
        const auto drum = storedDrum();
        input.click (*panel()->tapButton);
        clockMs += 500;
        input.click (*panel()->tapButton);
        EXPECT_EQ (drumWrites (sentSinceLastLook()),
                   std::vector<Bytes> ({ drumWrite (withTempo (drum, 40)), drumWrite (withTempo (drum, 120)) }));

        clockMs += 2000;
        input.press ("Return");
        EXPECT_EQ (drumWrites (sentSinceLastLook()), std::vector<Bytes> ({ drumWrite (withTempo (drum, 120)) }));
        EXPECT_EQ (panel()->tempoLabel->getText(), "120");
    }

    // Space, the looper's key: the tempo again, then the main looper button; nothing else.
    {
        SCOPED_TRACE ("space");
        const auto drum = storedDrum();
        input.press ("space");
        const auto sent = sentSinceLastLook();
        EXPECT_EQ (drumWrites (sent), std::vector<Bytes> ({ drumWrite (withTempo (drum, 120)) }));
        EXPECT_EQ (std::count (sent.begin(), sent.end(), Bytes { 0xB0, looperController, 0x01 }), 1);
        EXPECT_EQ (controlChanges (sent, looperController), 1);
        EXPECT_EQ (controlChanges (sent, drumOnController), 0);
    }
}

INSTANTIATE_TEST_SUITE_P (Models, DrumLoopKeysWindowTest,
                          ::testing::Values (KeysCase { "K1", sim::ModelCode::K1, firstFraming },
                                             KeysCase { "J4", sim::ModelCode::J4, firstFraming },
                                             KeysCase { "R9", sim::ModelCode::R9, firstFraming },
                                             KeysCase { "K3", sim::ModelCode::K3, firstFraming },
                                             KeysCase { "K5", sim::ModelCode::K5, secondFraming }),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace dravon::test
