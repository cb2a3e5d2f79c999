#pragma once
// The outside archiver that sets an archive's comment: PKZIP.EXE, looked for in the current
// folder and then on PATH without regard to case; failing that, Info-ZIP's zip on PATH. Both
// take "-z" and the archive's name and read the new comment from their standard input.
//
// The archiver is started directly, never through a shell, so nothing in an archive's name can
// change what runs.

#include <optional>
#include <string>

#include "platform/dos/child.h"
#include "platform/dos/environment.h"
#include "ziptools/comment_input.h"

namespace ziptools {

struct Archiver {
    std::string path;  // a Linux path
    LineEnd lineEnd;   // of the comment it reads
};

// The archiver, or nothing when there is none.
std::optional<Archiver> FindArchiver(const dos::Environment& environment);

struct ArchiverRun {
    int dosError = 0;  // the DOS error of the start; 0 when it started
    int exitCode = 0;  // the archiver's exit code
    bool Failed() const { return dosError != 0 || exitCode != 0; }
};

// The DOS error code that a start failure stands for.
int DosErrorOf(dos::StartFailure failure);

// Runs `archiver -z ARCHIVE` with its standard input from `comment` and its standard output
// discarded, and waits for it. `archivePath` is a Linux path.
ArchiverRun RunArchiver(const Archiver& archiver, const std::string& archivePath,
                        const CommentInput& comment, const dos::Environment& environment);

// "DosError = 2EXEC exit code = 0" for a run that could not start.
std::string DosErrorLine(const ArchiverRun& run);

}  // namespace ziptools
