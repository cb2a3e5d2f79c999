#pragma once
// zipnote: for each line of a download log that names an existing ZIP archive, makes the line's
// description the archive's comment by running the archiver, then gives the archive the date
// and time of its newest entry, and prints one result line.

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/environment.h"

namespace ziptools {

constexpr int kNoArchiverStatus = 1;
constexpr int kEndOfInputStatus = 2;

// The archive name padded to 14 characters, two blanks, the date, two blanks, the description.
std::string ResultLine(std::string_view name, std::string_view date, std::string_view description);

// Runs zipnote with its command-line arguments (the first names the log); gives the exit status.
// `in` answers the prompt for the log name.
int RunZipnote(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
               std::ostream& err, const dos::Environment& environment = dos::SystemEnvironment());

}  // namespace ziptools
