/*
 * Runs one export or import from the parsed command line to the exit code. The steps return false
 * and fill in a problem, which Failed prints and turns into an exit code. Export compares the file
 * names, loads the directory and writes the codes and then the entries. Import reads its inputs
 * and opens the target, converts everything in memory, and goes on to SaveDirectory only when no
 * cell error was reported.
 */
#include "dircsv/dircsv.h"

#include <algorithm>
#include <cerrno>

#include "dircsv/codes_csv.h"
#include "dircsv/command_line.h"
#include "dircsv/entries_csv.h"
#include "dircsv/files.h"
#include "platform/dos/file_identity.h"
#include "platform/dos/runtime_error.h"

namespace dircsv {
namespace {

int Failed(const Streams& streams, const std::string& problem) {
    std::fprintf(streams.err, "dircsv: %s\n", problem.c_str());
    return kExitFailed;
}

bool WriteStream(std::FILE* out, const std::string& bytes) {
    // fwrite may merely fill the buffer, so a write error can first show up in the flush.
    return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
}

// An output that is one of the run's other files would lose that file.
bool Distinct(const std::vector<std::string>& names, std::string& problem) {
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            if (dos::SameExistingFile(names[a], names[b])) {
                problem = names[b] + ": the same file as " + names[a] + "; nothing written";
                return false;
            }
        }
    }
    return true;
}

int Export(const CommandLine& line, const Streams& streams) {
    const std::string directoryName = WithDirExtension(line.names[0]);
    // The comparison must see the name that is really opened, so the completed directory name
    // takes the place of names[0].
    std::vector<std::string> files = {directoryName};
    files.insert(files.end(), line.names.begin() + 1, line.names.end());
    if (line.codes) {
        files.push_back(*line.codes);
    }
    std::string problem;
    dirfile::DialingDirectory directory;
    // The names are compared before anything is loaded or written, and a clash ends the run here.
    if (!Distinct(files, problem) || !LoadAnyDirectory(directoryName, directory, problem)) {
        return Failed(streams, problem);
    }
    // A failure with the codes file ends the run before any entry is written.
    if (line.codes && !WriteOutput(*line.codes, ExportCodes(directory.codes), problem)) {
        return Failed(streams, problem);
    }
    const std::string csv = ExportEntries(directory.entries, line.all);
    if (line.names.size() == 2) {
        return WriteOutput(line.names[1], csv, problem) ? kExitDone : Failed(streams, problem);
    }
    if (!WriteStream(streams.out, csv)) {
        // errno has to be read straight after the failed write, before another call can change it.
        const dos::Fault fault = dos::FaultFromErrno(errno, dos::Operation::Write);
        return Failed(streams, "standard output: " + std::string(dos::FaultMessage(fault)));
    }
    return kExitDone;
}

// The file's errors, each on its own line, by line; true when there were none.
bool Report(const Streams& streams, const std::string& name, std::vector<CellError> errors) {
    // Errors arrive grouped by the step that found them, not by line. The stable sort keeps that
    // order among errors of the same line.
    std::stable_sort(errors.begin(), errors.end(),
                     [](const CellError& a, const CellError& b) { return a.line < b.line; });
    const std::string shown = name == kStandardInput ? "(standard input)" : name;
    for (const CellError& error : errors) {
        std::fprintf(streams.err, "%s\n", FormatError(shown, error).c_str());
    }
    return errors.empty();
}

int Import(const CommandLine& line, const Streams& streams) {
    const std::string& inputName = line.names[0];
    const std::string directoryName = WithDirExtension(line.names[1]);
    std::string problem;
    std::string csv;
    std::string codesCsv;
    std::string path;
    dirfile::DialingDirectory directory;
    // The inputs come first, so an unreadable one ends the run before the target is opened.
    // Without --codes, directory.codes stays as OpenTarget left it and is what SaveDirectory
    // receives.
    if (!ReadInput(inputName, streams.in, csv, problem) ||
        (line.codes && !ReadInput(*line.codes, streams.in, codesCsv, problem)) ||
        !OpenTarget(directoryName, path, directory.codes, problem)) {
        return Failed(streams, problem);
    }
    bool sound = Report(streams, inputName, ImportEntries(csv, directory.entries));
    if (line.codes) {
        // Report stands to the left of && so that the errors of the codes file are printed even
        // when the entries already had some.
        sound = Report(streams, *line.codes, ImportCodes(codesCsv, directory.codes)) && sound;
    }
    if (!sound) {
        return Failed(streams, "nothing written");
    }
    return SaveDirectory(directoryName, path, directory, problem) ? kExitDone
                                                                  : Failed(streams, problem);
}

}  // namespace

int RunDircsv(const std::vector<std::string>& arguments, const Streams& streams) {
    std::string problem;
    const auto line = ParseCommandLine(arguments, problem);
    if (!line) {
        // A usage error prints the usage text as well and has its own exit code, apart from the
        // kExitFailed that Failed returns.
        std::fprintf(streams.err, "dircsv: %s\n%s", problem.c_str(), kUsage);
        return kExitUsage;
    }
    return line->command == Command::Export ? Export(*line, streams) : Import(*line, streams);
}

}  // namespace dircsv
