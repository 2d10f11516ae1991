/*
 * Checks that callbacks and list items can be added or removed in the middle of a walk, including
 * by the callback that is running.
 */
#include "core/lists/CallbackList.h"

#include <gtest/gtest.h>

namespace peldram {
namespace {

TEST(CallbackList, CallbacksMayChangeTheListWhileItIsWalked) {
    CallbackList<> list;
    std::string calls;
    Subscription a, b, c, d;
    // The 40 characters do not fit inside a string object, so the closure owns heap memory that it
    // still reads after ending its own subscription.
    a = list.Subscribe([&, name = std::string(40, 'a')] {
        a.reset();
        b.reset();
        d = list.Subscribe([&] { calls += 'd'; });
        calls += name[0];
    });
    b = list.Subscribe([&] { calls += 'b'; });
    c = list.Subscribe([&] { calls += 'c'; });

    list.Invoke();
    // `b` was dropped before its turn, and `d` waits for the next walk, which adds "cd".
    EXPECT_EQ(calls, "ac");
    list.Invoke();
    EXPECT_EQ(calls, "accd");
}

TEST(CallbackList, EndingASubscriptionReleasesWhatItsCallbackHolds) {
    CallbackList<> list;
    const auto held = std::make_shared<int>();
    list.Subscribe([held] {}).reset();
    EXPECT_EQ(held.use_count(), 1);
}

TEST(SafeList, ANestedWalkDoesNotDisturbTheOuterOne) {
    SafeList<int> list;
    for (int i : {1, 2, 3, 4})
        list.Add(i);
    std::vector<int> seen;
    list.ForEach([&](int i) {
        seen.push_back(i);
        list.Filter([](int other) { return other % 2 == 0; });
    });
    // The nested filter drops 1 and 3 during the first step; 3 is then skipped.
    EXPECT_EQ(seen, (std::vector{1, 2, 4}));
    EXPECT_EQ(list.Count(), 2u);
}

} // namespace
} // namespace peldram
