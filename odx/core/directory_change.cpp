/*
 * Records the difference between two directory images as changed bytes plus one stretch of the
 * list order, and writes either side of it back. ChangeBetween compares records, then dialing
 * codes, then the order, so the bytes come out grouped by slot, and PutBytes uses that grouping to
 * handle a record in one go. Since only differences are stored, putting a side back gives the full
 * image only when the target otherwise equals the images compared.
 */
#include "odx/core/directory_change.h"

#include <algorithm>

namespace odx {
namespace {

constexpr int kFirstCodeSlot = kEntryCount;

template <typename Bytes>
void AddDifferences(int slot, const Bytes& before, const Bytes& after, DirectoryChange& change) {
    for (std::size_t offset = 0; offset < before.size(); ++offset) {
        if (before[offset] != after[offset]) {
            change.bytes.push_back({static_cast<std::uint8_t>(slot),
                                    static_cast<std::uint8_t>(offset), before[offset],
                                    after[offset]});
        }
    }
}

void AddRecords(const DirectoryImage& before, const DirectoryImage& after,
                DirectoryChange& change) {
    for (int record = 0; record < kEntryCount; ++record) {
        const dirfile::DirectoryEntry& old = before.directory.entries[record];
        const dirfile::DirectoryEntry& now = after.directory.entries[record];
        if (!(old == now)) {
            // Records are compared in their encoded form, so the offsets are the ones that
            // PutBytes patches.
            AddDifferences(record, dirfile::EncodeEntry(old), dirfile::EncodeEntry(now), change);
        }
    }
}

void AddCodes(const DirectoryImage& before, const DirectoryImage& after, DirectoryChange& change) {
    const auto& old = before.directory.codes.codes;
    const auto& now = after.directory.codes.codes;
    for (std::size_t code = 0; code < old.size(); ++code) {
        AddDifferences(kFirstCodeSlot + static_cast<int>(code), old[code].bytes, now[code].bytes,
                       change);
    }
}

void AddOrder(const DirectoryImage& before, const DirectoryImage& after, DirectoryChange& change) {
    const auto& old = before.EntryOrder;
    const auto& now = after.EntryOrder;
    // Swapping positions 3 and 7 gives first = 3 and last = 8, so five values are kept for each
    // side, the unchanged ones between included.
    const auto first = std::mismatch(old.begin(), old.end(), now.begin()).first - old.begin();
    if (first == kEntryCount) {
        return;
    }
    auto last = kEntryCount;
    // Needs no bounds test: position first is known to differ, so last stays above it.
    while (old[last - 1] == now[last - 1]) {
        --last;
    }
    change.orderFirst = static_cast<int>(first);
    // Record numbers go up to 199 and so fit the eight-bit elements.
    change.orderBefore.assign(old.begin() + first, old.begin() + last);
    change.orderAfter.assign(now.begin() + first, now.begin() + last);
}

// Writes one side of the changed bytes into the image; `side` picks before or after.
void PutBytes(const DirectoryChange& change, std::uint8_t DirectoryChange::Byte::*side,
              DirectoryImage& image) {
    auto byte = change.bytes.begin();
    while (byte != change.bytes.end()) {
        const int slot = byte->slot;
        if (slot >= kFirstCodeSlot) {
            image.directory.codes.codes[slot - kFirstCodeSlot].bytes[byte->offset] = (*byte).*side;
            ++byte;
            continue;
        }
        dirfile::DirectoryEntry& record = image.directory.entries[slot];
        // The record is encoded once, patched with the run of bytes of this slot, then decoded;
        // bytes not listed keep their current values.
        dirfile::EntryBytes bytes = dirfile::EncodeEntry(record);
        for (; byte != change.bytes.end() && byte->slot == slot; ++byte) {
            bytes[byte->offset] = (*byte).*side;
        }
        record = dirfile::DecodeEntry(bytes.data());
    }
}

void PutOrder(int first, const std::vector<std::uint8_t>& order, DirectoryImage& image) {
    // An empty order copies nothing, which leaves EntryOrder alone when only bytes changed.
    std::copy(order.begin(), order.end(), image.EntryOrder.begin() + first);
}

}  // namespace

DirectoryChange ChangeBetween(const DirectoryImage& before, const DirectoryImage& after) {
    DirectoryChange change;
    AddRecords(before, after, change);
    AddCodes(before, after, change);
    AddOrder(before, after, change);
    change.bytes.shrink_to_fit();
    return change;
}

// Successive changes must be put back newest first, as each one expects the state it left behind.
void PutBefore(const DirectoryChange& change, DirectoryImage& image) {
    PutBytes(change, &DirectoryChange::Byte::before, image);
    PutOrder(change.orderFirst, change.orderBefore, image);
}

void PutAfter(const DirectoryChange& change, DirectoryImage& image) {
    PutBytes(change, &DirectoryChange::Byte::after, image);
    PutOrder(change.orderFirst, change.orderAfter, image);
}

}  // namespace odx
