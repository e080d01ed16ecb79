#include "FloodTestSupport.h"

using namespace dravon;
using namespace dravon::test;

// Each editor under a flood from the amp: first while it only browses (panels, modules, paint),
// then while it edits with a panel open. Afterwards both sides must agree on every value.
namespace
{
class EditorUnderFlood : public FloodFixture, public ::testing::WithParamInterface<sim::ModelCode>
{
};

INSTANTIATE_TEST_SUITE_P (Models, EditorUnderFlood,
                          ::testing::Values (sim::ModelCode::R9, sim::ModelCode::J7, sim::ModelCode::K3, sim::ModelCode::K5),
                          [] (const auto& info) { return std::string (sim::traitsOf (info.param).codeText); });

TEST_P (EditorUnderFlood, EndsShowingWhatTheAmpSentAndLosesNoEdit)
{
    connect (GetParam());
    if (HasFatalFailure())
        return;

    browseUnderFlood (floodMilliseconds (700));
    if (HasFatalFailure())
        return;
    editUnderFlood (floodMilliseconds (700));
    if (HasFatalFailure())
        return;
    expectEditorAndAmpAgree();

    EXPECT_GT (floodMessages, 100);
    EXPECT_GT (savesClicked, 0);
}
} // namespace
