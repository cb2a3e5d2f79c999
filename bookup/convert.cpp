#include "bookup/convert.h"

#include "dirfile/codes.h"
#include "dirfile/directory.h"
#include "platform/dos/error.h"

namespace bookup {
namespace {

// The fastest line speed that version 1 stores: 19200 bits per second.
constexpr std::int16_t kLastVersion1Code = 5;

bool ReadAll(dos::File& file, void* buffer, std::size_t size) {
    std::size_t got = 0;
    return file.Read(buffer, size, got) == dos::kOk && got == size;
}

}  // namespace

void NameNumber(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out) {
    out.Name = in.Name;
    out.PhoneNumber = in.PhoneNumber;
}

void ProcessBaud(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out) {
    const auto code = dirfile::BaudCodeOfRate(in.Rate());
    out.BaudRate = code && *code <= kLastVersion1Code ? *code : kUnknownRateCode;
}

void PortSet(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out) {
    out.Parity = in.PortSettings[0];
    out.DataBits = in.PortSettings[1];
    out.StopBits = in.PortSettings[2];
    out.Duplex = in.PortSettings[3];
}

void ScriptName(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out) {
    out.Script = in.Script;
}

void ConnectInfo(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out) {
    out.LastCallDate.Decode(in.ConnectionInfo.data());
    out.TotalCalls = dirfile::ReadWord(in.ConnectionInfo.data() + out.LastCallDate.bytes.size());
}

void ConvertProtocol(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out) {
    out.Protocol = dirfile::ProtocolFromVersion1(in.Protocol);
}

void ConvertEmulation(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out) {
    out.Emulation = dirfile::EmulationFromVersion1(in.Emulation);
}

void FillOutFields(dirfile::DirectoryEntry& out) {
    out.Password.Set("          ");
    out.MacroFile.Set("        ");
    out.KeyboardFile.Set("        ");
    out.Port = 0;
    out.NoteFile.Set("        ");
}

dirfile::DirectoryEntry ConvertEntry(const dirfile::DirectoryEntryV1& in) {
    dirfile::DirectoryEntry out;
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

bool CopyLDCodes(dos::File& in, dos::File& out) {
    std::uint8_t DialingCodes[dirfile::kHeaderSize];
    return ReadAll(in, DialingCodes, sizeof DialingCodes) &&
           out.Write(DialingCodes, sizeof DialingCodes) == dos::kOk;
}

bool Convert(dos::File& in, dos::File& out) {
    if (!CopyLDCodes(in, out)) {
        return false;
    }
    for (std::size_t EntryNumber = 1; EntryNumber <= dirfile::kEntryCount; ++EntryNumber) {
        dirfile::EntryV1Bytes old{};
        if (!ReadAll(in, old.data(), old.size())) {
            return false;
        }
        const dirfile::EntryBytes converted =
            dirfile::EncodeEntry(ConvertEntry(dirfile::DecodeEntryV1(old.data())));
        if (out.Write(converted.data(), converted.size()) != dos::kOk) {
            return false;
        }
    }
    return true;
}

}  // namespace bookup
