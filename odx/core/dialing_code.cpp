/*
 * Trims a copy of the code's text, clears the whole slot and writes the copy back, so no old bytes
 * remain behind it.
 */
#include "odx/core/dialing_code.h"

#include <algorithm>
#include <string>

namespace odx {
namespace {

// Unsigned, so that bytes from 0x80 up are kept and not taken for negative values below 0x20.
bool IsTrimmed(unsigned char c) {
    return c == ' ' || c < 0x20 || c == 0x7F;
}

}  // namespace

void TidyDialingCode(dirfile::DialingCode& code) {
    std::string text = code.Text();
    while (!text.empty() && IsTrimmed(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    std::fill(code.bytes.begin(), code.bytes.end(), 0);
    std::copy(text.begin(), text.end(), code.bytes.begin());
}

}  // namespace odx
