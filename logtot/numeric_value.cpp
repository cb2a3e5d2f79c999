/*
 * Reads a number out of free text in two steps: NumberText copies the leading number without its
 * ignored characters, and strtod converts the copy. TruncatedValue cuts that result down to a
 * whole number.
 */
#include "logtot/numeric_value.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace logtot {
namespace {

bool Ignored(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gathers the characters of the number the text begins with, in strtod's notation.
class NumberText {
  public:
    explicit NumberText(std::string_view text) : text_(text) {}

    std::string Take() {
        Sign();
        const std::size_t whole = Digits();
        std::size_t fraction = 0;
        if (Peek() == '.') {
            Accept('.');
            fraction = Digits();
        }
        // A number needs a digit on at least one side of the point: "5." and ".5" pass, "-" and
        // "." give an empty text.
        if (whole + fraction == 0) {
            return {};
        }
        const char e = Peek();
        if (e == 'e' || e == 'E' || e == 'd' || e == 'D') {
            const std::size_t mark = number_.size();
            // A D exponent is stored as e, which strtod understands: "1D2" becomes "1e2", or 100.
            Accept('e');
            Sign();
            if (Digits() == 0) {
                // Without digits the mark and its sign are dropped again: "12E+" leaves "12".
                number_.resize(mark);
            }
        }
        return number_;
    }

  private:
    char Peek() {
        while (at_ < text_.size() && Ignored(text_[at_])) {
            ++at_;
        }
        // The end of the text reads as a NUL, which no caller accepts, so at_ stays within the
        // text.
        return at_ < text_.size() ? text_[at_] : '\0';
    }
    void Accept(char as) {
        number_ += as;
        ++at_;
    }
    void Sign() {
        const char c = Peek();
        if (c == '+' || c == '-') {
            Accept(c);
        }
    }
    std::size_t Digits() {
        std::size_t count = 0;
        while (IsDigit(Peek())) {
            Accept(text_[at_]);
            ++count;
        }
        return count;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string number_;
};

}  // namespace

double NumericValue(std::string_view text) {
    const std::string number = NumberText(text).Take();
    return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

std::int64_t TruncatedValue(std::string_view text) {
    const double value = std::trunc(NumericValue(text));
    // The range is checked before the cast, which is undefined for a double that does not fit:
    // "1E30" gives 0.
    return std::isfinite(value) && std::fabs(value) < 1e18 ? static_cast<std::int64_t>(value) : 0;
}

}  // namespace logtot
