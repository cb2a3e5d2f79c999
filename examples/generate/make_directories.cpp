// Writes the sample dialing directories: KESTRL.DIR (version 2) and OLDBOOK.DIR (version 1).
// All systems are made up; numbers use the 555-01xx range kept for fiction.
//
//   make_directories OUTPUT_FOLDER

#include <cstdio>
#include <fstream>
#include <string>

#include "dirfile/directory.h"
#include "dirfile/entry_v1.h"

namespace {

// One row of the sample table, from which both files are built. The members stand in the order the
// rows list them, so inserting or moving one shifts the values of each filled row. An empty row
// takes these defaults and leaves its slot blank.
struct Sample {
    // Tells a blank slot from a used one: both converters test this pointer before they touch the
    // other members. Texts must fit their fields, so a name can have 24 characters and a script,
    // macro, keyboard or note name 8.
    const char* name = nullptr;
    const char* number = "";
    // A version-2 code, not a speed: 5 means 19200, for example. The version-1 sample does not use
    // it and takes its speeds from a list of its own.
    std::int16_t baud = 2;
    std::uint8_t parity = 0, dataBits = 8, stopBits = 1, duplex = 0;
    const char* script = "";
    const char* lastCall = "00/00/00";
    std::int16_t calls = 0;
    // These are version-2 codes as well; the old-format sample replaces protocol and emulation
    // with old codes and has no place for the mode.
    std::uint8_t protocol = 4, emulation = 6, mode = 0;
    const char* password = "";
    const char* macro = "";
    const char* keyboard = "";
    std::uint8_t port = 0;
    const char* note = "";
};

// Slots left blank are marked by a null name.
const Sample kSamples[] = {
    {"NIGHTHAWK BBS", "1-212-555-0101", 4, 0, 8, 1, 0, "NHAWK", "11/03/94", 212, 17, 6, 0, "", "",
     "", 0, "NHAWK"},
    {"Copper Kettle", "555-0102", 2, 0, 8, 1, 0, "", "10/28/94", 35, 4, 6, 0, "", "", "", 0, ""},
    {"THE LIGHTHOUSE", "1-312-555-0103", 5, 0, 8, 1, 0, "LHOUSE", "09/15/94", 98, 5, 7, 0, "",
     "LHMACRO", "", 2, ""},
    {},
    {"Prairie Dog Exchange", "1-402-555-0104", 3, 0, 8, 1, 0, "", "00/00/00", 0, 4, 2, 0, "", "",
     "", 0, ""},
    {"MIDNIGHT OIL", "555-0105", 1, 2, 7, 1, 0, "OIL", "01/02/93", 7, 6, 1, 0, "", "", "", 1, ""},
    {"Harbor Lights Online", "1-617-555-0106", 4, 0, 8, 1, 0, "HARBOR", "07/04/94", 143, 17, 6, 0,
     "", "", "HARBORKB", 0, "HARBOR"},
    {"RIVERBEND", "1-2125550107", 2, 0, 8, 1, 0, "", "12/24/93", 12, 2, 3, 0, "", "", "", 0, ""},
    {"Aardvark Archives", "555-0108", 6, 0, 8, 1, 0, "AARD", "08/08/94", 64, 17, 6, 0, "", "", "",
     3, ""},
    {},
    {},
    {"Blue Spruce Board", "1-303-555-0109", 4, 0, 8, 1, 0, "", "06/30/94", 41, 11, 6, 0, "", "", "",
     0, ""},
    {"CAPE FEAR", "1-910-555-0110", 2, 1, 7, 1, 1, "", "02/14/92", 3, 7, 0, 0, "", "", "", 0, ""},
    {"Desert Rose", "1-602-555-0111", 5, 0, 8, 1, 0, "ROSE", "11/11/94", 88, 13, 12, 0, "", "", "",
     0, ""},
    {"EMERALD CITY", "1-206-555-0112", 7, 0, 8, 1, 0, "EMCITY", "10/31/94", 301, 17, 6, 0, "",
     "EMMAC", "EMKEY", 4, "EMCITY"},
    {"Foghorn", "555-0113", 0, 0, 8, 1, 0, "", "05/05/91", 2, 0, 0, 0, "", "", "", 0, ""},
    {"GRANITE STATE", "1-603-555-0114", 4, 0, 8, 1, 0, "", "09/09/94", 57, 5, 4, 0, "", "", "", 0,
     ""},
    {},
    {"Hilltop Hideaway", "1-802-555-0115", 3, 0, 8, 1, 0, "HILL", "03/17/94", 19, 9, 6, 0, "", "",
     "", 0, ""},
    {"IRON HORSE", "1-412-555-0116", 2, 0, 8, 1, 0, "", "00/00/00", 0, 4, 6, 0, "", "", "", 0, ""},
    {"Juniper Junction", "1-505-555-0117", 4, 0, 8, 1, 0, "", "08/22/94", 26, 17, 5, 0, "", "", "",
     0, ""},
    {"KEYSTONE", "1-717-555-0118", 5, 0, 8, 1, 0, "KEYST", "10/01/94", 77, 12, 6, 0, "", "", "", 0,
     ""},
    {"Lakeside Link", "1-414-555-0119", 2, 0, 8, 1, 0, "", "04/19/93", 9, 1, 8, 0, "", "", "", 0,
     ""},
    {"MAGNOLIA", "1-504-555-0120", 4, 0, 8, 1, 0, "", "07/27/94", 38, 17, 6, 0, "", "", "", 0, ""},
    {},
    {"Northern Star", "1-612-555-0121", 6, 0, 8, 1, 0, "NSTAR", "11/15/94", 120, 17, 6, 0, "", "",
     "", 2, "NSTAR"},
    {"OZARK MOUNTAIN", "1-417-555-0122", 1, 0, 8, 1, 0, "", "01/30/92", 4, 3, 21, 0, "", "", "", 0,
     ""},
    {"Pelican Point", "1-904-555-0123", 4, 0, 8, 1, 0, "", "09/27/94", 45, 8, 6, 0, "", "", "", 0,
     ""},
    {"QUARRY ROAD", "555-0124", 2, 0, 8, 1, 0, "", "06/06/93", 15, 4, 25, 0, "", "", "", 0, ""},
    {"Redwood Relay", "1-707-555-0125", 5, 0, 8, 1, 0, "REDWD", "10/10/94", 66, 17, 6, 0, "", "",
     "", 0, ""},
    {"SILVER DOLLAR", "1-702-555-0126", 4, 0, 8, 1, 0, "", "08/15/94", 52, 14, 6, 0, "", "", "", 0,
     ""},
    {"Tumbleweed", "1-806-555-0127", 2, 0, 8, 1, 0, "", "02/02/94", 11, 4, 30, 0, "", "", "", 0,
     ""},
    {},
    {"UPTOWN EXPRESS", "1-212-555-0128", 8, 0, 8, 1, 0, "UPTOWN", "11/18/94", 402, 17, 6, 0, "",
     "UPMAC", "", 0, "UPTOWN"},
    {"Valley Forge", "1-610-555-0129", 4, 0, 8, 1, 0, "", "05/25/94", 33, 6, 3, 0, "", "", "", 0,
     ""},
    {"WINDY CITY", "1-312-555-0130", 4, 0, 8, 1, 0, "WINDY", "11/02/94", 187, 17, 6, 0, "", "", "",
     0, ""},
    {"Xanadu", "555-0131", 3, 0, 8, 1, 0, "", "03/03/94", 21, 10, 6, 0, "", "", "", 0, ""},
    {"YANKEE CLIPPER", "1-203-555-0132", 2, 0, 8, 1, 0, "", "12/12/93", 14, 4, 31, 0, "", "", "", 0,
     ""},
    {"Zephyr", "1-415-555-0133", 5, 0, 8, 1, 0, "ZEPH", "10/20/94", 59, 17, 6, 0, "", "", "", 0,
     ""},
    {"Direct Line Lab", "", 4, 0, 8, 1, 0, "", "00/00/00", 0, 7, 7, 1, "", "", "", 1, ""},
    {},
    {"ANCHOR POINT", "1-207-555-0134", 4, 0, 8, 1, 0, "", "09/01/94", 28, 17, 6, 0, "", "", "", 0,
     ""},
    {"Bayou Bulletin", "1-318-555-0135", 2, 0, 8, 1, 0, "", "07/07/93", 8, 4, 6, 0, "", "", "", 0,
     ""},
    {"CANYON ECHO", "1-801-555-0136", 4, 0, 8, 1, 0, "ECHO", "10/05/94", 49, 5, 6, 0, "", "", "", 0,
     ""},
};

// One text for each of the labels A to J, so the last one belongs to J. FillCodes reads exactly
// ten elements, and the empty strings are needed to keep the later code in its place.
const char* const kDialingCodes[] = {"ATDT", "ATDT9,", "ATDT1", "ATDP", "ATDT*70,",
                                     "",     "",       "",      "",     "ATZ"};

// Shared by both samples, because the 250-byte header is the same in the two versions.
void FillCodes(dirfile::DialingCodes& codes) {
    for (std::size_t i = 0; i < dirfile::kDialingCodeCount; ++i) {
        codes.codes[i].Set(kDialingCodes[i]);
    }
}

// Builds a version-2 entry from one row, copying the codes unchanged.
dirfile::DirectoryEntry ToEntry(const Sample& s) {
    dirfile::DirectoryEntry entry;
    // Clearing first gives a blank slot its "00/00/00" date, so the early return below already
    // hands back a complete blank entry.
    dirfile::ClearEntry(entry);
    if (s.name == nullptr) {
        return entry;
    }
    entry.Name.Set(s.name);
    entry.PhoneNumber.Set(s.number);
    entry.BaudRate = s.baud;
    entry.Parity = s.parity;
    entry.DataBits = s.dataBits;
    entry.StopBits = s.stopBits;
    entry.Duplex = s.duplex;
    entry.Script.Set(s.script);
    entry.LastCallDate.Set(s.lastCall);
    entry.TotalCalls = s.calls;
    entry.Protocol = s.protocol;
    entry.Emulation = s.emulation;
    entry.Mode = s.mode;
    entry.Password.Set(s.password);
    entry.MacroFile.Set(s.macro);
    entry.KeyboardFile.Set(s.keyboard);
    entry.Port = s.port;
    entry.NoteFile.Set(s.note);
    return entry;
}

// Builds the version-2 file in memory: codes first, then the rows in table order, then the
// encoding of all 200 entries.
std::string Version2() {
    dirfile::DialingDirectory directory;
    FillCodes(directory.codes);
    // The table has fewer rows than the 200 slots. Clearing each slot beforehand gives the unused
    // ones the same values as the blank rows in between.
    for (auto& entry : directory.entries) {
        dirfile::ClearEntry(entry);
    }
    std::size_t n = 0;
    for (const Sample& sample : kSamples) {
        // The row's position becomes the slot number, blank rows included, so the table must not
        // grow beyond 200 rows.
        directory.entries[n++] = ToEntry(sample);
    }
    return dirfile::EncodeDirectory(directory);
}

// The version-1 sample: the same systems in the old layout, with rates in bits per second and
// old protocol and emulation codes. A few carry rates and codes that need care in conversion.
std::string Version1() {
    // The buffer gets its final 15050 bytes at once. Slots that are never encoded stay zero, and
    // the pointer taken next stays valid because the string is not resized afterwards.
    std::string bytes(dirfile::kDirectoryV1Size, '\0');
    auto* at = reinterpret_cast<std::uint8_t*>(bytes.data());
    dirfile::DialingCodes codes;
    FillCodes(codes);
    codes.Encode(at);
    // Both lists are indexed by the slot number modulo 10. The rate 14400, at index 7, has no
    // version-2 code; it lands in slots 7 and 27, which are both in use.
    const std::uint16_t rates[] = {2400, 1200, 9600, 300, 19200, 4800, 2400, 14400, 9600, 2400};
    // Codes 2 and 10 are among those that change in conversion, to 5 and 11. Slot 3 is blank, so
    // code 10 first appears in slot 13.
    const std::uint8_t protocols[] = {2, 0, 4, 10, 5, 1, 6, 3, 2, 9};
    std::size_t n = 0;
    for (const Sample& sample : kSamples) {
        // Only slots 0 to 29 are filled; the remaining 170 keep the zeros of the buffer.
        if (n == 30) {
            break;
        }
        dirfile::DirectoryEntryV1 entry;
        // A blank row is still encoded, with its numbers at zero instead of the defaults that
        // ClearEntry gives a version-2 entry.
        if (sample.name != nullptr) {
            entry.Name.Set(sample.name);
            entry.PhoneNumber.Set(sample.number);
            const std::uint16_t rate = rates[n % 10];
            // Splits the rate for the two byte fields: 14400 is 0x3840, so the low byte is 0x40
            // and the high byte 0x38.
            entry.IntBaudLow = static_cast<std::uint8_t>(rate & 0xFF);
            entry.IntBaudHigh = static_cast<std::uint8_t>(rate >> 8);
            // The order must be parity, data bits, stop bits, duplex, as these four bytes go to
            // offsets 48 to 51 without further conversion.
            entry.PortSettings = {sample.parity, sample.dataBits, sample.stopBits, sample.duplex};
            entry.Script.Set(sample.script);
            // A temporary text field turns the date into its nine-byte stored form, closing NUL
            // included, ready to be copied into the raw block.
            dirfile::TextField<9> date;
            date.Set(sample.lastCall);
            std::copy(date.bytes.begin(), date.bytes.end(), entry.ConnectionInfo.begin());
            // The date fills indexes 0 to 8, so the count goes to 9 and 10; 212 calls are stored
            // as 0xD4 and 0x00.
            dirfile::WriteWord(entry.ConnectionInfo.data() + 9, sample.calls);
            entry.Protocol = protocols[n % 10];
            // The values run from 0 to 16. Slot 16 gets code 16, the first one beyond the sixteen
            // that have a version-2 counterpart.
            entry.Emulation = static_cast<std::uint8_t>(n % 17);
        }
        // Slot n starts at 250 + 74 * n, so the last one filled, slot 29, starts at 2396.
        dirfile::EncodeEntryV1(entry, at + dirfile::kHeaderSize + dirfile::kEntryV1Size * n);
        // The count goes up for blank rows too, which keeps the systems in the same slots as in
        // the version-2 file.
        ++n;
    }
    return bytes;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps bytes equal to a newline from being translated, which would change the
    // exact length that identifies the version. An existing file is replaced.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A folder that does not exist is noticed here too: the open fails, the write then does
    // nothing, and the stream stays in its failed state.
    return static_cast<bool>(out);
}

}  // namespace

// Exit status 2 means wrong usage and 1 a file that could not be written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_directories OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    // If the first file fails, the second is neither built nor written.
    const bool ok = WriteFile(folder + "/KESTRL.DIR", Version2()) &&
                    WriteFile(folder + "/OLDBOOK.DIR", Version1());
    return ok ? 0 : 1;
}
