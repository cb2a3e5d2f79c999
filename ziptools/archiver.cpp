/*
 * Finds an archiver and runs it to set an archive's comment. FindArchiver pairs the program with
 * the line end it expects, so the caller can build the comment text before RunArchiver hands its
 * pipe over as standard input. A failed start and a failing exit code are kept apart in the
 * result.
 */
#include "ziptools/archiver.h"

namespace ziptools {
namespace {

// A name that begins with "-" would be taken as an option.
std::string AsOperand(const std::string& path) {
    return !path.empty() && path.front() == '-' ? "./" + path : path;
}

}  // namespace

std::optional<Archiver> FindArchiver(const dos::Environment& environment) {
    // PKZIP.EXE is tried first, so it is chosen even when zip is installed too.
    if (auto pkzip = dos::FindProgram("PKZIP.EXE", environment, ".")) {
        return Archiver{*pkzip, LineEnd::CrLf};
    }
    if (auto zip = dos::FindProgram("zip", environment)) {
        return Archiver{*zip, LineEnd::Lf};
    }
    return std::nullopt;
}

// Start failures without a code of their own give 1, so that no failure is taken for the 0 of
// success.
int DosErrorOf(dos::StartFailure failure) {
    switch (failure) {
        case dos::StartFailure::None:
            return 0;
        case dos::StartFailure::NotFound:
            return 2;
        case dos::StartFailure::NotExecutable:
            return 5;
        case dos::StartFailure::NoMemory:
            return 8;
        case dos::StartFailure::EnvironmentTooLarge:
            return 10;
        case dos::StartFailure::Other:
            break;
    }
    return 1;
}

ArchiverRun RunArchiver(const Archiver& archiver, const std::string& archivePath,
                        const CommentInput& comment, const dos::Environment& environment) {
    dos::ChildSpec spec;
    spec.program = archiver.path;
    // An archive named "-k.zip" is passed as "./-k.zip", which names the same file.
    spec.arguments = {"-z", AsOperand(archivePath)};
    spec.standardInputHandle = comment.handle();
    spec.standardOutput = "/dev/null";
    spec.environment = &environment;
    const dos::ChildResult result = dos::RunChild(spec);
    return {DosErrorOf(result.failure), result.exitCode};
}

std::string DosErrorLine(const ArchiverRun& run) {
    return "DosError = " + std::to_string(run.dosError) +
           "EXEC exit code = " + std::to_string(run.exitCode);
}

}  // namespace ziptools
