#pragma once
// How far a step of a run got: done, or the file fault that ends the run.

#include <optional>

#include "platform/dos/runtime_error.h"

namespace logtot {

struct Status {
    std::optional<dos::Fault> fault;
    bool ok() const { return !fault.has_value(); }
};

inline Status Done() {
    return {};
}
inline Status Failed(dos::Fault fault) {
    return {fault};
}
// The fault that a DOS error code stands for.
inline Status FailedWith(int dosError) {
    return {dos::FaultFromDosError(dosError)};
}

}  // namespace logtot
