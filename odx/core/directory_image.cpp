/*
 * Resets the list order to file order, or copies the directory with its records in list order:
 * with EntryOrder[0] = 5, record 5 comes first in the copy.
 */
#include "odx/core/editor_state.h"

namespace odx {

void DirectoryImage::ResetOrder() {
    for (int n = 0; n < kEntryCount; ++n) {
        EntryOrder[n] = n;
    }
}

dirfile::DialingDirectory DirectoryImage::InListOrder() const {
    dirfile::DialingDirectory ordered;
    ordered.codes = directory.codes;
    for (int n = 0; n < kEntryCount; ++n) {
        ordered.entries[n] = Entry(n);
    }
    return ordered;
}

}  // namespace odx
