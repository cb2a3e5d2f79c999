/*
 * Pins down, by tables of text and result, how NumericValue reads the number at the start of a
 * text and how WholeValue gives a whole number for pieces of a time.
 */
#include "logtot/numeric_value.h"

#include <gtest/gtest.h>

namespace logtot {
namespace {

TEST(NumericValue, TheNumberATextBeginsWith) {
    struct Case {
        std::string text;
        double value;
    };
    // Blanks inside a number are skipped, so "1 2" is 12. D works as an exponent letter like E,
    // and an exponent without digits is ignored: "1E" is 1.
    const Case cases[] = {
        {" 2", 2},    {"2.0", 2},   {"2x", 2},        {"1 2", 12},   {"", 0},      {"x", 0},
        {"-5", -5},   {"+3", 3},    {".5", 0.5},      {"2 .5", 2.5}, {"1e2", 100}, {"1E", 1},
        {"1e+", 1},   {"1d1", 10},  {"2.5E-1", 0.25}, {"\t7\n", 7},  {"00/92", 0}, {"01-92", 1},
        {"1/921", 1}, {"ab/cd", 0}, {"none", 0},      {"two", 0},    {"-", 0},     {".", 0},
        {"0.0", 0},   {"3", 3},     {"1,2", 1},       {"12:30", 12},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << c.text;
    }
}

TEST(NumericValue, WholeValuesOfTimePieces) {
    struct Case {
        std::string text;
        std::int64_t value;
    };
    const Case cases[] = {
        {"05", 5}, {" 5", 5}, {"5 ", 5}, {"59", 59}, {"-5", -5}, {".5", 0},
        {"ab", 0}, {"", 0},   {"1:", 1}, {"7", 7},   {"9.", 9},  {"1e", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeValue(c.text), c.value) << c.text;
    }
}

}  // namespace
}  // namespace logtot
