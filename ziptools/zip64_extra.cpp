/*
 * Walks the ID-and-size blocks of an extra field to the zip64 one, then hands out its 64-bit
 * values from front to back.
 */
#include "ziptools/zip64_extra.h"

#include "ziptools/little_endian.h"
#include "ziptools/local_header.h"

namespace ziptools {
namespace {

constexpr std::uint16_t kZip64Id = 0x0001;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The data of the first extra block with ID `id`; a block that runs past the field is cut off.
bool FindBlock(std::string_view extra, std::uint16_t id, std::string_view& data) {
    while (extra.size() >= 4) {
        const std::uint16_t blockId = Word(Bytes(extra));
        const std::size_t size = Word(Bytes(extra) + 2);
        extra.remove_prefix(4);
        if (blockId == id) {
            data = extra.substr(0, size);
            return true;
        }
        // Removing more than the view holds is undefined, so an oversized block just empties it
        // and ends the loop.
        extra.remove_prefix(std::min(size, extra.size()));
    }
    return false;
}

// `data` moves on only when a value is taken: if `compressed` alone holds the marker, it gets the
// first eight bytes.
void TakeValue(std::string_view& data, std::uint64_t& field) {
    if (field != kZip64Marker || data.size() < 8) {
        return;
    }
    field = Quad(Bytes(data));
    data.remove_prefix(8);
}

}  // namespace

bool ApplyZip64Extra(std::string_view extra, EntrySizes& sizes) {
    std::string_view data;
    if (!FindBlock(extra, kZip64Id, data)) {
        return false;
    }
    TakeValue(data, sizes.uncompressed);
    TakeValue(data, sizes.compressed);
    TakeValue(data, sizes.offset);
    return true;
}

}  // namespace ziptools
