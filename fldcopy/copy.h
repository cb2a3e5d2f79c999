#pragma once
// The copy itself: every record of the input becomes one comma-delimited line of the output,
// and the progress line counts the records written.

#include "platform/console/clock.h"
#include "platform/console/console.h"
#include "platform/dos/file.h"
#include "platform/dos/output_file.h"

namespace fldcopy {

struct CopyResult {
    int readError = 0;   // DOS error code of a failed read, or 0
    int writeError = 0;  // DOS error code of a failed write, or 0
};

// Shows the progress line, copies, closes the input and puts the output in place of any file of
// its name (or drops it after a failure, leaving that file as it was), and leaves the final
// count on its line. Where
// the console is a terminal, the count in between is shown at a pace that does not slow the copy;
// elsewhere every count goes out, in the same buffered writes.
CopyResult CopyRecords(dos::File& input, dos::OutputFile& output, console::Console& console,
                       const console::Clock& clock);

}  // namespace fldcopy
