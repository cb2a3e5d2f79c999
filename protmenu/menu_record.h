#pragma once
// One 142-byte record of filesrec.dat, the menu's data file.
//
//   offset  size  field
//        0     1  key: the character that picks the entry; 255 ends the list of its page
//        1    21  name (up to 20 characters)
//       22    26  directory (up to 25)
//       48    13  program (up to 12)
//       61    81  parameters (up to 80)
//
// Each text is a length byte followed by the characters; the bytes after them are ignored.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace protmenu {

constexpr std::size_t kRecordSize = 142;
constexpr std::uint8_t kEndOfList = 255;

struct MenuRecord {
    std::uint8_t key = kEndOfList;
    std::string name;
    std::string directory;
    std::string program;
    std::string parameters;

    friend bool operator==(const MenuRecord&, const MenuRecord&) = default;
};

using RecordBytes = std::array<std::uint8_t, kRecordSize>;

// A length byte larger than its field holds is taken as the field's whole capacity, so a
// damaged record never reaches into its neighbour.
MenuRecord DecodeRecord(const std::uint8_t* at);
// Texts too long for their fields are cut; the bytes after each text are zero.
RecordBytes EncodeRecord(const MenuRecord& record);

}  // namespace protmenu
