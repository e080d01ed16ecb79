/*
 * Checks that the first GetInstancePtr creates one instance, later calls return the same pointer,
 * and DeleteInstance destroys it and clears HasInstance.
 */
#include <gtest/gtest.h>
#include <zav_link/zav_link.h>

namespace
{
struct Counted : Singleton<Counted>
{
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    static inline int alive = 0;
};
} // namespace

TEST (Singleton, CreatesOnceAndDeletesThroughTheOwner)
{
    EXPECT_FALSE (Counted::HasInstance());
    auto* first = Counted::GetInstancePtr();
    EXPECT_EQ (first, Counted::GetInstancePtr());
    EXPECT_EQ (Counted::alive, 1);
    Counted::DeleteInstance();
    EXPECT_EQ (Counted::alive, 0);
    EXPECT_FALSE (Counted::HasInstance());
}
