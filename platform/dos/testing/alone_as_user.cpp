/*
 * Forks, limits the child, runs the check there and turns its exit status into a ChildEnd.
 */
#include "platform/dos/testing/alone_as_user.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dos::testing {
namespace {

constexpr int kNotHere = 3;

}  // namespace

ChildEnd RunAloneAsUser(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child < 0) {
        return ChildEnd::Failed;
    }
    if (child == 0) {
        const rlimit none{1, 1};
        // The group goes first: once the user id is given up, the process may no longer change its
        // group.
        if ((geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) ||
            setrlimit(RLIMIT_NPROC, &none) != 0) {
            _exit(kNotHere);
        }
        // _exit skips the exit handlers and stream buffers copied from the parent.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return ChildEnd::Failed;
    }
    if (WEXITSTATUS(status) == kNotHere) {
        return ChildEnd::NotHere;
    }
    return WEXITSTATUS(status) == 0 ? ChildEnd::Passed : ChildEnd::Failed;
}

}  // namespace dos::testing
