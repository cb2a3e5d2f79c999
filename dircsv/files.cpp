/*
 * Reads and writes whole files under DOS names and turns failures into a message that starts with
 * the name the caller gave. Names are resolved to a path first, either as an existing file or as
 * one to be created, and an error there ends the work before any bytes move. An import calls
 * OpenTarget before SaveDirectory: the first settles the path that the second writes to, and hands
 * over the dialing codes to keep.
 */
#include "dircsv/files.h"

#include <cerrno>

#include "dirfile/convert_entry.h"
#include "dirfile/directory_file.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/names.h"
#include "platform/dos/resolve.h"
#include "platform/dos/runtime_error.h"
#include "platform/dos/safe_save.h"

namespace dircsv {
namespace {

// The result is false in every case, so that callers can write `ok || Fail(...)` and have
// `problem` filled in on the failing side only.
bool Fail(const std::string& name, std::string_view message, std::string& problem) {
    problem = name + ": " + std::string(message);
    return false;
}

bool FailWith(const std::string& name, int error, std::string& problem) {
    return Fail(name, dos::FaultMessage(dos::FaultFromDosError(error)), problem);
}

bool ReadStream(std::FILE* in, std::string& bytes) {
    char buffer[65536];
    std::size_t got = 0;
    // fread gives 0 at the end of the stream and on an error alike; ferror tells the two apart
    // after the loop.
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        bytes.append(buffer, got);
    }
    return !std::ferror(in);
}

bool ReadFile(const std::string& name, std::string& path, std::string& bytes,
              std::string& problem) {
    const dos::Resolved found = dos::ResolvePath(name, dos::Lookup::Existing);
    path = found.path;
    const int error = found.error != dos::kOk ? found.error : dos::ReadWholeFile(path, bytes);
    return error == dos::kOk || FailWith(name, error, problem);
}

constexpr std::string_view kNotADirectory =
    "not a dialing directory (a .DIR file of 23050 or 15050 bytes)";

}  // namespace

// A dot in a folder's name does not count, as the search starts behind the last separator or
// colon. "C:BOOK" becomes "C:BOOK.DIR"; "BOOK.TXT" and "BOOK." stay as they are.
std::string WithDirExtension(const std::string& name) {
    std::size_t last = 0;  // where the last component starts
    for (std::size_t n = 0; n < name.size(); ++n) {
        if (dos::IsSeparator(name[n]) || name[n] == ':') {
            last = n + 1;
        }
    }
    return name.find('.', last) == std::string::npos ? name + ".DIR" : name;
}

bool ReadInput(const std::string& name, std::FILE* in, std::string& bytes, std::string& problem) {
    if (name == kStandardInput) {
        return ReadStream(in, bytes) ||
               Fail("standard input",
                    dos::FaultMessage(dos::FaultFromErrno(errno, dos::Operation::Read)), problem);
    }
    std::string path;
    return ReadFile(name, path, bytes, problem);
}

bool WriteOutput(const std::string& name, std::string_view bytes, std::string& problem) {
    const dos::Resolved found = dos::ResolvePath(name, dos::Lookup::ForCreate);
    const int error =
        found.error != dos::kOk ? found.error : dos::SaveFileSafely(found.path, bytes);
    return error == dos::kOk || FailWith(name, error, problem);
}

bool LoadAnyDirectory(const std::string& name, dirfile::DialingDirectory& directory,
                      std::string& problem) {
    std::string path;
    std::string bytes;
    if (!ReadFile(name, path, bytes, problem)) {
        return false;
    }
    // The extension is that of the resolved path, not of the name as typed. After it, the size
    // alone tells the two versions apart.
    if (!dos::HasExtension(path, "DIR")) {
        return Fail(name, kNotADirectory, problem);
    }
    if (bytes.size() == dirfile::kDirectorySize) {
        directory = dirfile::DecodeDirectory(bytes);
    } else if (bytes.size() == dirfile::kDirectoryV1Size) {
        directory = dirfile::ConvertDirectoryV1(bytes);
    } else {
        return Fail(name, kNotADirectory, problem);
    }
    return true;
}

bool OpenTarget(const std::string& name, std::string& path, dirfile::DialingCodes& codes,
                std::string& problem) {
    dos::Resolved found = dos::ResolvePath(name, dos::Lookup::Existing);
    // Only a missing file leads to creating one. Any other error falls through to the check below
    // and fails.
    if (found.error == dos::kFileNotFound) {
        found = dos::ResolvePath(name, dos::Lookup::ForCreate);
        path = found.path;
        if (found.error != dos::kOk) {
            return FailWith(name, found.error, problem);
        }
        codes = dirfile::DialingCodes{};
        return dos::HasExtension(path, "DIR") ||
               Fail(name, "a dialing directory's name ends in .DIR; nothing written", problem);
    }
    path = found.path;
    if (found.error != dos::kOk) {
        return FailWith(name, found.error, problem);
    }
    dirfile::DialingDirectory existing;
    // Asked before loading, so that a version-1 directory or some other file is refused and not
    // written over.
    if (dirfile::RecognizeFile(path) != dirfile::FileKind::Version2) {
        return Fail(name, "not a version-2 dialing directory (23050 bytes); nothing written",
                    problem);
    }
    if (const int error = dirfile::LoadWhole(path, existing)) {
        return FailWith(name, error, problem);
    }
    // The old entries are dropped here; an import replaces them all.
    codes = existing.codes;
    return true;
}

// `name` serves the message only; the bytes go to `path`.
bool SaveDirectory(const std::string& name, const std::string& path,
                   const dirfile::DialingDirectory& directory, std::string& problem) {
    const int error = dirfile::SaveWhole(path, directory);
    return error == dos::kOk || FailWith(name, error, problem);
}

}  // namespace dircsv
