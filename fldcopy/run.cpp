/*
 * Takes a command line with two file names through to an exit status. Run opens the input, refuses
 * an output that is the same file, opens the output and hands both to CopyRecords with the console
 * and the clock. A wrong argument count ends in the usage text, and the other failures end in
 * Fail, which names the program and the file. Names go through dos::ResolvePath before they are
 * opened.
 */
#include "fldcopy/run.h"

#include <cstdio>

#include "fldcopy/copy.h"
#include "platform/dos/file.h"
#include "platform/dos/file_identity.h"
#include "platform/dos/resolve.h"

namespace fldcopy {
namespace {

// Fail fills the first %s with the program and the second with the file name, so each format needs
// both, in this order.
constexpr const char* kInputOpenFailure = "\n\a%s can't open the INPUT file: %s.\n";
constexpr const char* kOutputOpenFailure = "\n\a%s can't open the OUTPUT file: %s.\n";
constexpr const char* kInputReadFailure = "\n\a%s can't read the INPUT file: %s.\n";
constexpr const char* kOutputWriteFailure = "\n\a%s can't write the OUTPUT file: %s.\n";

void ShowUsage(console::Console& console) {
    console.Write(
        "\n"
        "FLDCOPY v1.1:  A File Copy Program, Kestrel tools build of " KESTREL_BUILD_DATE
        "\n"
        "\n"
        "This program copies one file to another, inserting\n"
        "comma-delimited controls between selected fields.\n"
        "File names must be entered on the command line:\n"
        "\n"
        "FLDCOPY drv:pathin-file-name drv:pathout-file-name \n"
        "\n");
    console.Flush();
}

int Fail(console::Console& console, const char* format, const std::string& program,
         const std::string& name) {
    // The 64 spare bytes hold a format's fixed text and the terminator; the longest fixed text
    // here takes 34. A longer message needs more room, since the resize below trusts the length
    // snprintf wanted, not what fitted.
    std::string text(program.size() + name.size() + 64, '\0');
    const int length =
        std::snprintf(text.data(), text.size(), format, program.c_str(), name.c_str());
    text.resize(static_cast<std::size_t>(length));
    console.WriteError(text);
    return 1;
}

// The mode pack lets one function open a dos::File with its mode and a dos::OutputFile with none.
// Gives 0 or the first error, from resolving or from opening.
template <typename OpenedFile, typename... Mode>
int OpenFile(const std::string& name, dos::Lookup lookup, const dos::Environment& environment,
             OpenedFile& file, Mode... mode) {
    const dos::Resolved resolved = dos::ResolvePath(name, lookup, environment);
    if (resolved.error != 0) {
        return resolved.error;
    }
    return file.Open(resolved.path, mode...);
}

// The output takes the place of the file of its name, so an output that is the input itself
// would lose the input.
bool IsTheInput(const std::string& outputName, const dos::File& input,
                const dos::Environment& environment) {
    // An output that does not exist yet fails this lookup and so cannot be the input. Identities
    // are compared instead of names, which also catches links and other spellings.
    const dos::Resolved output = dos::ResolvePath(outputName, dos::Lookup::Existing, environment);
    dos::FileIdentity inputIdentity;
    dos::FileIdentity outputIdentity;
    return output.error == 0 && input.Identify(inputIdentity) == 0 &&
           dos::IdentifyFile(output.path, outputIdentity) == 0 && inputIdentity.regular &&
           inputIdentity.SameFileAs(outputIdentity);
}

}  // namespace

int Run(const std::vector<std::string>& arguments, Services services) {
    console::Console& console = services.console;
    if (arguments.size() != 3) {
        ShowUsage(console);
        return 1;
    }
    const std::string& program = arguments[0];
    const std::string& inputName = arguments[1];
    const std::string& outputName = arguments[2];
    dos::File input;
    if (OpenFile(inputName, dos::Lookup::Existing, services.environment, input,
                 dos::OpenMode::Read) != 0) {
        return Fail(console, kInputOpenFailure, program, inputName);
    }
    dos::OutputFile output;
    // The identity check must stay first: when it holds, || skips OpenFile and the output is not
    // opened.
    if (IsTheInput(outputName, input, services.environment) ||
        OpenFile(outputName, dos::Lookup::ForCreate, services.environment, output) != 0) {
        return Fail(console, kOutputOpenFailure, program, outputName);
    }
    const CopyResult result = CopyRecords(input, output, console, services.clock);
    if (result.readError != 0) {
        return Fail(console, kInputReadFailure, program, inputName);
    }
    if (result.writeError != 0) {
        return Fail(console, kOutputWriteFailure, program, outputName);
    }
    return 0;
}

}  // namespace fldcopy
