#pragma once

#include "tests/support/ProtocolHarness.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"
#include "protocol/ZavK5Router.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"
#include "protocol/ZavMidiTransmissionK5.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"
#include "tools/devicesim/SimModel.h"

// The K-line objects of the protocol tests, chosen by the simulated model.
namespace dravon::test
{
inline KLineStore* kStoreFor (sim::ModelCode code)
{
    switch (code)
    {
        case sim::ModelCode::K1: return UserDataK1::HasInstance() ? UserDataK1::GetInstancePtr() : nullptr;
        case sim::ModelCode::K3: return UserDataK3::HasInstance() ? UserDataK3::GetInstancePtr() : nullptr;
        default:                 return UserDataK5::HasInstance() ? UserDataK5::GetInstancePtr() : nullptr;
    }
}

// The object that serves the model once connected (K5: by the framing the amp speaks).
inline ZavKProtocolEngine* kProtocolFor (sim::ModelCode code)
{
    switch (code)
    {
        case sim::ModelCode::K1: return ZavMidiTransmissionK1::GetInstancePtr();
        case sim::ModelCode::K3: return ZavMidiTransmissionK3::GetInstancePtr();
        case sim::ModelCode::K5: return ZavMidiTransmissionK5_V2::GetInstancePtr();
        default:                 return ZavMidiTransmissionK5::GetInstancePtr();
    }
}

inline bool speaksSecondFraming (sim::ModelCode code) { return code == sim::ModelCode::K5; }

// Builds frames in the framing of a model: F0 43 58 70 ... or F0 00 21 7A 70 ...
struct KFrames
{
    bool second = false;

    Bytes frame (juce::uint8 command, juce::uint8 direction, const Bytes& data = {}) const
    {
        Bytes m = second ? Bytes { 0xF0, 0x00, 0x21, 0x7A, 0x70 } : Bytes { 0xF0, 0x43, 0x58, 0x70 };
        m.push_back (command);
        m.push_back (direction);
        m.insert (m.end(), data.begin(), data.end());
        m.push_back (0xF7);
        return m;
    }

    // The short request / notice: eight data bytes, the given ones first.
    Bytes shortFrame (juce::uint8 command, juce::uint8 direction, Bytes data = {}) const
    {
        data.resize (8, 0);
        return frame (command, direction, data);
    }

    Bytes inquiry() const { return second ? Bytes { 0xF0, 0x00, 0x21, 0x7A, 0x00, 0xF7 } : Bytes { 0xF0, 0x43, 0x58, 0x00, 0xF7 }; }

    int commandAt() const { return second ? 5 : 4; }

    bool is (const Bytes& m, juce::uint8 command, juce::uint8 direction) const
    {
        const auto head = frame (command, direction);
        return m.size() >= head.size() && std::equal (head.begin(), head.end() - 1, m.begin());
    }
};

// An editor connected to a simulated K amp, with its store, protocol object and framing.
template <typename TestBase = ::testing::Test>
class ConnectedKModelTest : public TestBase
{
protected:
    void connectTo (sim::ModelCode model)
    {
        deleteProtocolSingletons();
        code = model;
        frames.second = speaksSecondFraming (model);
        editor = std::make_unique<ConnectedEditor> (model);
        ASSERT_TRUE (editor->waitForConnection());
        store = kStoreFor (model);
        protocol = kProtocolFor (model);
        ASSERT_NE (store, nullptr);
    }

    void TearDown() override
    {
        editor.reset();
    }

    // Sends bytes as they are from the amp and lets the editor handle them.
    void fromAmp (const Bytes& message)
    {
        editor->amp().injectRaw (message);
        editor->settle();
    }

    std::vector<Bytes> sentMatching (juce::uint8 command, juce::uint8 direction) const
    {
        std::vector<Bytes> result;
        for (auto& m : editor->sentByEditor())
            if (frames.is (m, command, direction))
                result.push_back (m);
        return result;
    }

    sim::ModelCode code = sim::ModelCode::K1;
    KFrames frames;
    std::unique_ptr<ConnectedEditor> editor;
    KLineStore* store = nullptr;
    ZavKProtocolEngine* protocol = nullptr;
};

inline const char* kNameOf (const ::testing::TestParamInfo<sim::ModelCode>& info)
{
    return sim::traitsOf (info.param).codeText;
}
} // namespace dravon::test
