// The fixed-field copier from any bytes: the input is cut into records as a plain reading of
// DOS text lines into a 512-byte buffer gives them (the text ending at a Ctrl-Z), whatever the
// size of the reader's own buffer, and each record into its seven fields, as wide as the table
// says, quoted where it says, with nothing escaped and CR LF at the end; the lines of 77
// characters, put many at a time, are the same as one at a time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fldcopy/fields.h"
#include "fldcopy/full_lines.h"
#include "fldcopy/record_reader.h"
#include "fuzz/check.h"
#include "fuzz/scratch_folder.h"
#include "platform/dos/file.h"

namespace {

using fuzz::Check;
using Records = std::vector<std::string>;

// The text up to a Ctrl-Z; CR LF becomes LF, then the text is cut after each LF and after every
// 511 characters.
Records ReferenceRecords(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find(fldcopy::kEndOfText));
    Records records;
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        current += bytes[i];
        if (bytes[i] == '\n' || current.size() == fldcopy::kRecordLimit) {
            if (current.back() == '\n') {
                current.pop_back();
            }
            records.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) {
        records.push_back(current);
    }
    return records;
}

std::string ReferenceLine(std::string_view record) {
    std::string line;
    for (int field = 0; field < fldcopy::kFieldCount; ++field) {
        const bool quoted = fldcopy::kQuoteFlag[field] == 2;
        const auto width = static_cast<std::size_t>(fldcopy::kFieldWidth[field]);
        line += field > 0 ? "," : "";
        line += quoted ? "\"" : "";
        line += record.substr(0, width);
        record.remove_prefix(std::min(width, record.size()));
        line += quoted ? "\"" : "";
    }
    return line + "\r\n";
}

Records ReadRecords(const std::string& path, std::size_t bufferSize) {
    dos::File file;
    Check(file.Open(path, dos::OpenMode::Read) == 0, "the input opens");
    fldcopy::RecordReader reader(file, bufferSize);
    Records records;
    std::string_view record;
    while (reader.Next(record)) {
        Check(record.size() <= fldcopy::kRecordLimit, "a record holds 511 characters at most");
        records.emplace_back(record);
    }
    Check(reader.error() == 0, "a readable file reads without fault");
    return records;
}

// The lines put many at a time from the start of the text are those of its first records, one
// at a time, and end where those records end.
void CheckFullLines(std::string_view text, const Records& records) {
    std::vector<char> out(text.size() + fldcopy::kLineRoom);
    const std::size_t limit = text.size() % 3 == 0 ? text.size() : text.size() / 2;
    const fldcopy::FullLines full = fldcopy::PutFullLines(text, out.data(), out.data() + limit);
    Check(full.lines <= records.size() && full.taken <= text.size(), "lines taken are there");
    std::string expected;
    for (std::size_t i = 0; i < full.lines; ++i) {
        Check(records[i].size() == fldcopy::kRecordWidth, "only full lines are taken");
        fldcopy::AppendRecordLine(records[i], expected);
    }
    Check(std::string_view(out.data(), static_cast<std::size_t>(full.end - out.data())) == expected,
          "full lines come out as one at a time");
    const Records taken = ReferenceRecords(text.substr(0, full.taken));
    Check(taken.size() == full.lines && std::equal(taken.begin(), taken.end(), records.begin()),
          "the bytes taken end with the records put");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteScratchFile("FIELDS.TXT", bytes);
    const Records records = ReadRecords(path, 1 << 16);
    Check(ReadRecords(path, 1024 + size % 700) == records,
          "the buffer size does not change the records");
    Check(records == ReferenceRecords(bytes), "records are DOS text lines of 511 at most");
    CheckFullLines(bytes.substr(0, bytes.find(fldcopy::kEndOfText)), records);
    for (const std::string& record : records) {
        std::string line;
        fldcopy::AppendRecordLine(record, line);
        Check(line.size() <= fldcopy::kLongestLine, "a line fits the longest line");
        Check(line == ReferenceLine(record), "a line holds the seven fields");
    }
    return 0;
}
