#pragma once
// DOS error codes as the programs report them, derived from errno.

#include <string_view>

namespace dos {

constexpr int kOk = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kInvalidHandle = 6;
constexpr int kNoMoreFiles = 18;
constexpr int kDiskReadError = 100;
constexpr int kDiskWriteError = 101;

// What was being done when errno was set: it decides the code of faults without one of their own.
enum class Operation { Open, Read, Write, Other };

// Maps errno to a DOS code. ENOENT is "file not found"; callers that know the path use
// ErrorForPath to tell a missing folder on the way ("path not found").
int ErrorFromErrno(int error, Operation operation);

// As ErrorFromErrno, but ENOENT becomes kPathNotFound when the folder that should hold `path`
// (a Linux path) does not exist.
int ErrorForPath(int error, Operation operation, std::string_view path);

}  // namespace dos
