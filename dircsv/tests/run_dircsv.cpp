/*
 * Runs dircsv for the tests in two ways: RunIn calls RunDircsv directly with streams of its own,
 * and Shell hands a command line to the system's shell. Both put a helper file into the folder and
 * remove it before they return, so that a test can compare the folder's listing.
 */
#include "dircsv/tests/run_dircsv.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "dircsv/dircsv.h"
#include "platform/dos/testing/captured_output.h"

namespace dircsv::testing {

Ran RunIn(const dos::testing::TempFolder& folder, const std::vector<std::string>& arguments,
          const std::string& input) {
    dos::testing::InFolder in(folder.path());
    dos::testing::CapturedOutput out;
    dos::testing::CapturedOutput err;
    const std::string inputPath = folder.Write(".stdin", input);
    std::FILE* stream = std::fopen(inputPath.c_str(), "rb");
    Ran ran;
    ran.status = RunDircsv(arguments, {stream, out.stream(), err.stream()});
    std::fclose(stream);
    std::remove(inputPath.c_str());
    ran.out = out.Text();
    ran.err = err.Text();
    return ran;
}

Ran Shell(const dos::testing::TempFolder& folder, const std::string& command) {
    const std::string output = folder / ".shell-output";
    // The parentheses make one redirection cover a whole chain or pipe, and && keeps the command
    // from running in the wrong folder when cd fails.
    const std::string line = "cd '" + folder.path() + "' && PATH='" + KESTREL_BIN_DIR +
                             "':\"$PATH\" && (" + command + ") >'" + output + "' 2>&1";
    const int status = std::system(line.c_str());
    Ran ran;
    // A shell ended by a signal has no exit status and gives -1.
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ran.out = folder.Read(".shell-output");
    std::remove(output.c_str());
    return ran;
}

}  // namespace dircsv::testing
