#pragma once
// The settings record: 18 characters inside the program's own executable, found there by the
// four-character marker at its head. Positions below are counted from 1, as the record is
// described to users:
//
//   1-4 marker   5 backup K/D   6 indent width V or 1-9   7 comments F/I   8-10 backup extension
//   11 starting column 1-9   12 labels F/I   13 reserved   14 reserved-word case
//   15 variable case   16 label case (each U/L/C/N)   17-18 reserved

#include <array>
#include <cstddef>
#include <string>

namespace scrtidy {

constexpr std::size_t kRecordSize = 18;
constexpr std::size_t kMarkerSize = 4;
// The part after the marker: what the install screen edits and saves.
constexpr std::size_t kValuesSize = kRecordSize - kMarkerSize;

using SettingsRecord = std::array<char, kRecordSize>;
using SettingsValues = std::array<char, kValuesSize>;

// Index into SettingsValues of record position `position`.
constexpr std::size_t ValueAt(std::size_t position) {
    return position - 1 - kMarkerSize;
}
constexpr std::size_t kBackupPosition = 5;
constexpr std::size_t kIndentWidthPosition = 6;
constexpr std::size_t kCommentsPosition = 7;
constexpr std::size_t kExtensionPosition = 8;
constexpr std::size_t kExtensionSize = 3;
constexpr std::size_t kStartColumnPosition = 11;
constexpr std::size_t kLabelsPosition = 12;
constexpr std::size_t kReservedCasePosition = 14;
constexpr std::size_t kVariableCasePosition = 15;
constexpr std::size_t kLabelCasePosition = 16;

// The marker, joined at run time so that the executable holds it only in the record.
std::string Marker();

// The record as this executable holds it (the shipped values, or those saved since).
SettingsRecord EmbeddedRecord();

SettingsValues ValuesOf(const SettingsRecord& record);
SettingsRecord WithValues(const SettingsRecord& record, const SettingsValues& values);

// Letter case settings, as the position's character is found in "NCLU".
enum class LetterCase { Invalid = -1, NoChange = 0, Capital = 1, Lower = 2, Upper = 3 };

struct RunSettings {
    bool backupKept = true;
    int fixedIndentWidth = 0;  // 0: each block keyword has its own width
    bool commentsFlush = true;
    std::string backupExtension = "BAK";
    int baseIndent = 1;  // blanks before a line at the outermost level
    bool labelsFlush = true;
    LetterCase reservedCase = LetterCase::Capital;
    LetterCase variableCase = LetterCase::Lower;
    LetterCase labelCase = LetterCase::Upper;
    bool fast = false;  // from the command line or the install screen, never stored
};

RunSettings DecodeSettings(const SettingsRecord& record);

}  // namespace scrtidy
