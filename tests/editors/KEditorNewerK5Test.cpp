#include "KEditorTestSupport.h"

#include "tuner/TunerDravonPanel.h"
#include "tools/devicesim/SimBytes.h"
#include "tools/devicesim/SimFraming.h"

using namespace dravon;
using namespace dravon::test;

// The newer K5 answers in the second framing, F0 00 21 7A 70 <command> <direction> ..., which is
// the first framing F0 43 58 70 <command> <direction> ... with every byte from the command on one
// place later. Each case below writes the request as the first framing has it and expects the
// editor to send it in the second: the tuner, the scene copy, the chain order and the read-back
// of a new type's values reach the amp once, its answer is taken, and the screen follows.
namespace
{
Bytes withTail (Bytes head, const Bytes& data)
{
    head.insert (head.end(), data.begin(), data.end());
    head.push_back (0xF7);
    return head;
}

class NewerK5Editor : public KEditorFixture
{
public:
    // The cases of the table below drive the fixture from outside.
    using KEditorFixture::click;
    using KEditorFixture::connection;
    using KEditorFixture::dragIcon;
    using KEditorFixture::editor;
    using KEditorFixture::left;
    using KEditorFixture::mouseAt;
    using KEditorFixture::setCurrentPresetNumber;
    using KEditorFixture::showPreset;
    using KEditorFixture::store;

protected:
    sim::ModelCode model() const override { return sim::ModelCode::K5; }

public:
    sim::AmpState amp() { return connection->amp().stateSnapshot(); }

    ZavTunerDravonPanel* tuner() const { return dynamic_cast<ZavTunerDravonPanel*> (editor->getPanel (tunerPanel)); }

