// The amp's notices of changed blocks are known by their length and the two bytes 7E 02 at the
// framing's command position alone: whatever bytes come before them, every line acts on them.
#include "tests/protocol/KTestModels.h"
#include "tests/protocol/ProtocolTestModels.h"

using namespace dravon;
using namespace dravon::test;
using Block = DeviceStateStore::Block;

namespace notice_header_test
{
struct HeaderCase
{
    const char* name;
    Bytes first;    // bytes 0 to 3 of a 15-byte notice
    Bytes second;   // bytes 0 to 4 of a 16-byte notice
};

const HeaderCase headerCases[] {
    { "own header", { 0xF0, 0x43, 0x58, 0x70 }, { 0xF0, 0x00, 0x21, 0x7A, 0x70 } },
    { "foreign id", { 0xF0, 0x11, 0x22, 0x33 }, { 0xF0, 0x11, 0x22, 0x33, 0x44 } },
    { "own id, another byte before the command", { 0xF0, 0x43, 0x58, 0x00 }, { 0xF0, 0x00, 0x21, 0x7A, 0x00 } },
};

class NoticeUnderAnyHeader : public ::testing::TestWithParam<sim::ModelCode>
{
protected:
    void SetUp() override
    {
        deleteProtocolSingletons();
        second = speaksSecondFraming (GetParam());
        editor = std::make_unique<ConnectedEditor> (GetParam());
        ASSERT_TRUE (editor->waitForConnection());
        store = isKLine() ? static_cast<DeviceStateStore*> (kStoreFor (GetParam()))
                          : static_cast<DeviceStateStore*> (storeFor (GetParam()));
        ASSERT_NE (store, nullptr);
    }

    void TearDown() override { editor.reset(); }

    bool isKLine() const
    {
        const auto m = GetParam();
        return m == sim::ModelCode::K1 || m == sim::ModelCode::K3 || m == sim::ModelCode::K5 || m == sim::ModelCode::K5_V1;
    }

    // The notice: the header, 7E 02, the command, the sub-code and six data bytes, F7.
    Bytes notice (const HeaderCase& header, juce::uint8 command, juce::uint8 subCode, Bytes data = {}) const
    {
        Bytes m = second ? header.second : header.first;
        data.resize (6, 0);
        m.insert (m.end(), { 0x7E, 0x02, command, subCode });
        m.insert (m.end(), data.begin(), data.end());
        m.push_back (0xF7);
        return m;
    }

    // The drum read in the model's framing.
    Bytes drumRead() const
    {
        return second ? Bytes { 0xF0, 0x00, 0x21, 0x7A, 0x70, 0x19, 0x00, 0xF7 }
                      : Bytes { 0xF0, 0x43, 0x58, 0x70, 0x19, 0x00, 0xF7 };
    }

    void fromAmp (const Bytes& message)
    {
        editor->amp().injectRaw (message);
        editor->settle();
    }

    Bytes drumBytes3To7() const
    {
        const auto drum = store->copyBlock (Block::drum);
        const auto* d = static_cast<const juce::uint8*> (drum.getData());
        return Bytes (d + 3, d + 8);
    }

    bool second = false;
    std::unique_ptr<ConnectedEditor> editor;
    DeviceStateStore* store = nullptr;
};

TEST_P (NoticeUnderAnyHeader, DrumNoticesAreTakenWhateverPrecedesTheirCommandBytes)
{
    juce::uint8 value = 1;
    for (const auto& header : headerCases)
    {
        SCOPED_TRACE (header.name);

        // 19 02: the drum block changed, read it.
        editor->amp().clearTraffic();
        fromAmp (notice (header, 0x19, 0x02));
        EXPECT_EQ (editor->sentByEditor(), (std::vector<Bytes> { drumRead() }));

        // 19 03: the notice carries drum bytes 3 to 7 itself.
        NotificationRecorder notes;
        const Bytes data { value, (juce::uint8) (value + 1), (juce::uint8) (value + 2), (juce::uint8) (value + 3), (juce::uint8) (value + 4) };
        value = (juce::uint8) (value + 10);
        fromAmp (notice (header, 0x19, 0x03, data));
        EXPECT_EQ (drumBytes3To7(), data);
        EXPECT_EQ (notes.count (NotifyDrumLoopChanged), 1);
    }
}

INSTANTIATE_TEST_SUITE_P (EveryLine, NoticeUnderAnyHeader,
                          ::testing::Values (sim::ModelCode::R6, sim::ModelCode::R9, sim::ModelCode::J4, sim::ModelCode::J7,
                                             sim::ModelCode::K1, sim::ModelCode::K3, sim::ModelCode::K5, sim::ModelCode::K5_V1),
                          kNameOf);
} // namespace notice_header_test
