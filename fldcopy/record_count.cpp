#include "fldcopy/record_count.h"

#include <algorithm>
#include <cstring>

namespace fldcopy {

RecordCount::RecordCount() {
    text_.fill(' ');
    text_[kLast] = '0';
}

void RecordCount::Increment() {
    std::size_t at = kLast;
    while (text_[at] == '9') {
        text_[at--] = '0';
    }
    if (text_[at] == ' ') {
        text_[at] = '1';
        first_ = at;
    } else {
        ++text_[at];
    }
}

void RecordCount::Add(std::uint64_t counts) {
    for (std::size_t at = kLast; counts > 0; --at) {
        const std::uint64_t sum = (text_[at] == ' ' ? 0 : text_[at] - '0') + counts % 10;
        text_[at] = static_cast<char>('0' + sum % 10);
        counts = counts / 10 + sum / 10;
        first_ = std::min(first_, at);
    }
}

std::string_view RecordCount::Text() const {
    const std::size_t start = std::min(first_, kLast + 1 - kWidth);
    return {text_.data() + start, kLast + 1 - start};
}

std::string_view RecordCount::TextThen(char end) {
    text_[kLast + 1] = end;
    const std::string_view text = Text();
    return {text.data(), text.size() + 1};
}

char* RecordCount::PutNext(char* at, std::size_t counts, char end) {
    text_[kLast + 1] = end;
    while (counts > 0) {
        if (text_[kLast] == '9' && counts >= 10) {
            at = PutTen(at);
            counts -= 10;
        } else {
            Increment();
            at = PutOne(at);
            --counts;
        }
    }
    return at;
}

char* RecordCount::PutOne(char* at) {
    const std::string_view text = Text();
    std::memcpy(at, text.data(), kRoom);
    return at + text.size() + 1;
}

namespace {

// Ten texts of `length` bytes that differ in the byte before the last only, its digits 0 to 9,
// each put with a copy of `Size` bytes from `text`, which the stores of the digit leave as it
// is.
template <std::size_t Size>
char* PutTenTexts(char* at, const char* text, std::size_t length) {
    std::array<char, Size> first;
    std::memcpy(first.data(), text, Size);
    for (char digit = '0'; digit <= '9'; ++digit) {
        std::memcpy(at, first.data(), Size);
        at[length - 2] = digit;
        at += length;
    }
    return at;
}

}  // namespace

// The ten counts after one that ends in 9; the count then ends in 9 again.
char* RecordCount::PutTen(char* at) {
    Increment();
    const std::string_view text = Text();
    const std::size_t length = text.size() + 1;
    at = length <= 8    ? PutTenTexts<8>(at, text.data(), length)
         : length <= 16 ? PutTenTexts<16>(at, text.data(), length)
                        : PutTenTexts<kRoom>(at, text.data(), length);
    text_[kLast] = '9';
    return at;
}

}  // namespace fldcopy
