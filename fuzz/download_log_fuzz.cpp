// The download log from any bytes: read as DOS text lines (CR LF or LF ends a line, a line
// keeps 255 characters), each line parsed for its archive name and description, and the
// result line formed, as a simple reading of the same rules gives them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/scratch_folder.h"
#include "ziptools/log_line.h"
#include "ziptools/log_reader.h"
#include "ziptools/zipnote.h"

namespace {

using fuzz::Check;
using Lines = std::vector<std::string>;

Lines ReferenceLines(std::string_view bytes) {
    Lines lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // A CR belongs to the line end only when an LF follows; on its own it is kept as a
        // character of the line.
        const bool crlf = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (c == '\n' || crlf) {
            lines.push_back(line);
            line.clear();
            open = false;
            i += crlf ? 1 : 0;
            continue;
        }
        open = true;
        // Characters past the limit are dropped, not carried into a new line: 300 characters and
        // an LF give one line of 255.
        if (line.size() < ziptools::kLogLineLimit) {
            line += c;
        }
    }
    // A last line without an end still counts, but nothing follows a final line end: A LF gives
    // one line, A LF B gives two, and an empty input none.
    if (open) {
        lines.push_back(line);
    }
    return lines;
}

Lines ReadLines(const std::string& path) {
    ziptools::LogReader log;
    Check(log.Open(path) == 0, "the log opens");
    Lines lines;
    std::string line;
    bool got = false;
    // A nonzero result ends the loop just as the end of the log does; lines lost that way show
    // when the caller compares with ReferenceLines.
    while (log.ReadLine(line, got) == 0 && got) {
        lines.push_back(line);
    }
    Check(log.Close() == 0, "the log closes");
    return lines;
}

void CheckEntry(const std::string& line) {
    const auto entry = ziptools::ParseLogLine(line);
    const std::size_t mark = line.find(".ZIP");
    // mark counts from 0, so 8 is column 9: ABCDEFGH.ZIP has eight characters before the mark and
    // makes the longest name, 12 characters.
    Check(entry.has_value() == (mark != std::string::npos && mark < 9),
          "a line names an archive when .ZIP starts in columns 1 to 9");
    if (!entry) {
        return;
    }
    Check(entry->name == line.substr(0, mark + 4), "the name runs up to the P of .ZIP");
    Check(entry->name.size() <= 12, "a name holds 12 characters at most");
    Check(entry->description == (line.size() >= 28 ? line.substr(27) : std::string()),
          "the description runs from column 28");
    // The name takes at least 14 columns, and the 8-character date with what surrounds it 12 more:
    // a description of 10 characters gives 14 + 12 + 10 = 36.
    const std::string result = ziptools::ResultLine(entry->name, "03-15-92", entry->description);
    Check(result.size() ==
              std::max<std::size_t>(entry->name.size(), 14) + 12 + entry->description.size(),
          "the result line has its widths");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Lines lines = ReadLines(fuzz::WriteScratchFile("DOWNLOAD.LOG", bytes));
    Check(lines == ReferenceLines(bytes), "the log is read as DOS text lines");
    for (const std::string& line : lines) {
        CheckEntry(line);
    }
    return 0;
}
