#pragma once
// The signal set-up that every program makes first thing in main.
//
// SIGXFSZ is ignored, so that a write past the file-size limit (`ulimit -f`) fails with its
// error (EFBIG, reported like a full disk) instead of ending the program in the middle of a
// save. An ignored signal stays ignored across exec, so every child gets it back at its default.

#include <csignal>

namespace dos {

void SetUpSignals();

// Adds to `defaults` the signals that SetUpSignals changed, for a child to start with them at
// their defaults (posix_spawnattr_setsigdefault; after fork, see ResetSignalsInChild).
void AddChildDefaults(sigset_t& defaults);

// For a child started by fork: puts the signals SetUpSignals changed back to their defaults.
void ResetSignalsInChild();

}  // namespace dos
