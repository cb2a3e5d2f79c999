#pragma once
// Part of a test run where no thread may start: in a child process held to one process of an
// ordinary user. Root is not held to the limit, so a child run by root takes the ids of the user
// "nobody" (65534) first. Files opened before stay usable in the child.
//
//   const dos::testing::ChildEnd end = dos::testing::RunAloneAsUser([&] { return ...; });
//   if (end == dos::testing::ChildEnd::NotHere) GTEST_SKIP() << dos::testing::kAloneWhy;
//   EXPECT_EQ(end, dos::testing::ChildEnd::Passed);

#include <functional>

namespace dos::testing {

enum class ChildEnd {
    Passed,   // `check` returned true
    Failed,   // it returned false, or the child could not start or ended otherwise
    NotHere,  // an ordinary user's ids or the process limit cannot be had here
};

inline constexpr const char* kAloneWhy =
    "an ordinary user's ids or the process limit cannot be had here";

ChildEnd RunAloneAsUser(const std::function<bool()>& check);

}  // namespace dos::testing
