/*
 * Switches SIGXFSZ between ignored and default; the functions must name the same signals, or a
 * child would inherit one that is still ignored.
 */
#include "platform/dos/signals.h"

namespace dos {

void SetUpSignals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

void AddChildDefaults(sigset_t& defaults) {
    sigaddset(&defaults, SIGXFSZ);
}

void ResetSignalsInChild() {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGXFSZ, &standard, nullptr);
}

}  // namespace dos
