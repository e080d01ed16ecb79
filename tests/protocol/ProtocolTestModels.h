#pragma once

#include "tests/support/ProtocolHarness.h"

#include <gtest/gtest.h>

#include "model/store/UserData.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "tools/devicesim/SimModel.h"

// The model-specific objects of the protocol tests, chosen by the simulated model.
namespace dravon::test
{
inline LocalCacheStore* storeFor (sim::ModelCode code)
{
    switch (code)
    {
        case sim::ModelCode::J7: return UserDataJ7::HasInstance() ? UserDataJ7::GetInstancePtr() : nullptr;
        case sim::ModelCode::J4: return UserDataJ4::HasInstance() ? UserDataJ4::GetInstancePtr() : nullptr;
        default:                 return UserData::HasInstance() ? UserData::GetInstancePtr() : nullptr;
    }
}

inline ZavProtocolEngine* protocolFor (sim::ModelCode code)
{
    switch (code)
    {
        case sim::ModelCode::J7: return ZavMidiTransmissionJ7::GetInstancePtr();
        case sim::ModelCode::J4: return ZavMidiTransmissionJ4::GetInstancePtr();
        default:                 return ZavMidiTransmission::GetInstancePtr();
    }
}

inline const char* nameOf (sim::ModelCode code) { return sim::traitsOf (code).codeText; }

// Where every end-to-end protocol test starts: the editor connected to a simulated amp of one
// model, with that model's store and protocol object at hand.
template <typename TestBase = ::testing::Test>
class ConnectedModelTest : public TestBase
{
protected:
    void connectTo (sim::ModelCode model)
    {
        editor = std::make_unique<ConnectedEditor> (model);
        ASSERT_TRUE (editor->waitForConnection());
        store = storeFor (model);
        protocol = protocolFor (model);
    }

    void TearDown() override { editor.reset(); }

    std::unique_ptr<ConnectedEditor> editor;
    LocalCacheStore* store = nullptr;
    ZavProtocolEngine* protocol = nullptr;
};
} // namespace dravon::test
