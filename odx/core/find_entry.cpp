/*
 * Searches names and numbers for a text, ignoring letter case by comparing upper-case copies with
 * a search text already in upper case.
 */
#include "odx/core/find_entry.h"

#include "platform/dos/names.h"

namespace odx {

std::string SearchTextOf(std::string_view typed) {
    return dos::UpperCase(typed);
}

bool Matches(const dirfile::DirectoryEntry& entry, std::string_view searchText) {
    return dos::UpperCase(entry.Name.Text()).find(searchText) != std::string::npos ||
           dos::UpperCase(entry.PhoneNumber.Text()).find(searchText) != std::string::npos;
}

FindResult FindNextMatch(const DirectoryImage& image, int cursor, std::string_view searchText) {
    for (int step = 1; step < kEntryCount; ++step) {
        // The remainder wraps the search round: from cursor 198, step 1 gives 199 and step 2 gives
        // 0.
        const int position = (cursor + step) % kEntryCount;
        if (Matches(image.Entry(position), searchText)) {
            return {FindResult::Kind::Found, position, {}};
        }
    }
    // The loop stops at step 199, one short of the cursor, so its own entry is tested last and
    // gets a different notice.
    if (Matches(image.Entry(cursor), searchText)) {
        return {FindResult::Kind::NoMoreMatches, cursor, "NO MORE MATCHES FOUND FOR \"%s\""};
    }
    return {FindResult::Kind::NoMatches, cursor, "NO MATCHES FOUND FOR \"%s\""};
}

}  // namespace odx
