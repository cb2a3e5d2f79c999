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
        if (text_[kLast] == '9' && text_[kLast - 1] == '9' && counts >= 100) {
            at = PutRun<2>(at);
            counts -= 100;
        } else if (text_[kLast] == '9' && counts >= 10) {
            at = PutRun<1>(at);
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

// The last `Digits` digits of every count from 0 to 10^Digits - 1, in order.
template <std::size_t Digits>
constexpr auto kLastDigits = [] {
    constexpr std::size_t count = Digits == 1 ? 10 : 100;
    std::array<std::array<char, Digits>, count> digits{};
    for (std::size_t n = 0; n < count; ++n) {
        for (std::size_t i = 0, rest = n; i < Digits; ++i, rest /= 10) {
            digits[n][Digits - 1 - i] = static_cast<char>('0' + rest % 10);
        }
    }
    return digits;
}();

// The texts of `length` bytes that differ in their last `Digits` digits only, from all 0 to all
// 9, each put with a copy of `Size` bytes from `text`, which the stores of the digits leave as
// it is.
template <std::size_t Size, std::size_t Digits>
char* PutRunTexts(char* at, const char* text, std::size_t length) {
    std::array<char, Size> first;
    std::memcpy(first.data(), text, Size);
    for (const auto& digits : kLastDigits<Digits>) {
        std::memcpy(at, first.data(), Size);
        std::memcpy(at + length - 1 - Digits, digits.data(), Digits);
        at += length;
    }
    return at;
}

}  // namespace

// The 10 or 100 counts after one that ends in as many nines as `Digits`; the count then ends in
// them again.
template <std::size_t Digits>
char* RecordCount::PutRun(char* at) {
    Increment();
    const std::string_view text = Text();
    const std::size_t length = text.size() + 1;
    at = length <= 8    ? PutRunTexts<8, Digits>(at, text.data(), length)
         : length <= 16 ? PutRunTexts<16, Digits>(at, text.data(), length)
                        : PutRunTexts<kRoom, Digits>(at, text.data(), length);
    std::memset(text_.data() + kLast + 1 - Digits, '9', Digits);
    return at;
}

}  // namespace fldcopy
