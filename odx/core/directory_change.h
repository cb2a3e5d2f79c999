#pragma once
// What one command changed in the directory in memory, kept small: the bytes of the records
// and of the dialing codes that differ, and the part of EntryOrder that differs, each as it
// was before and after. Either side can be put back.

#include <cstdint>
#include <vector>

#include "odx/core/editor_state.h"

namespace odx {

struct DirectoryChange {
    // One byte that changed. Slots 0 to 199 are the records as they lie in memory (record n,
    // whatever its place in the list; offsets 0 to 113 of the record as the file holds it);
    // slots 200 to 209 are the dialing codes A to J (offsets 0 to 24).
    struct Byte {
        std::uint8_t slot;
        std::uint8_t offset;
        std::uint8_t before;
        std::uint8_t after;
    };
    std::vector<Byte> bytes;

    // EntryOrder from position `orderFirst` on, for as long as it differs.
    int orderFirst = 0;
    std::vector<std::uint8_t> orderBefore;
    std::vector<std::uint8_t> orderAfter;

    bool empty() const { return bytes.empty() && orderBefore.empty(); }
};

DirectoryChange ChangeBetween(const DirectoryImage& before, const DirectoryImage& after);

// Puts the image back as it was before the change, or as it was after.
void PutBefore(const DirectoryChange& change, DirectoryImage& image);
void PutAfter(const DirectoryChange& change, DirectoryImage& image);

}  // namespace odx
