#pragma once
// A line of the download log: an archive name in its first columns, a description from
// column 28.

#include <optional>
#include <string>
#include <string_view>

namespace ziptools {

struct LogEntry {
    std::string name;         // column 1 up to and including the "P" of the first ".ZIP"
    std::string description;  // column 28 to the end; empty for a line of 27 characters or fewer
};

// The entry a line names, or nothing when the line has no ".ZIP" (capitals) starting in
// columns 1 to 9.
std::optional<LogEntry> ParseLogLine(std::string_view line);

}  // namespace ziptools
