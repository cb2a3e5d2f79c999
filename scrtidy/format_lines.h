#pragma once
// The lines of a script formatted into the output and echoed to the console, in order.

#include <cstddef>
#include <limits>

#include "platform/dos/file.h"
#include "scrtidy/console.h"
#include "scrtidy/formatter.h"
#include "scrtidy/line_echo.h"
#include "scrtidy/line_reader.h"
#include "scrtidy/output_file.h"
#include "scrtidy/part_plan.h"
#include "scrtidy/settings.h"

namespace scrtidy {

// Formats every line of `input` into `output`, reading and writing through buffers of
// `bufferBytes` (the echo's an eighth of that); a large script is formatted in parts on several
// processors as `plan` says. Returns 0 or a DOS error code.
int FormatLines(dos::File& input, dos::File& output, const RunSettings& settings, Console& console,
                const PartPlan& plan = kPartPlan, std::size_t bufferBytes = 1 << 20);

// Formats the lines that `reader` gives from where it stands, one after another, up to the
// line at `upTo` (LineReader::PlaceOf). Returns 0 or a DOS error code.
int FormatEach(LineReader& reader, Formatter& formatter, OutputFile& writer, LineEcho& echo,
               std::size_t upTo = std::numeric_limits<std::size_t>::max());

}  // namespace scrtidy
