#pragma once
// Finding an entry by a text in its name or number, as find and find next do.

#include <string>
#include <string_view>

#include "dirfile/entry.h"
#include "odx/core/editor_state.h"

namespace odx {

// The search text as it is kept: letters a to z made upper case.
std::string SearchTextOf(std::string_view typed);

// Whether `searchText` (upper case) occurs in the entry's Name or PhoneNumber, both taken in
// upper case. A blank entry matches no text but the empty one.
bool Matches(const dirfile::DirectoryEntry& entry, std::string_view searchText);

struct FindResult {
    enum class Kind {
        Found,          // `position` is the next matching entry after the cursor
        NoMatches,      // no entry matches
        NoMoreMatches,  // only the cursor's entry matches
    };
    Kind kind;
    int position = 0;
    // For the notice box, with "%s" for the search text; empty when found.
    std::string_view notice;
};

// Examines the 200 entries once from the cursor's on, going round from the last to the
// first: the target is the first match after the cursor.
FindResult FindNextMatch(const DirectoryImage& image, int cursor, std::string_view searchText);

}  // namespace odx
