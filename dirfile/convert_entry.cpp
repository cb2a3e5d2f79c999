/*
 * Converts a version-1 directory to version 2. ConvertDirectoryV1 takes the dialing codes as they
 * are and passes each entry through ConvertEntry, whose steps write different fields of one new
 * entry and so do not depend on each other's order. Texts are copied with all their bytes, also
 * those after the NUL.
 */
#include "dirfile/convert_entry.h"

#include "dirfile/codes.h"

namespace dirfile {
namespace {

// The fastest line speed that version 1 stores: 19200 bits per second.
constexpr std::int16_t kLastVersion1Code = 5;

}  // namespace

void NameNumber(const DirectoryEntryV1& in, DirectoryEntry& out) {
    out.Name = in.Name;
    out.PhoneNumber = in.PhoneNumber;
}

void ProcessBaud(const DirectoryEntryV1& in, DirectoryEntry& out) {
    const auto code = BaudCodeOfRate(in.Rate());
    // 38400 has code 6, above the version-1 limit, and becomes 2, just as rate 0 does, which has
    // no code at all.
    out.BaudRate = code && *code <= kLastVersion1Code ? *code : kUnknownRateCode;
}

void PortSet(const DirectoryEntryV1& in, DirectoryEntry& out) {
    out.Parity = in.PortSettings[0];
    out.DataBits = in.PortSettings[1];
    out.StopBits = in.PortSettings[2];
    out.Duplex = in.PortSettings[3];
}

void ScriptName(const DirectoryEntryV1& in, DirectoryEntry& out) {
    out.Script = in.Script;
}

void ConnectInfo(const DirectoryEntryV1& in, DirectoryEntry& out) {
    out.LastCallDate.Decode(in.ConnectionInfo.data());
    // The call count follows the date directly, so the width of the date field is its offset.
    out.TotalCalls = ReadWord(in.ConnectionInfo.data() + out.LastCallDate.bytes.size());
}

void ConvertProtocol(const DirectoryEntryV1& in, DirectoryEntry& out) {
    out.Protocol = ProtocolFromVersion1(in.Protocol);
}

void ConvertEmulation(const DirectoryEntryV1& in, DirectoryEntry& out) {
    out.Emulation = EmulationFromVersion1(in.Emulation);
}

void FillOutFields(DirectoryEntry& out) {
    // These are spaces and not empty texts, so Empty() is false for the four fields afterwards.
    out.Password.Set("          ");
    out.MacroFile.Set("        ");
    out.KeyboardFile.Set("        ");
    out.Port = 0;
    out.NoteFile.Set("        ");
}

DirectoryEntry ConvertEntry(const DirectoryEntryV1& in) {
    DirectoryEntry out;
    NameNumber(in, out);
    ProcessBaud(in, out);
    PortSet(in, out);
    ScriptName(in, out);
    ConnectInfo(in, out);
    ConvertProtocol(in, out);
    ConvertEmulation(in, out);
    out.Mode = 0;
    FillOutFields(out);
    return out;
}

DialingDirectory ConvertDirectoryV1(std::string_view bytes) {
    // Nothing below checks the length, so the caller must pass a full version-1 file.
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data());
    DialingDirectory directory;
    directory.codes.Decode(at);
    for (std::size_t n = 0; n < kEntryCount; ++n) {
        directory.entries[n] = ConvertEntry(DecodeEntryV1(at + kHeaderSize + kEntryV1Size * n));
    }
    return directory;
}

}  // namespace dirfile
