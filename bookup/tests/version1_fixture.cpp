/*
 * Builds version-1 directory images in memory. The constructor encodes the dialing codes into a
 * buffer of NULs, SetEntry encodes one entry over its slot, and SampleDirectory combines the two
 * with entries made by EntryV1.
 */
#include "bookup/tests/version1_fixture.h"

#include "dirfile/directory.h"

namespace bookup::testing {

Version1Fixture::Version1Fixture() : bytes_(dirfile::kDirectoryV1Size, '\0') {
    dirfile::DialingCodes codes;
    const char* const texts[] = {"ATDT", "ATDT9,", "ATDT1", "ATDP", "", "", "", "", "", "ATZ"};
    for (std::size_t i = 0; i < dirfile::kDialingCodeCount; ++i) {
        codes.codes[i].Set(texts[i]);
    }
    // Code 4 was set to an empty text, so byte 20 lies behind its end; a conversion that copied
    // texts instead of whole fields would lose it.
    codes.codes[4].bytes[20] = 0xEE;  // meaningless bytes after a NUL travel along as well
    codes.Encode(reinterpret_cast<std::uint8_t*>(bytes_.data()));
}

// The position counts from 0 and is not checked, so it must name a slot inside the buffer.
void Version1Fixture::SetEntry(std::size_t n, const dirfile::DirectoryEntryV1& entry) {
    auto* at = reinterpret_cast<std::uint8_t*>(bytes_.data());
    dirfile::EncodeEntryV1(entry, at + dirfile::kHeaderSize + dirfile::kEntryV1Size * n);
}

dirfile::DirectoryEntryV1 EntryV1(const char* name, const char* number, std::uint16_t rate,
                                  std::uint8_t protocol, std::uint8_t emulation) {
    dirfile::DirectoryEntryV1 entry;
    entry.Name.Set(name);
    entry.PhoneNumber.Set(number);
    // The rate is split into two bytes: 2400 is 0x0960, stored as low 0x60 and high 0x09.
    entry.IntBaudLow = static_cast<std::uint8_t>(rate & 0xFF);
    entry.IntBaudHigh = static_cast<std::uint8_t>(rate >> 8);
    entry.PortSettings = {2, 7, 1, 1};
    entry.Script.Set("LOGON");
    const char date[] = "11/03/94";
    // sizeof counts the closing NUL, so the date fills bytes 0 to 8 and the word written next
    // starts right behind it at 9.
    std::copy(date, date + sizeof date, entry.ConnectionInfo.begin());
    dirfile::WriteWord(entry.ConnectionInfo.data() + 9, 300);
    entry.Protocol = protocol;
    entry.Emulation = emulation;
    return entry;
}

Version1Fixture SampleDirectory() {
    Version1Fixture fixture;
    fixture.SetEntry(0, EntryV1("NIGHTHAWK BBS", "1-212-555-0101", 2400, 2, 2));
    fixture.SetEntry(1, EntryV1("Copper Kettle", "555-0102", 19200, 10, 15));
    fixture.SetEntry(3, EntryV1("Prairie Dog Exchange", "1-402-555-0104", 14400, 1, 16));
    fixture.SetEntry(199, EntryV1("LAST SLOT", "555-0199", 300, 5, 0));
    return fixture;
}

}  // namespace bookup::testing
