#include "fldcopy/fields.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace fldcopy {
namespace {

// Writes one field at `at` and returns the end of what was written.
char* PutField(char* at, int field, std::string_view& rest) {
    const bool quoted = kQuoteFlag[field] == 2;
    if (field > 0) {
        *at++ = ',';
    }
    if (quoted) {
        *at++ = '"';
    }
    const std::size_t take = std::min(rest.size(), static_cast<std::size_t>(kFieldWidth[field]));
    std::memcpy(at, rest.data(), take);
    at += take;
    rest.remove_prefix(take);
    if (quoted) {
        *at++ = '"';
    }
    return at;
}

// The bytes of a full field: where the record allows, one copy of 16 bytes (two for a field
// longer than that), whose bytes past the field the fields and commas that follow write over.
template <std::size_t Width, std::size_t Offset>
void CopyFullField(char* at, const char* record) {
    static_assert(Width <= 32);
    if constexpr (Width > 16) {
        std::memcpy(at, record + Offset, 16);
        std::memcpy(at + Width - 16, record + Offset + Width - 16, 16);
    } else if constexpr (Offset + 16 <= kRecordWidth) {
        std::memcpy(at, record + Offset, 16);
    } else {
        std::memcpy(at, record + Offset, Width);
    }
}

// One field of a record that fills every field, copied with a size known at compile time.
template <std::size_t Field>
char* PutFullField(const char* record, char* at) {
    constexpr bool quoted = kQuoteFlag[Field] == 2;
    constexpr auto width = static_cast<std::size_t>(kFieldWidth[Field]);
    constexpr std::size_t offset = [] {
        std::size_t sum = 0;
        for (std::size_t i = 0; i < Field; ++i) {
            sum += static_cast<std::size_t>(kFieldWidth[i]);
        }
        return sum;
    }();
    if constexpr (Field > 0) {
        *at++ = ',';
    }
    if constexpr (quoted) {
        *at++ = '"';
    }
    CopyFullField<width, offset>(at, record);
    at += width;
    if constexpr (quoted) {
        *at++ = '"';
    }
    return at;
}

template <std::size_t... Fields>
char* PutFullFields(const char* record, char* at, std::index_sequence<Fields...>) {
    ((at = PutFullField<Fields>(record, at)), ...);
    return at;
}

}  // namespace

char* PutRecordLine(std::string_view record, char* at) {
    if (record.size() >= kRecordWidth) {
        at = PutFullFields(record.data(), at, std::make_index_sequence<kFieldCount>());
    } else {
        for (int field = 0; field < kFieldCount; ++field) {
            at = PutField(at, field, record);
        }
    }
    *at++ = '\r';
    *at++ = '\n';
    return at;
}

void AppendRecordLine(std::string_view record, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + kLongestLine);
    char* end = PutRecordLine(record, out.data() + start);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace fldcopy
