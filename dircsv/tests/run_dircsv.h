#pragma once
// Runs dircsv in the test's process, in a folder, with a given standard input, and keeps what it
// prints.

#include <string>
#include <vector>

#include "platform/dos/testing/temp_folder.h"

namespace dircsv::testing {

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

Ran RunIn(const dos::testing::TempFolder& folder, const std::vector<std::string>& arguments,
          const std::string& input = "");

// Runs a shell command line in the folder with the built programs first on PATH: its status
// (as the shell gives it), and what it printed on both streams together.
Ran Shell(const dos::testing::TempFolder& folder, const std::string& command);

}  // namespace dircsv::testing
