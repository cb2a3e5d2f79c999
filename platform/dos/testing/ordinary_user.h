#pragma once
// Part of a test run as an ordinary user, so that file permissions count even when the tests
// run as root, as they do in CI. As root, the object hands `folder` and everything in it to the
// user "nobody" (65534) and takes that user's ids for its lifetime; the saved ids stay root, so
// that root comes back when it goes. For anyone else it does nothing: their own permissions
// count already.
//
//   dos::testing::OrdinaryUser user(folder.path());
//   if (!user.ready()) GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
//   chmod(...);   // permissions now apply as to the owner of the files

#include <sys/types.h>

#include <string>
#include <vector>

namespace dos::testing {

class OrdinaryUser {
  public:
    explicit OrdinaryUser(const std::string& folder);
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // False when root could not become an ordinary user (the ids are not mapped here).
    bool ready() const { return ready_; }
    static constexpr const char* kWhy = "root cannot take an ordinary user's ids here";

  private:
    bool ready_ = true;
    bool switched_ = false;
    std::vector<gid_t> groups_;
};

}  // namespace dos::testing
