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

// Converts and closes both files. On failure the partial output is removed; a device given as
// the output (NUL, say) is left alone.
bool ConvertAndClose(dos::File& filePtrIn, dos::File& filePtrOut, const std::string& outputPath) {
    dos::FileIdentity output;
    const bool removable = filePtrOut.Identify(output) == dos::kOk && output.regular;
    const bool converted = Convert(filePtrIn, filePtrOut);
    filePtrIn.Close();
    const bool closed = filePtrOut.Close() == dos::kOk;
    if (converted && closed) {
        return true;
    }
    if (removable) {
        dos::DeleteFile(outputPath);
    }
    return false;
}

// Steps after the input has been opened and recognised: the rename, the output and the
// conversion itself.
void ConvertInput(std::string InputFile, const std::string& inputPath,
                  const std::string& OutputFile, bool rename, dos::File& filePtrIn,
                  std::FILE* out) {
    // Looked up before the rename, so that an output named like the input is written under the
    // input's own name as the folder holds it.
    const dos::Resolved output = dos::ResolvePath(OutputFile, dos::Lookup::ForCreate);
    if (rename && SwapFilenames(inputPath, InputFile) != dos::kOk) {
        std::fprintf(out, kNotRenamed, BackupName(InputFile).c_str());
        return;
    }
    dos::File filePtrOut;
    if (output.error != dos::kOk || OpenOutfile(output.path, filePtrIn, filePtrOut) != dos::kOk) {
        std::fputs(kOutputNotOpened, out);
        ProgramSyntax(out);
        return;
    }
    if (!ConvertAndClose(filePtrIn, filePtrOut, output.path)) {
        std::fputs(kNotConverted, out);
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
    std::fputs(SyntaxText().c_str(), out);
}

std::string SyntaxText() {
    std::string text;
    for (const char* piece : kSyntax) {
        text += piece;
    }
    return text;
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
