/*
 * Sorts by rearranging the block's part of EntryOrder, whose values are indexes into the records;
 * the records themselves stay put. CompareEntries settles blank entries first and leaves the rest
 * to the comparison for the chosen key, whose sign the direction may turn. SortMarkedBlock does
 * not check the block itself, so SortRefusal is to be asked beforehand.
 */
#include "odx/core/sort_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "odx/core/last_call.h"
#include "odx/core/marks.h"
#include "platform/dos/names.h"

namespace odx {
namespace {

// The characters of a text field before its NUL, without copying them: a sort compares often.
template <std::size_t Width>
std::string_view TextOf(const dirfile::TextField<Width>& field) {
    std::size_t length = 0;
    // The bound comes first, so a field without a NUL ends at its capacity. The view points into
    // the field and must not outlive it.
    while (length < field.kCapacity && field.bytes[length] != 0) {
        ++length;
    }
    return {reinterpret_cast<const char*>(field.bytes.data()), length};
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// The byte value 0 to 255, letters a to z counted as A to Z.
int UpperByte(char character) {
    // Without the cast, bytes above 127 would be negative where char is signed and sort before the
    // letters.
    return static_cast<std::uint8_t>(dos::UpperChar(character));
}

int CompareNames(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (const int difference = UpperByte(a[i]) - UpperByte(b[i])) {
            return Sign(difference);
        }
    }
    // "Bob" and "BOBBY" agree over three characters, so 3 - 5 makes the shorter one smaller.
    return Sign(static_cast<int>(a.size()) - static_cast<int>(b.size()));
}

// The digits of a telephone number, in order.
struct Digits {
    // As large as the field's capacity, so a text taken from the field by TextOf cannot overrun
    // it.
    std::array<char, decltype(dirfile::DirectoryEntry::PhoneNumber)::kCapacity> digits{};
    std::size_t count = 0;

    explicit Digits(std::string_view number) {
        for (const char character : number) {
            if (character >= '0' && character <= '9') {
                digits[count++] = character;
            }
        }
    }
    std::string_view view() const { return {digits.data(), count}; }
};

int ComparePhoneNumbers(std::string_view a, std::string_view b) {
    const Digits left(a);
    const Digits right(b);
    // Leading zeros count as digits: "0123" is greater than "999". "555-1234" and "5551234" are
    // equal.
    if (left.count != right.count) {
        return left.count < right.count ? -1 : 1;
    }
    return Sign(left.view().compare(right.view()));
}

int CompareKeys(const dirfile::DirectoryEntry& a, const dirfile::DirectoryEntry& b, SortKey key) {
    switch (key) {
        case SortKey::Name:
            return CompareNames(TextOf(a.Name), TextOf(b.Name));
        case SortKey::PhoneNumber:
            return ComparePhoneNumbers(TextOf(a.PhoneNumber), TextOf(b.PhoneNumber));
        case SortKey::BaudRate:
            // The Sign calls keep results to -1, 0 or 1, ready to be multiplied by the direction.
            return Sign(a.BaudRate - b.BaudRate);
        case SortKey::TotalCalls:
            return Sign(a.TotalCalls - b.TotalCalls);
        case SortKey::LastCall:
            return Sign(LastCallDay(TextOf(a.LastCallDate)) - LastCallDay(TextOf(b.LastCallDate)));
    }
    return 0;
}

}  // namespace

int CompareEntries(const dirfile::DirectoryEntry& a, const dirfile::DirectoryEntry& b, SortKey key,
                   SortDirection direction) {
    const bool aBlank = dirfile::IsBlank(a);
    const bool bBlank = dirfile::IsBlank(b);
    if (aBlank || bBlank) {
        // Returned before the direction is applied: a blank `a` against a named `b` gives 1 - 0 =
        // 1 either way, which keeps blanks at the bottom in a descending sort.
        return static_cast<int>(aBlank) - static_cast<int>(bBlank);
    }
    return CompareKeys(a, b, key) * static_cast<int>(direction);
}

Refusal SortRefusal(const EditorState& state) {
    // Without a block both ends are the cursor's index, so the difference is 0 and the marking
    // state needs no test.
    if (state.BlockEnd - state.BlockStart <= 0) {
        return "NOTHING TO SORT!  USE F3 TO MARK AT LEAST TWO ENTRIES FOR SORTING.";
    }
    return {};
}

void SortMarkedBlock(DirectoryImage& image, EditorState& state, SortKey key,
                     SortDirection direction) {
    const auto& records = image.directory.entries;
    auto* first = image.EntryOrder.data() + state.BlockStart;
    // One past the block's end, as the algorithm expects: a block from 3 to 5 sorts positions 3, 4
    // and 5.
    auto* last = image.EntryOrder.data() + state.BlockEnd + 1;
    std::stable_sort(first, last, [&](int a, int b) {
        return CompareEntries(records[a], records[b], key, direction) < 0;
    });
    // Must follow the sort, because it moves BlockStart and BlockEnd onto the cursor. The change
    // is counted even if the order came out the same.
    EndBlock(state);
    state.ChangeCount.Add();
}

}  // namespace odx
