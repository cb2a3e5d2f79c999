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
    std::memcpy(at, record + offset, width);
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
