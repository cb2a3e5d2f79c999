#pragma once
// The two ways the programs end on a file fault they do not handle themselves: the
// "Runtime error N at LOCATION." line with status N, and a fault message from a fixed set
// with the classic error number of that message as the status.

#include <string>
#include <string_view>

#include "platform/dos/error.h"

namespace dos {

// "Runtime error 101 at WRITE." for RuntimeErrorLine(101, "WRITE"); no line end.
std::string RuntimeErrorLine(int code, std::string_view location);

enum class Fault {
    FileNotFound,
    PathNotFound,
    BadFileName,
    PermissionDenied,
    PathFileAccessError,
    DiskFull,
    DiskNotReady,
    DeviceIoError,
    DiskMediaError,
    InputPastEndOfFile,
};

std::string_view FaultMessage(Fault fault);
int FaultExitStatus(Fault fault);

// The fault that a DOS error code (see error.h) stands for.
Fault FaultFromDosError(int code);

// The fault that errno stands for, told more finely than the DOS code can.
Fault FaultFromErrno(int error, Operation operation);

}  // namespace dos
