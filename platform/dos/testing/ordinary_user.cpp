/*
 * Trades root's ids for those of an ordinary user and takes them back in the destructor. Only the
 * effective and real ids change, and the saved id 0 is the way back.
 */
#include "platform/dos/testing/ordinary_user.h"

#include <grp.h>
#include <unistd.h>

#include <filesystem>

namespace dos::testing {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// lchown changes a link itself, not the file it points to, which may lie outside the folder.
bool HandOver(const std::string& folder) {
    if (lchown(folder.c_str(), kNobody, kNogroup) != 0) {
        return false;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (lchown(entry.path().c_str(), kNobody, kNogroup) != 0) {
            return false;
        }
    }
    return !error;
}

}  // namespace

OrdinaryUser::OrdinaryUser(const std::string& folder) {
    if (geteuid() != 0) {
        return;
    }
    // The first call only asks for the number of groups, the second fills them in.
    groups_.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
    groups_.resize(
        static_cast<std::size_t>(getgroups(static_cast<int>(groups_.size()), groups_.data())));
    // The user id goes last, because the steps before it need root.
    ready_ = HandOver(folder) && setgroups(0, nullptr) == 0 &&
             setresgid(kNogroup, kNogroup, 0) == 0 && setresuid(kNobody, kNobody, 0) == 0;
    // Set even after a failure, so that the destructor undoes steps that did succeed.
    switched_ = true;
}

OrdinaryUser::~OrdinaryUser() {
    if (!switched_) {
        return;
    }
    // Back to root: the effective id first, which the saved id allows, then the rest.
    if (setresuid(0, 0, 0) == 0) {
        setresgid(0, 0, 0);
        setgroups(groups_.size(), groups_.data());
    }
}

}  // namespace dos::testing
