/*
 * Converts the 74-byte version-1 entry to and from its struct, using one offset table for both
 * directions. The port settings and the call information pass through as raw blocks, so their
 * bytes come back unchanged without being interpreted.
 */
#include "dirfile/entry_v1.h"

#include <cstring>

namespace dirfile {
namespace {

constexpr std::size_t kName = 0;
constexpr std::size_t kPhoneNumber = 25;
// The rate is kept as two separate bytes, low first; Rate() joins them, so 0x00 and 0x4B give
// 19200.
constexpr std::size_t kBaudLow = 46;
constexpr std::size_t kBaudHigh = 47;
constexpr std::size_t kPortSettings = 48;
constexpr std::size_t kScript = 52;
// Eleven bytes, 61 to 71: the date takes the first nine and the call count the last two.
constexpr std::size_t kConnectionInfo = 61;
constexpr std::size_t kProtocol = 72;
constexpr std::size_t kEmulation = 73;

}  // namespace

DirectoryEntryV1 DecodeEntryV1(const std::uint8_t* at) {
    DirectoryEntryV1 entry;
    entry.Name.Decode(at + kName);
    entry.PhoneNumber.Decode(at + kPhoneNumber);
    entry.IntBaudLow = at[kBaudLow];
    entry.IntBaudHigh = at[kBaudHigh];
    std::memcpy(entry.PortSettings.data(), at + kPortSettings, entry.PortSettings.size());
    entry.Script.Decode(at + kScript);
    std::memcpy(entry.ConnectionInfo.data(), at + kConnectionInfo, entry.ConnectionInfo.size());
    entry.Protocol = at[kProtocol];
    entry.Emulation = at[kEmulation];
    return entry;
}

void EncodeEntryV1(const DirectoryEntryV1& entry, std::uint8_t* at) {
    entry.Name.Encode(at + kName);
    entry.PhoneNumber.Encode(at + kPhoneNumber);
    at[kBaudLow] = entry.IntBaudLow;
    at[kBaudHigh] = entry.IntBaudHigh;
    std::memcpy(at + kPortSettings, entry.PortSettings.data(), entry.PortSettings.size());
    entry.Script.Encode(at + kScript);
    std::memcpy(at + kConnectionInfo, entry.ConnectionInfo.data(), entry.ConnectionInfo.size());
    at[kProtocol] = entry.Protocol;
    at[kEmulation] = entry.Emulation;
}

}  // namespace dirfile
