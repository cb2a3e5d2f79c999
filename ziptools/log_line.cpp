/*
 * Cuts an archive name and a description out of a log line by column, with the first ".ZIP" as the
 * test for a name.
 */
#include "ziptools/log_line.h"

namespace ziptools {
namespace {

constexpr std::string_view kZipMark = ".ZIP";
constexpr std::size_t kLastMarkColumn = 9;
constexpr std::size_t kDescriptionColumn = 28;

}  // namespace

std::optional<LogEntry> ParseLogLine(std::string_view line) {
    const std::size_t mark = line.find(kZipMark);
    // `mark` counts from 0, so at most eight characters may stand before ".ZIP".
    if (mark == std::string_view::npos || mark + 1 > kLastMarkColumn) {
        return std::nullopt;
    }
    LogEntry entry;
    entry.name = line.substr(0, mark + kZipMark.size());
    if (line.size() >= kDescriptionColumn) {
        entry.description = line.substr(kDescriptionColumn - 1);
    }
    return entry;
}

}  // namespace ziptools