    Bytes storedBlock (DeviceStateStore::Block block) const
    {
        const auto copy = store->copyBlock (block);
        const auto* bytes = static_cast<const juce::uint8*> (copy.getData());
        return Bytes (bytes, bytes + copy.getSize());
    }
};

struct NewerK5Case
{
    const char* name;
    // Puts the amp and the editor where the case starts (after connection).
    std::function<void (NewerK5Editor&)> prepare;
    // The requests the user's action must send, as the first framing writes them.
    std::function<std::vector<Bytes> (NewerK5Editor&)> firstFramingRequests;
    // What the user does.
    std::function<void (NewerK5Editor&)> act;
    // The store and the screen once the amp has answered.
    std::function<void (NewerK5Editor&)> check;
};

void PrintTo (const NewerK5Case& c, std::ostream* out) { *out << c.name; }

// The chain order the case starts from, and the one dragging AMP to the front makes.
const Bytes chainBefore { 0, 5, 2, 3, 4, 1, 8, 7, 6, 10, 0 };
const Bytes chainAfter { 0, 3, 5, 2, 4, 1, 8, 7, 6, 10, 0 };

const NewerK5Case newerK5Cases[] {
    { "tuner opens and switches the amp's tuner on",
      [] (NewerK5Editor& t) {
          t.connection->amp().withState ([] (sim::AmpState& s) { s.tuner = { 0, 2, 12, 1 }; return 0; });
      },
      [] (NewerK5Editor&) {
          return std::vector<Bytes> {
              Bytes { 0xF0, 0x43, 0x58, 0x70, 0x6F, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7 },       // read
              Bytes { 0xF0, 0x43, 0x58, 0x70, 0x6F, 0x01, 1, 2, 12, 1, 0, 0, 0, 0, 0xF7 },      // found off: on
          };
      },
      [] (NewerK5Editor& t) { t.click (*t.editor->tunerButton); },
      [] (NewerK5Editor& t) {
          auto* panel = t.tuner();
          ASSERT_NE (panel, nullptr);
          EXPECT_EQ (Bytes (panel->tunerData, panel->tunerData + 4), (Bytes { 1, 2, 12, 1 }));
          EXPECT_TRUE (panel->tunerToggle->getToggleState());
          EXPECT_EQ (t.storedBlock (DeviceStateStore::Block::tuner), (Bytes { 1, 2, 12, 1 }));
          EXPECT_EQ (t.amp().tuner[0], 1);

          // The display follows the amp's tuner: the low E string sounds first.
          auto& display = panel->display();
          ASSERT_TRUE (pumpUntil ([&] { return display.hasSignal != 0; }, 5000));
          EXPECT_EQ (display.stringNumber, 6);
      } },

    { "closing the tuner switches the amp's tuner off",
      [] (NewerK5Editor& t) {
          t.connection->amp().withState ([] (sim::AmpState& s) { s.tuner = { 0, 2, 12, 1 }; return 0; });
          t.click (*t.editor->tunerButton);
          ASSERT_NE (t.tuner(), nullptr);
      },
      [] (NewerK5Editor&) {
          return std::vector<Bytes> { Bytes { 0xF0, 0x43, 0x58, 0x70, 0x6F, 0x01, 0, 2, 12, 1, 0, 0, 0, 0, 0xF7 } };
      },
      [] (NewerK5Editor& t) { t.click (*t.editor->tunerButton); },
      [] (NewerK5Editor& t) {
          EXPECT_EQ (t.tuner(), nullptr);
          EXPECT_EQ (t.storedBlock (DeviceStateStore::Block::tuner), (Bytes { 0, 2, 12, 1 }));
          EXPECT_EQ (t.amp().tuner[0], 0);
      } },

    { "scene copy makes the target scene current",
      [] (NewerK5Editor& t) {
          // Channel 4 with scene 2 (preset 10) shown; its parameters go to scene 1 (preset 9).
          t.store->setBlockByte (DeviceStateStore::Block::system, 0x13, 0x7F);
          t.setCurrentPresetNumber (10);
          auto preset = t.store->copyCurrentPreset();
          preset[20] = 0x85; // travels as 0x05
          t.showPreset (preset);
      },
      [] (NewerK5Editor& t) {
          const auto preset = t.store->copyCurrentPreset();
          Bytes data { 9 };
          for (int i = 0; i < 127; ++i)
              data.push_back (sim::sevenBit (preset.bytes[i]));
          return std::vector<Bytes> { withTail ({ 0xF0, 0x43, 0x58, 0x70, 0x0C, 0x01 }, data) };
      },
      [] (NewerK5Editor& t) { KLineEditor::copySceneParaCallback (1, t.editor); },
      [] (NewerK5Editor& t) {
          EXPECT_EQ (t.store->getBlockByte (DeviceStateStore::Block::deviceState, 0), 9);
          EXPECT_TRUE (t.editor->sceneButtons[0]->getToggleState());
          EXPECT_FALSE (t.editor->sceneButtons[1]->getToggleState());
          const auto amp = t.amp();
          EXPECT_EQ (amp.deviceState[0], 9);
          EXPECT_EQ (amp.current[20], 0x05);
          // The stored scene changes only when the user saves it.
          EXPECT_NE (amp.stored[9][20], 0x05);
      } },

    { "a dragged icon sends the new chain order",
      [] (NewerK5Editor& t) {
          auto preset = t.store->copyCurrentPreset();
          std::copy (chainBefore.begin(), chainBefore.end(), preset.bytes + 89);
          t.showPreset (preset);
      },
      [] (NewerK5Editor&) { return std::vector<Bytes> { withTail ({ 0xF0, 0x43, 0x58, 0x70, 0x0D, 0x01 }, chainAfter) }; },
      [] (NewerK5Editor& t) { t.dragIcon (AMP, -400.0f); },
      [] (NewerK5Editor& t) {
          juce::Array<juce::Component*> expected;
          for (size_t i = 1; i < 10; ++i)
              expected.add (t.editor->moduleIcons[chainAfter[i]].get());
          EXPECT_EQ (t.editor->getChainIcons(), expected);
          for (int i = 1; i < expected.size(); ++i)
              EXPECT_LT (expected[i - 1]->getX(), expected[i]->getX()) << i;
          const auto amp = t.amp();
          EXPECT_EQ (Bytes (amp.current.begin() + 89, amp.current.begin() + 100), chainAfter);
      } },

    { "a new Delay type reads its values back",
      [] (NewerK5Editor& t) {
          auto preset = t.store->copyCurrentPreset();
          preset[Delay] = 0x01;
          for (int b = 61; b <= 68; ++b)
              preset[b] = 0x7F; // no parameter holds this: shows whether the amp's values came
          t.showPreset (preset);
          const auto at = t.editor->moduleIcons[Delay]->getBounds().getCentre().toFloat();
          t.editor->mouseDown (t.mouseAt (at, at, t.left()));
          t.editor->mouseUp (t.mouseAt (at, at, t.left()));
          t.connection->amp().withState ([] (sim::AmpState& s) {
              for (int b = 61; b <= 68; ++b)
                  s.current[(size_t) b] = (juce::uint8) (b - 40);
              return 0;
          });
      },
      [] (NewerK5Editor&) {
          // Eight values, from controller-table entries 53 to 60 (the default table: 53 to 60).
          return std::vector<Bytes> { withTail ({ 0xF0, 0x43, 0x58, 0x70, 0x5E, 0x00, 8 }, { 53, 54, 55, 56, 57, 58, 59, 60 }) };
      },
      [] (NewerK5Editor& t) { KLineEditor::effectSelectCallback (2, t.editor); },
      [] (NewerK5Editor& t) {
          const auto amp = t.amp();
          for (int cc = 53; cc <= 60; ++cc)
              EXPECT_EQ (t.store->getCurrentPresetMidiCCValue ((unsigned char) cc), amp.current[(size_t) cc + 8]) << cc;
          int shown = 0;
          for (auto* knob : t.editor->knobList)
              if (knob->isVisible() && juce::isPositiveAndBelow (knob->getComponentID().getIntValue() - 53, 8))
              {
                  const int cc = knob->getComponentID().getIntValue();
                  const auto& range = knob->range;
                  EXPECT_EQ (knob->getValue(), (float) range.getRange().clipValue (amp.current[(size_t) cc + 8])) << cc;
                  ++shown;
              }
          EXPECT_GT (shown, 0);
      } },
};

class NewerK5Requests : public NewerK5Editor, public ::testing::WithParamInterface<NewerK5Case>
{
};

TEST_P (NewerK5Requests, GoOutInTheSecondFramingAndAreAnsweredOnce)
{
    const auto& c = GetParam();
    ASSERT_TRUE (connection->settle());
    c.prepare (*this);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE (connection->settle());
    const auto expected = c.firstFramingRequests (*this);
    connection->amp().clearTraffic();
    const auto before = sentCount();

    c.act (*this);
    // Every request answered (or, the chain order, sent and let go): nothing waits to be resent.
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (connection->link().getNumQueuedMessages(), 0);

    const auto sent = sentSince (before);
    for (const auto& first : expected)
    {
        const auto second = sim::toSecondFraming (first);
        EXPECT_EQ (second.size(), first.size() + 1);
        EXPECT_EQ (std::count (sent.begin(), sent.end(), second), 1) << sim::toHex (second);
        EXPECT_EQ (connection->amp().countReceived ([&] (const Bytes& m) { return m == second; }), 1) << sim::toHex (second);
    }
    for (const auto& m : sent)
        EXPECT_FALSE (m.size() > 2 && m[0] == 0xF0 && m[1] == 0x43) << "a first-framing frame: " << sim::toHex (m);

    pumpMessages (10);
    c.check (*this);
}

INSTANTIATE_TEST_SUITE_P (NewerK5, NewerK5Requests, ::testing::ValuesIn (newerK5Cases));
} // namespace
