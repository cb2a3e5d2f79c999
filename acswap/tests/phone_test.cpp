#include "acswap/phone.h"

#include <gtest/gtest.h>

namespace acswap {
namespace {

// A field holding `text`, with marker bytes after its NUL to show which bytes were touched.
phone_number Field(const std::string& text) {
    phone_number number;
    number.bytes.fill('#');
    number.Set(text);
    return number;
}

std::string Bytes(const phone_number& number) {
    return std::string(number.bytes.begin(), number.bytes.end());
}

std::string Nul(std::size_t count) {
    return std::string(count, '\0');
}

TEST(SwapArea, RemovesTheOldAreaOrAddsTheNewOneToLocalNumbers) {
    const struct {
        const char* number;
        area_change change;
        std::string bytes;  // the whole 21-byte field afterwards
    } cases[] = {
        {"1-212-555-1212", area_change::removed, "555-1212" + Nul(7) + "######"},
        {"1-2125551212", area_change::removed, "551212" + Nul(7) + "########"},
        {"1-212-555-0101-EXT99", area_change::removed, "555-0101-EXT99" + Nul(7)},
        {"1-212-", area_change::removed, Nul(7) + std::string(14, '#')},
        {"1-212", area_change::removed, Nul(6) + std::string(15, '#')},
        {"555-1212", area_change::added, "1-718-555-1212" + Nul(1) + "######"},
        {"123-", area_change::added, "1-718-123-" + Nul(1) + std::string(10, '#')},
        {"555-1234567890", area_change::added, "1-718-555-1234567890" + Nul(1)},
        {"1-312-555-1212", area_change::none, "1-312-555-1212" + Nul(1) + "######"},
        {"1-21", area_change::none, "1-21" + Nul(1) + std::string(16, '#')},
        {"", area_change::none, Nul(1) + std::string(20, '#')},
        {"5551212", area_change::none, "5551212" + Nul(1) + std::string(13, '#')},
    };
    for (const auto& c : cases) {
        phone_number number = Field(c.number);
        EXPECT_EQ(swap_area(number, "1-212", "1-718"), c.change) << c.number;
        EXPECT_EQ(Bytes(number), c.bytes) << c.number;
    }
}

// Six more characters do not fit a number of 15 or more: it stays as it was, and nothing is
// written past its field.
TEST(SwapArea, LeavesALocalNumberTooLongForTheNewAreaUnchanged) {
    for (const std::string text : {"555-12345678901", "555-1234567890123456"}) {
        phone_number number = Field(text);
        const std::string before = Bytes(number);
        EXPECT_EQ(swap_area(number, "1-212", "1-718"), area_change::none) << text;
        EXPECT_EQ(Bytes(number), before) << text;
    }
}

TEST(SwapArea, AFieldWithoutItsNulIsReadAsItsFirst20Characters) {
    phone_number number;
    const std::string full = "1-212-555-0101-0123456";  // 21 bytes, no NUL
    std::copy(full.begin(), full.begin() + 21, number.bytes.begin());
    EXPECT_EQ(swap_area(number, "1-212", "1-718"), area_change::removed);
    EXPECT_EQ(Bytes(number), "555-0101-01234" + Nul(7));
}

}  // namespace
}  // namespace acswap
