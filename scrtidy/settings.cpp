#include "scrtidy/settings.h"

#include <string_view>

namespace scrtidy {

// Defined in embedded_record.cpp, the only place that holds the record's text.
extern const volatile char kEmbeddedRecord[kRecordSize];

namespace {

// Read through volatile so that the compiler can neither fold the halves into one constant
// nor keep a second copy of the joined marker.
const volatile char kMarkerHead[] = "Un";
const volatile char kMarkerTail[] = "Iq";

// A digit's numeric value; any other character counts 0.
int DigitValue(char c) {
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

LetterCase CaseOf(char c) {
    constexpr std::string_view kCases = "NCLU";
    const auto at = kCases.find(c);
    return at == std::string_view::npos ? LetterCase::Invalid : static_cast<LetterCase>(at);
}

}  // namespace

std::string Marker() {
    std::string marker;
    for (const volatile char* half : {kMarkerHead, kMarkerTail}) {
        marker += half[0];
        marker += half[1];
    }
    return marker;
}

SettingsRecord EmbeddedRecord() {
    SettingsRecord record{};
    for (std::size_t i = 0; i < kRecordSize; ++i) {
        record[i] = kEmbeddedRecord[i];
    }
    return record;
}

SettingsValues ValuesOf(const SettingsRecord& record) {
    SettingsValues values{};
    for (std::size_t i = 0; i < kValuesSize; ++i) {
        values[i] = record[kMarkerSize + i];
    }
    return values;
}

SettingsRecord WithValues(const SettingsRecord& record, const SettingsValues& values) {
    SettingsRecord changed = record;
    for (std::size_t i = 0; i < kValuesSize; ++i) {
        changed[kMarkerSize + i] = values[i];
    }
    return changed;
}

RunSettings DecodeSettings(const SettingsRecord& record) {
    const auto at = [&record](std::size_t position) { return record[position - 1]; };
    RunSettings settings;
    settings.backupKept = at(kBackupPosition) == 'K';
    settings.fixedIndentWidth = DigitValue(at(kIndentWidthPosition));
    settings.commentsFlush = at(kCommentsPosition) == 'F';
    settings.backupExtension.assign(&record[kExtensionPosition - 1], kExtensionSize);
    settings.baseIndent = DigitValue(at(kStartColumnPosition)) - 1;
    settings.labelsFlush = at(kLabelsPosition) == 'F';
    settings.reservedCase = CaseOf(at(kReservedCasePosition));
    settings.variableCase = CaseOf(at(kVariableCasePosition));
    settings.labelCase = CaseOf(at(kLabelCasePosition));
    return settings;
}

}  // namespace scrtidy
