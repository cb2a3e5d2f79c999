/*
 * Maps error codes to a small set of faults, and each fault to its message and exit status. An
 * errno goes first through the cases that have a closer fault of their own; the rest become a DOS
 * code, and that code picks the fault. Neither mapping yields DiskMediaError or
 * InputPastEndOfFile, so a caller must choose those itself.
 */
#include "platform/dos/runtime_error.h"

#include <cerrno>

namespace dos {

std::string RuntimeErrorLine(int code, std::string_view location) {
    return "Runtime error " + std::to_string(code) + " at " + std::string(location) + ".";
}

namespace {

// Message and status sit together so that one table serves both lookups. The views point at string
// literals, which last as long as the program.
struct FaultText {
    std::string_view message;
    int status;
};

FaultText TextOf(Fault fault) {
    switch (fault) {
        case Fault::FileNotFound:
            return {"File not found", 53};
        case Fault::PathNotFound:
            return {"Path not found", 76};
        case Fault::BadFileName:
            return {"Bad file name", 64};
        case Fault::PermissionDenied:
            return {"Permission denied", 70};
        case Fault::PathFileAccessError:
            return {"Path/File access error", 75};
        case Fault::DiskFull:
            return {"Disk full", 61};
        case Fault::DiskNotReady:
            return {"Disk not ready", 71};
        case Fault::DeviceIoError:
            return {"Device I/O error", 57};
        case Fault::DiskMediaError:
            return {"Disk-media error", 72};
        case Fault::InputPastEndOfFile:
            return {"Input past end of file", 62};
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new fault is not handled.
    return {"Device I/O error", 57};
}

}  // namespace

std::string_view FaultMessage(Fault fault) {
    return TextOf(fault).message;
}

int FaultExitStatus(Fault fault) {
    return TextOf(fault).status;
}

Fault FaultFromDosError(int code) {
    switch (code) {
        case kFileNotFound:
            return Fault::FileNotFound;
        case kPathNotFound:
            return Fault::PathNotFound;
        case kAccessDenied:
            return Fault::PermissionDenied;
        case kTooManyOpenFiles:
        case kInvalidHandle:
            return Fault::PathFileAccessError;
        case kDiskWriteError:
            return Fault::DiskFull;
        // Any other code, 0 included, ends here, so call this only once an error is known.
        default:
            return Fault::DeviceIoError;
    }
}

Fault FaultFromErrno(int error, Operation operation) {
    switch (error) {
        // A full disk, a used-up quota and a file over the size limit all mean that the data does
        // not fit.
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return Fault::DiskFull;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return Fault::BadFileName;
        case EIO:
            return Fault::DeviceIoError;
        case ENXIO:
        case ENODEV:
            return Fault::DiskNotReady;
        default:
            // The operation matters only here, where the DOS code is worked out.
            return FaultFromDosError(ErrorFromErrno(error, operation));
    }
}

}  // namespace dos
