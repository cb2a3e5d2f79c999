/*
 * Finds the archiver, then the log, and treats the log line by line, from TreatLog through
 * TreatLine to TreatEntry. A line that does not parse, or whose archive is not found, is passed
 * over without a message. An IoFault goes back up through the same calls and ends the run, so
 * later lines stay untreated. A failed archiver run is only reported.
 */
#include "ziptools/zipnote.h"

#include <algorithm>
#include <optional>

#include "ziptools/archiver.h"
#include "ziptools/comment_input.h"
#include "ziptools/io_fault.h"
#include "ziptools/log_line.h"
#include "ziptools/log_reader.h"
#include "ziptools/newest_key.h"
#include "ziptools/normal_file.h"
#include "ziptools/stamp.h"

namespace ziptools {
namespace {

constexpr std::string_view kNoArchiverMessage = "Cannot find PKZIP.EXE!!! <program abort>";
constexpr std::string_view kPrompt = "Enter Input Logfile Name: ";
constexpr std::string_view kEndOfInputMessage = "No input logfile name given: end of input.";
constexpr std::size_t kNameWidth = 14;

// Holds references to the output stream and the environment, so both must outlive it.
struct Session {
    Archiver archiver;
    std::ostream& out;
    const dos::Environment& environment;
};

// One answer to the prompt; false at the end of the input.
bool AskLogName(std::istream& in, std::ostream& out, std::string& name) {
    out << '\n' << kPrompt << std::flush;
    if (!std::getline(in, name)) {
        return false;
    }
    // getline drops only the line feed, so input with CR LF line ends leaves a carriage return on
    // the name.
    if (!name.empty() && name.back() == '\r') {
        name.pop_back();
    }
    // The min makes this resize only ever cut a name, never lengthen it.
    name.resize(std::min(name.size(), kLogLineLimit));
    return true;
}

// The log named by the first argument, or asked for until an existing file is named.
std::optional<std::string> FindLog(const std::vector<std::string>& arguments, std::istream& in,
                                   const Session& session) {
    std::string name = arguments.empty() ? std::string() : arguments.front();
    // A first argument that names no existing file leads to the prompt, not to an error; only the
    // end of the input gives nullopt.
    while (true) {
        if (auto path = FindNormalFile(name, session.environment)) {
            return path;
        }
        if (!AskLogName(in, session.out, name)) {
            return std::nullopt;
        }
    }
}

IoFault TreatEntry(const LogEntry& entry, const std::string& archivePath, const Session& session) {
    CommentInput comment;
    if (const IoFault fault =
            comment.Open(CommentLine(entry.description, session.archiver.lineEnd))) {
        return fault;
    }
    // Text still buffered here would otherwise appear after whatever the archiver prints.
    session.out.flush();
    const ArchiverRun run =
        RunArchiver(session.archiver, archivePath, comment, session.environment);
    if (run.Failed()) {
        session.out << DosErrorLine(run) << '\n';
    }
    // The stamp comes after the archiver, which rewrites the archive, and is tried even when that
    // run failed.
    const StampResult stamp = StampNewest(entry.name, session.environment);
    if (stamp.fault) {
        return stamp.fault;
    }
    session.out << '\n' << ResultLine(entry.name, KeyDate(stamp.key), entry.description) << '\n';
    return {};
}

IoFault TreatLine(std::string_view line, const Session& session) {
    const std::optional<LogEntry> entry = ParseLogLine(line);
    if (!entry) {
        return {};
    }
    const auto archivePath = FindRegularFile(entry->name, session.environment);
    if (!archivePath) {
        return {};
    }
    return TreatEntry(*entry, *archivePath, session);
}

IoFault TreatLog(const std::string& path, const Session& session) {
    LogReader log;
    if (const int error = log.Open(path)) {
        return {error, "OpenLog"};
    }
    std::string line;
    bool got = false;
    while (true) {
        // The error is tested before `got`, so a failed read is not taken for the end of the log.
        if (const int error = log.ReadLine(line, got)) {
            return {error, "ReadLog"};
        }
        if (!got) {
            break;
        }
        if (const IoFault fault = TreatLine(line, session)) {
            return fault;
        }
    }
    if (const int error = log.Close()) {
        return {error, "CloseLog"};
    }
    return {};
}

}  // namespace

std::string ResultLine(std::string_view name, std::string_view date, std::string_view description) {
    std::string line(name);
    // "ABC.ZIP" has 7 characters and gets 7 blanks, so the date starts after 16. A longer name is
    // kept whole and moves the date to the right.
    if (line.size() < kNameWidth) {
        line.append(kNameWidth - line.size(), ' ');
    }
    line.append("  ").append(date).append("  ").append(description);
    return line;
}

int RunZipnote(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
               std::ostream& err, const dos::Environment& environment) {
    const std::optional<Archiver> archiver = FindArchiver(environment);
    if (!archiver) {
        out << '\n' << kNoArchiverMessage << '\n';
        return kNoArchiverStatus;
    }
    const Session session{*archiver, out, environment};
    const std::optional<std::string> log = FindLog(arguments, in, session);
    if (!log) {
        // Ends the line on which the prompt is still waiting before the message goes to `err`.
        out << '\n' << std::flush;
        err << kEndOfInputMessage << '\n';
        return kEndOfInputStatus;
    }
    if (const IoFault fault = TreatLog(*log, session)) {
        // Puts out the result lines already written before the fault is reported on the other
        // stream.
        out.flush();
        return ReportFault(fault, err);
    }
    return 0;
}

}  // namespace ziptools
