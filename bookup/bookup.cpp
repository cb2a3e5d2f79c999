#include "bookup/bookup.h"

#include "bookup/convert.h"
#include "bookup/files.h"
#include "bookup/messages.h"
#include "dirfile/directory.h"
#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/names.h"
#include "platform/dos/resolve.h"

namespace bookup {
namespace {

// A version-1 directory has the extension ".DIR" (any case) and is exactly 15050 bytes long.
bool IsVersion1(const std::string& InputFile, const dos::File& filePtrIn) {
    std::uint64_t InputLength = 0;
    const bool BadExtension = !dos::HasExtension(InputFile, "DIR");
    return filePtrIn.Length(InputLength) == dos::kOk && InputLength == dirfile::kDirectoryV1Size &&
           !BadExtension;
}

// Converts, closes the input and puts the output in place; on failure the old file of the
// output's name is as it was.
bool ConvertAndCommit(dos::File& filePtrIn, dos::OutputFile& filePtrOut) {
    const bool converted = Convert(filePtrIn, filePtrOut.file());
    filePtrIn.Close();
    if (!converted) {
        filePtrOut.Abandon();
        return false;
    }
    return filePtrOut.Commit() == dos::kOk;
}

// After a failure, the renamed input goes back under its own name; where it cannot, the user
// is told where it is.
void PutBack(const std::string& backupPath, const std::string& inputPath,
             const std::string& InputFile, std::FILE* out) {
    if (dos::RenameFile(backupPath, inputPath) != dos::kOk) {
        std::fprintf(out, kRenamed, InputFile.c_str());
    }
}

// Steps after the input has been opened and recognised: the rename, the output and the
// conversion itself.
void ConvertInput(std::string InputFile, const std::string& inputPath,
                  const std::string& OutputFile, bool rename, dos::File& filePtrIn,
                  std::FILE* out) {
    // Looked up before the rename, so that an output named like the input is written under the
    // input's own name as the folder holds it.
    const dos::Resolved output = dos::ResolvePath(OutputFile, dos::Lookup::ForCreate);
    const std::string target = OutputTarget(output.path);
    if (output.error != dos::kOk || IsAnotherNameOfInput(target, inputPath, filePtrIn)) {
        std::fputs(kOutputNotOpened, out);
        ProgramSyntax(out);
        return;
    }
    std::string backupPath;
    if (rename && SwapFilenames(inputPath, InputFile, backupPath) != dos::kOk) {
        std::fprintf(out, kNotRenamed, BackupName(InputFile).c_str());
        return;
    }
    dos::OutputFile filePtrOut;
    const char* failure = nullptr;
    if (OpenOutfile(target, filePtrIn, filePtrOut) != dos::kOk) {
        failure = kOutputNotOpened;
    } else if (!ConvertAndCommit(filePtrIn, filePtrOut)) {
        failure = kNotConverted;
    }
    if (failure != nullptr) {
        std::fputs(failure, out);
        if (failure == kOutputNotOpened) {
            ProgramSyntax(out);
        }
        if (rename) {
            PutBack(backupPath, inputPath, InputFile, out);
        }
        return;
    }
    if (rename) {
        std::fprintf(out, kRenamed, InputFile.c_str());
    }
    std::fputs(kConverted, out);
}

}  // namespace

void ProgramInfo(std::FILE* out) {
    std::fputs(kBanner, out);
    std::fputs("\n", out);
}

void ProgramSyntax(std::FILE* out) {
    for (const char* piece : kSyntax) {
        std::fputs(piece, out);
    }
}

int RunBookup(const std::vector<std::string>& arguments, std::FILE* out) {
    ProgramInfo(out);
    if (arguments.empty()) {
        std::fputs(kInvalidArguments, out);
        ProgramSyntax(out);
        return 0;
    }
    const std::string InputFile = arguments[0];
    std::string inputPath;
    dos::File filePtrIn;
    if (OpenInfile(InputFile, inputPath, filePtrIn) != dos::kOk) {
        std::fputs(kInputNotOpened, out);
        ProgramSyntax(out);
        return 0;
    }
    if (!IsVersion1(InputFile, filePtrIn)) {
        std::fputs(kNotVersion1, out);
        return 0;
    }
    const bool twoNames = arguments.size() > 1;
    const std::string OutputFile = twoNames ? arguments[1] : InputFile;
    const bool rename = !twoNames || CompareFiles(InputFile, OutputFile);
    ConvertInput(InputFile, inputPath, OutputFile, rename, filePtrIn, out);
    return 0;
}

}  // namespace bookup
