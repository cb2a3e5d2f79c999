/*
 * Turns DOS names into Linux paths through dos::ResolvePath and works on the files behind them.
 * OpenInfile yields the path that SwapFilenames later renames and IsAnotherNameOfInput compares.
 * Two paths can reach one file, so identity is taken from the open input, not from its name.
 */
#include "bookup/files.h"

#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/file_identity.h"
#include "platform/dos/names.h"
#include "platform/dos/resolve.h"

namespace bookup {

int OpenInfile(const std::string& name, std::string& path, dos::File& file) {
    const dos::Resolved resolved = dos::ResolvePath(name, dos::Lookup::Existing);
    if (resolved.error != dos::kOk) {
        return resolved.error;
    }
    // Set before the open, so `path` is filled in even when Open then fails.
    path = resolved.path;
    return file.Open(path, dos::OpenMode::ReadRegular);
}

bool CompareFiles(const std::string& InputFile, const std::string& OutputFile) {
    // The name test comes first and needs no file: two equal names match even when neither exists.
    return dos::EqualNoCase(InputFile, OutputFile) || dos::SameExistingFile(InputFile, OutputFile);
}

std::string BackupName(const std::string& InputFile) {
    return dos::UpperCase(dos::SplitName(InputFile).base + ".$IR");
}

int SwapFilenames(const std::string& inputPath, std::string& InputFile, std::string& backupPath) {
    const std::string newName = BackupName(InputFile);
    const dos::Resolved target = dos::ResolvePath(newName, dos::Lookup::ForCreate);
    if (target.error != dos::kOk) {
        return target.error;
    }
    if (const int error = dos::RenameFile(inputPath, target.path)) {
        return error;
    }
    // Both results change after the rename has succeeded, which keeps them intact on failure.
    InputFile = newName;
    backupPath = target.path;
    return dos::kOk;
}

std::string OutputTarget(const std::string& path) {
    std::string target;
    // A path that cannot be resolved, such as an output not yet created, is used as it stands.
    return dos::SystemFiles().RealPath(path, target) == 0 ? target : path;
}

bool IsAnotherNameOfInput(const std::string& target, const std::string& inputPath,
                          const dos::File& input) {
    dos::FileIdentity reading;
    dos::FileIdentity existing;
    // The input path is resolved too; otherwise an input opened through a link would look like a
    // second name of itself.
    return input.Identify(reading) == dos::kOk && dos::IdentifyFile(target, existing) == dos::kOk &&
           existing.SameFileAs(reading) && target != OutputTarget(inputPath);
}

int OpenOutfile(const std::string& path, const dos::File& input, dos::OutputFile& output) {
    dos::FileIdentity reading;
    dos::FileIdentity existing;
    if (const int error = input.Identify(reading)) {
        return error;
    }
    // A failed lookup of `path` means there is nothing to clash with, and Open decides.
    if (dos::IdentifyFile(path, existing) == dos::kOk && existing.SameFileAs(reading)) {
        return dos::kAccessDenied;
    }
    return output.Open(path);
}

}  // namespace bookup
