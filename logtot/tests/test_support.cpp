/*
 * Builds fixed-width log records, cutting or blank-filling each field so that the columns after it
 * stay in place.
 */
#include "logtot/tests/test_support.h"

#include <cassert>

namespace logtot::testing {
namespace {

std::string Padded(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

}  // namespace

std::string Record(std::string_view name, std::string_view phone, std::string_view date,
                   std::string_view elapsed) {
    // The widths 24 + 19 + 1 + 8 + 1 + 8 + 1 + 8 + 1 + 8 make 79.
    std::string record = Padded(name, 24) + Padded(phone, 19) + " " + Padded(date, 8) + " " +
                         "21:04:17" + " " + Padded("  2400", 8) + " " + Padded(elapsed, 8);
    assert(record.size() == 79);
    return record;
}

}  // namespace logtot::testing
