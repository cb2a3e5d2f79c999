/*
 * Chooses the change from the number's text and makes it inside the field itself.
 */
#include "acswap/phone.h"

#include <cstring>
#include <string>

namespace acswap {
namespace {

constexpr std::size_t area_length = 5;    // "1-nnn"
constexpr std::size_t prefix_length = 6;  // the area and the "-" after it
constexpr std::size_t local_dash = 3;     // nnn-nnnn

// `length` is that of the old text. For 1-212-555-1212 it is 14: 8 characters move to the front
// and bytes 8 to 14 are cleared, the old end included. The two ranges overlap, hence memmove.
void remove_area(phone_number& number, std::size_t length) {
    const std::size_t rest = length > prefix_length ? length - prefix_length : 0;
    std::memmove(number.bytes.data(), number.bytes.data() + prefix_length, rest);
    std::memset(number.bytes.data() + rest, 0, length + 1 - rest);
}

}  // namespace

area_change swap_area(phone_number& number, std::string_view old_area, std::string_view new_area) {
    const std::string text = number.Text();
    if (text.size() >= area_length && text.compare(0, area_length, old_area) == 0) {
        remove_area(number, text.size());
        return area_change::removed;
    }
    if (text.size() > local_dash && text[local_dash] == '-' &&
        text.size() + prefix_length <= phone_number::kCapacity) {
        number.Set(std::string(new_area) + "-" + text);
        return area_change::added;
    }
    return area_change::none;
}

}  // namespace acswap
