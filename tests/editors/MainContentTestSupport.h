#pragma once

#include "editors/r/MainContentComponent.h"
#include "model/store/UserData.h"
#include "tests/editors/ConnectedEditorFixture.h"

namespace dravon::test
{
// A signal-chain editor (R6, R9, J7, J4) as the main window built it.
template <typename Editor, typename Store, typename Base = ::testing::Test>
class SignalChainEditorFixture : public ConnectedEditorFixture<Editor, Store, Base>
{
protected:
    Store* storeOf (Editor& shown) const override { return dynamic_cast<Store*> (shown.getAccess().store()); }
};

// The R6/R9 editor (an R9 unless a test says otherwise).
class MainContentFixture : public SignalChainEditorFixture<MainContentComponent, UserData>
{
protected:
    sim::ModelCode model() const override { return sim::ModelCode::R9; }
};

inline bool isControlChange (const Bytes& m, int controller, int value)
{
    return m.size() == 3 && m[0] == 0xB0 && m[1] == controller && m[2] == value;
}

inline bool isChannelMessage (const Bytes& m)
{
    return ! m.empty() && (m[0] & 0xF0) >= 0x80 && (m[0] & 0xF0) <= 0xE0;
}
} // namespace dravon::test
