/*
 * Turns the raw bytes of a menu record into a MenuRecord and back. Both directions go by the same
 * table of field places, so a record whose texts fit decodes to what was encoded.
 */
#include "protmenu/menu_record.h"

#include <algorithm>

namespace protmenu {
namespace {

struct Field {
    std::size_t offset;
    std::size_t size;  // the length byte and the characters
};

constexpr Field kName{1, 21};
constexpr Field kDirectory{22, 26};
constexpr Field kProgram{48, 13};
constexpr Field kParameters{61, 81};

// One byte of the field is the length itself, so a name holds 20 characters: a length byte of 200
// gives 20.
std::string DecodeText(const std::uint8_t* record, Field field) {
    const std::size_t length = std::min<std::size_t>(record[field.offset], field.size - 1);
    const auto* characters = reinterpret_cast<const char*>(record + field.offset + 1);
    return std::string(characters, length);
}

void EncodeText(const std::string& text, Field field, std::uint8_t* record) {
    const std::size_t length = std::min(text.size(), field.size - 1);
    record[field.offset] = static_cast<std::uint8_t>(length);
    std::copy_n(text.begin(), length, record + field.offset + 1);
}

}  // namespace

// `at` must point to kRecordSize readable bytes, since the last field ends at 61 + 81 = 142.
MenuRecord DecodeRecord(const std::uint8_t* at) {
    MenuRecord record;
    record.key = at[0];
    record.name = DecodeText(at, kName);
    record.directory = DecodeText(at, kDirectory);
    record.program = DecodeText(at, kProgram);
    record.parameters = DecodeText(at, kParameters);
    return record;
}

RecordBytes EncodeRecord(const MenuRecord& record) {
    // The zero fill has to come first: EncodeText leaves the bytes after a text alone.
    RecordBytes bytes{};
    bytes[0] = record.key;
    EncodeText(record.name, kName, bytes.data());
    EncodeText(record.directory, kDirectory, bytes.data());
    EncodeText(record.program, kProgram, bytes.data());
    EncodeText(record.parameters, kParameters, bytes.data());
    return bytes;
}

}  // namespace protmenu
