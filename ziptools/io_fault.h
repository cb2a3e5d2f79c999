#pragma once
// A file fault that the ZIP tools do not handle themselves: the program ends with
// "Runtime error N at LOCATION." and exit status N.

#include <ostream>
#include <string_view>

namespace ziptools {

struct IoFault {
    int code = 0;               // the DOS error code; 0 when nothing failed
    std::string_view location;  // where it happened, shown in the report

    explicit operator bool() const { return code != 0; }
};

// Writes the run-time error line for `fault` and gives the exit status.
int ReportFault(const IoFault& fault, std::ostream& err);

}  // namespace ziptools
