#pragma once
// The seven fixed-width columns of an input record and their comma-delimited form.

#include <array>
#include <string>
#include <string_view>

namespace fldcopy {

constexpr int kFieldCount = 7;
constexpr std::array<int, kFieldCount> kFieldWidth = {25, 8, 10, 10, 9, 8, 7};
// 2: the field is written in double quotes; 1: it is written as it stands.
constexpr std::array<int, kFieldCount> kQuoteFlag = {2, 1, 1, 1, 1, 1, 2};
// The widths together: the characters of a record that reach the output.
constexpr int kRecordWidth = 77;
// The longest output line: 77 characters, 4 quotes, 6 commas, CR LF.
constexpr int kLongestLine = kRecordWidth + 4 + 6 + 2;

// Writes the output line for one record (its characters without the line end) at `at`, which
// has room for kLongestLine bytes, and returns the end of the line: the fields in order, joined
// by commas, quoted as the table says, then CR LF. Fields past the end of the record are written
// empty. Nothing inside a field is escaped.
char* PutRecordLine(std::string_view record, char* at);

// The same, appended to `out`.
void AppendRecordLine(std::string_view record, std::string& out);

}  // namespace fldcopy
