/*
 * Defines how the fields of an entry travel to and from their CSV cells. Templates take a field as
 * a member pointer and yield a write and a read function; Text, Code and Number pair these with a
 * column name, and FieldColumns lists the pairs. Field, code table and range are template
 * arguments, so the functions carry no state and fit the plain function pointers of FieldColumn.
 * The readers store only after the cell has converted, so a refused cell leaves its field
 * unchanged.
 */
#include "dircsv/columns.h"

#include <type_traits>

#include "dircsv/code_cell.h"
#include "dircsv/text_cell.h"

namespace dircsv {
namespace {

using dirfile::DirectoryEntry;

template <auto Field>
std::string WriteText(const DirectoryEntry& entry) {
    return TextToCell((entry.*Field).Text());
}

template <auto Field>
bool ReadText(std::string_view cell, DirectoryEntry& entry, std::string& reason) {
    auto& field = entry.*Field;
    std::string bytes;
    // The limit comes from the field's own type, with the reference stripped so that kCapacity can
    // be named. Unlike ReadCode and ReadNumber, there is no early return for an empty cell.
    if (!CellToText(cell, std::remove_reference_t<decltype(field)>::kCapacity, bytes, reason)) {
        return false;
    }
    field = {};  // NULs after the text, whatever the blank entry held there
    field.Set(bytes);
    return true;
}

template <auto Field, const CodeTable& (*Table)()>
std::string WriteCode(const DirectoryEntry& entry) {
    return CodeToCell(Table(), entry.*Field);
}

template <auto Field, const CodeTable& (*Table)()>
bool ReadCode(std::string_view cell, DirectoryEntry& entry, std::string& reason) {
    int code = 0;
    if (Trimmed(cell).empty()) {
        return true;
    }
    if (!CellToCode(Table(), cell, code, reason)) {
        return false;
    }
    // The cast does not check anything, so the table's range and its number of names must fit the
    // field's type.
    entry.*Field = static_cast<std::remove_reference_t<decltype(entry.*Field)>>(code);
    return true;
}

template <auto Field>
std::string WriteNumber(const DirectoryEntry& entry) {
    // A byte-sized field is promoted to int here, so 8 data bits come out as the digit 8 and not
    // as a character.
    return std::to_string(entry.*Field);
}

template <auto Field, int Lowest, int Highest>
bool ReadNumber(std::string_view cell, DirectoryEntry& entry, std::string& reason) {
    int number = 0;
    if (Trimmed(cell).empty()) {
        return true;
    }
    // The range is checked on the int, before the cast narrows it: 300 in a 0 to 255 column is
    // refused instead of being stored as 44.
    if (!CellToNumber(cell, Lowest, Highest, number, reason)) {
        return false;
    }
    entry.*Field = static_cast<std::remove_reference_t<decltype(entry.*Field)>>(number);
    return true;
}

template <auto Field>
constexpr FieldColumn Text(std::string_view name) {
    return {name, WriteText<Field>, ReadText<Field>};
}

template <auto Field, const CodeTable& (*Table)()>
constexpr FieldColumn Code(std::string_view name) {
    return {name, WriteCode<Field, Table>, ReadCode<Field, Table>};
}

template <auto Field, int Lowest, int Highest>
constexpr FieldColumn Number(std::string_view name) {
    return {name, WriteNumber<Field>, ReadNumber<Field, Lowest, Highest>};
}

}  // namespace

const std::array<FieldColumn, kFieldColumnCount>& FieldColumns() {
    // The number of columns listed must match kFieldColumnCount. One too many does not compile,
    // but one too few does, and leaves a last column with null function pointers.
    static const std::array<FieldColumn, kFieldColumnCount> columns = {
        Text<&DirectoryEntry::Name>("NAME"),
        Text<&DirectoryEntry::PhoneNumber>("NUMBER"),
        Code<&DirectoryEntry::BaudRate, BaudCodes>("BAUD"),
        Code<&DirectoryEntry::Parity, ParityCodes>("PARITY"),
        Number<&DirectoryEntry::DataBits, 0, 255>("DATA BITS"),
        Number<&DirectoryEntry::StopBits, 0, 255>("STOP BITS"),
        Code<&DirectoryEntry::Duplex, DuplexCodes>("DUPLEX"),
        Code<&DirectoryEntry::Port, PortCodes>("PORT"),
        Text<&DirectoryEntry::Script>("SCRIPT"),
        Code<&DirectoryEntry::Protocol, ProtocolCodes>("PROTOCOL"),
        Code<&DirectoryEntry::Emulation, TerminalCodes>("TERMINAL"),
        Code<&DirectoryEntry::Mode, ModeCodes>("MODE"),
        Text<&DirectoryEntry::Password>("PASSWORD"),
        Text<&DirectoryEntry::MacroFile>("META FILE"),
        Text<&DirectoryEntry::KeyboardFile>("KBD FILE"),
        Text<&DirectoryEntry::NoteFile>("NOTE FILE"),
        Text<&DirectoryEntry::LastCallDate>("LAST CALL"),
        Number<&DirectoryEntry::TotalCalls, -32768, 32767>("TOTAL CALLS"),
    };
    return columns;
}

DirectoryEntry BlankEntry() {
    DirectoryEntry entry;
    dirfile::ClearEntry(entry);
    return entry;
}

}  // namespace dircsv
