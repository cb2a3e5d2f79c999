/*
 * Prints a fault as one line and returns its code, leaving the exit to the caller.
 */
#include "ziptools/io_fault.h"

#include "platform/dos/runtime_error.h"

namespace ziptools {

int ReportFault(const IoFault& fault, std::ostream& err) {
    err << dos::RuntimeErrorLine(fault.code, fault.location) << '\n';
    return fault.code;
}

}  // namespace ziptools
