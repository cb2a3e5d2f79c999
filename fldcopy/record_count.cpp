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

std::string_view RecordCount::Text() const {
    const std::size_t start = std::min(first_, kLast + 1 - kWidth);
    return {text_.data() + start, kLast + 1 - start};
}

char* RecordCount::PutThen(char* at, char end) {
    const std::string_view text = TextThen(end);
    std::memcpy(at, text.data(), kRoom);
    return at + text.size();
}

std::string_view RecordCount::TextThen(char end) {
    text_[kLast + 1] = end;
    const std::string_view text = Text();
    return {text.data(), text.size() + 1};
}

}  // namespace fldcopy
