// The ZIP tools given hostile input: local headers with huge and negative sizes, lengths past
// the end of the file, every method and every date and time value, names of every byte value;
// download logs that are CR-only, LF-only, junk or too long; names with "..", shell characters
// and more than 79 characters. The walk always ends, every line keeps its columns, and only
// archives that exist and are named are treated.

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/names.h"
#include "platform/dos/testing/temp_folder.h"
#include "ziptools/tests/test_files.h"
#include "ziptools/tests/zip_builder.h"
#include "ziptools/zip_reader.h"
#include "ziptools/zipdate.h"
#include "ziptools/zipnote.h"

namespace ziptools {
namespace {

using Strings = std::vector<std::string>;
using testing::Long;
using testing::Word;

// Fields left out are zero, so each case names just the values it is about.
struct Header {
    std::uint16_t method = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint32_t compressed = 0;
    std::uint32_t uncompressed = 0;
    std::uint16_t nameLength = 0;
    std::uint16_t extraLength = 0;
};

// A local header with any values, whatever follows it.
std::string RawHeader(const Header& h) {
    // The zero after the version word is the flags field: no data descriptor is announced, so the
    // sizes in the header are the ones that count. The zero Long is the checksum.
    return "PK\3\4" + Word(20) + Word(0) + Word(h.method) + Word(h.time) + Word(h.date) + Long(0) +
           Long(h.compressed) + Long(h.uncompressed) + Word(h.nameLength) + Word(h.extraLength);
}

// 46 bytes, more than the 30 of a local header, so a walk that arrives here can read a full
// header's length and finds another signature.
const std::string kCentral = "PK\1\2" + std::string(42, '\0');
// A good entry placed after a bad one: it is listed only if the walk lands exactly on its first
// byte.
const std::string kNext = testing::LocalRecord({.name = "NEXT.TXT", .data = "x"});

TEST(ZipBadInput, HeadersWithAnyValuesGiveFixedColumnsAndAnEnd) {
    std::string everyByte;
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end.
    for (int value = 0; value < 256; ++value) {
        everyByte += static_cast<char>(value);
    }
    // Numbers too wide for their columns keep their first characters: -2147483648 shows as
    // "-214748". The ratio does the same: sizes of -1 and -1 give 100 * (1 + 1) = 200, shown as
    // "20", and two zero sizes give 100, shown as "10". Date and time 0xFFFF unpack to month 15,
    // day 31, year 1980 + 127, and 31:63:62. A size with the top bit set is skipped forward as an
    // unsigned count, which passes the end of these small files, so NEXT.TXT is not listed there.
    // Every list ends with an empty line.
    const struct {
        const char* what;
        std::string bytes;
        Strings lines;  // a line's first 48 columns, or a whole line when it is shorter
        Strings names;  // what follows them
    } cases[] = {
        {"negative sizes: skipped as the 4 GiB they also read as",
         RawHeader({.compressed = 0xFFFFFFFF, .uncompressed = 0xFFFFFFFF, .nameLength = 3}) +
             "NEG" + kNext + kCentral,
         {"     -1     -1 stored   20% 00-00-1980 00:00:00 ", ""},
         {"NEG", ""}},
        {"the smallest size",
         RawHeader({.compressed = 0x80000000, .uncompressed = 1}) + kNext + kCentral,
         {"-214748      1 stored   21% 00-00-1980 00:00:00 ", ""},
         {"", ""}},
        {"the largest size, past the end of the file",
         RawHeader({.compressed = 0x7FFFFFFF, .uncompressed = 0x7FFFFFFF}) + kNext,
         {"21474832147483 stored     % 00-00-1980 00:00:00 ", ""},
         {"", ""}},
        {"a name longer than the file",
         RawHeader({.compressed = 1, .uncompressed = 1, .nameLength = 0xFFFF}) + "SHORT",
         {"      1      1 stored     % 00-00-1980 00:00:00 ", ""},
         {"SHORT", ""}},
        {"the longest extra field, then the next entry",
         RawHeader({.nameLength = 1, .extraLength = 0xFFFF}) + "E" + std::string(0xFFFF, 'x') +
             kNext + kCentral,
         {"               stored   10% 00-00-1980 00:00:00 ",
          "      1      1 stored     % 03-15-1992 14:30:08 ", ""},
         {"E", "NEXT.TXT", ""}},
        {"every bit of method, date and time",
         RawHeader({.method = 0xFFFF, .time = 0xFFFF, .date = 0xFFFF}) + kCentral,
         {"               unknown  10% 15-31-2107 31:63:62 ", ""},
         {"", ""}},
        {"a name of every byte value, cut at column 255",
         RawHeader({.nameLength = 256}) + everyByte + kCentral,
         {"               stored   10% 00-00-1980 00:00:00 ", ""},
         {everyByte.substr(0, 207), ""}},
        {"a header cut short", RawHeader({}).substr(0, 29), {""}, {""}},
    };
    dos::testing::TempFolder folder;
    for (const auto& c : cases) {
        const Strings lines = testing::WalkToDirectory(folder.Write("BAD.ZIP", c.bytes));
        Strings starts;
        Strings names;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), 255u) << c.what;
            starts.push_back(line.substr(0, 48));
            // substr(48) throws on a line shorter than 48 characters, such as the empty last one,
            // while substr(0, 48) just takes what there is.
            names.push_back(line.size() > 48 ? line.substr(48) : "");
        }
        // Comparing whole lists also checks the number of lines, so an entry listed too many or
        // too few fails the case.
        EXPECT_EQ(starts, c.lines) << c.what;
        EXPECT_EQ(names, c.names) << c.what;
    }
}

// The stand-in archiver records each archive it is run on.
constexpr const char* kRecorder = "#!/bin/sh\ncat >/dev/null\nprintf '%s\\n' \"$2\" >> ARCHIVES\n";

// Runs zipnote on a log with a shell script in place of PKZIP.EXE. The script appends its second
// argument to ARCHIVES in the current folder, and Treated reads that file back as the list of
// archives. folder_ must be declared before inside_, which is built from its path.
class ZipnoteBadInput : public ::testing::Test {
  protected:
    void SetUp() override {
        // The script needs its execute bit to be run, and its folder comes first in PATH so that
        // it is found before any other PKZIP.EXE.
        chmod(bin_.Write("PKZIP.EXE", kRecorder).c_str(), 0755);
        environment_.Set("PATH", bin_.path() + ":/usr/bin:/bin");
        archive_ = testing::Archive({{.name = "A.TXT"}});
        // Gives the log name "S/../A.ZIP" a real folder to pass through.
        folder_.MakeFolder("S");
        for (const char* name : {"FOO.ZIP", "BAR.ZIP", "A.ZIP", "`X`;|.ZIP"}) {
            folder_.Write(name, archive_);
        }
    }
    // The archives the archiver was run on, for a log of `bytes`.
    Strings Treated(const std::string& bytes) {
        folder_.Write("LOG", bytes);
        // The script appends, so names recorded for an earlier log would otherwise be counted
        // again.
        std::remove((folder_ / "ARCHIVES").c_str());
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        // `in` is empty, so anything that reads the prompt's input meets its end at once. Even a
        // junk log has to give status 0.
        EXPECT_EQ(RunZipnote({"LOG"}, in, out, err, environment_), 0) << err.str();
        Strings treated;
        std::istringstream recorded(folder_.Read("ARCHIVES"));
        for (std::string line; std::getline(recorded, line);) {
            // Keeps the name after the last slash. Without a slash find_last_of gives npos, and
            // npos + 1 wraps to 0, which keeps the whole line.
            treated.push_back(line.substr(line.find_last_of('/') + 1));
        }
        return treated;
    }

    dos::testing::TempFolder folder_;
    dos::testing::TempFolder bin_;
    dos::testing::InFolder inside_{folder_.path()};
    dos::MapEnvironment environment_;
    std::string archive_;
};

TEST_F(ZipnoteBadInput, OnlyExistingArchivesNamedInTheirColumnsAreTreated) {
    std::string junk(20000, '\0');
    // The fixed seed makes the junk the same in every run. The bytes come from bit 16 upward
    // because the low bits of such a generator repeat after short periods.
    unsigned seed = 11;
    for (char& c : junk) {
        seed = seed * 1103515245 + 12345;
        c = static_cast<char>(seed >> 16);
    }
    // ".ZIP" must start by column 9: in "S/../A.ZIP" it starts in column 7, in "SUB/../FOO.ZIP" in
    // column 11. A lone CR ends no line, so BAR.ZIP in the CR-only log is just later text on
    // FOO.ZIP's line. The NUL case passes its length, 7 + 3 + 2 = 12, since a plain literal would
    // stop at the first NUL.
    const struct {
        const char* what;
        std::string log;
        Strings treated;
    } cases[] = {
        {"empty", "", {}},
        {"CR only: one line", "FOO.ZIP    a\rBAR.ZIP    b\r", {"FOO.ZIP"}},
        {"LF only", "FOO.ZIP    a\nBAR.ZIP    b\n", {"FOO.ZIP", "BAR.ZIP"}},
        {"no line end", "BAR.ZIP", {"BAR.ZIP"}},
        {"a line of 100000 characters",
         "FOO.ZIP" + std::string(100000, 'x') + "\r\nBAR.ZIP\r\n",
         {"FOO.ZIP", "BAR.ZIP"}},
        {"junk", junk, {}},
        {"NULs", std::string("FOO.ZIP\0\0\0\r\n", 12), {"FOO.ZIP"}},
        {"a name with .. in it", "S/../A.ZIP", {"A.ZIP"}},
        {"a name that ends past column 12", "SUB/../FOO.ZIP", {}},
        {"a name that is not there", "GONE.ZIP   x\r\n", {}},
        {"shell characters", "`X`;|.ZIP  a;b|c\r\n", {"`X`;|.ZIP"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Treated(c.log), c.treated) << c.what;
    }
    // No name with shell characters may have left a file X in the folder.
    EXPECT_NE(access("X", F_OK), 0);
    // The script does not write to archives, so the bytes must be just as they were.
    EXPECT_EQ(folder_.Read("FOO.ZIP"), archive_);
}

// Linux names are longer than DOS ones, so a specification is taken whole.
TEST(ZipdateBadInput, SpecificationsOfAnyLengthAreNamesAndNeverRun) {
    dos::testing::TempFolder folder;
    dos::testing::InFolder inside(folder.path());
    const std::string archive = testing::Archive({{.name = "A.TXT"}});
    // "SUB\..\UP.ZIP" passes through this folder, so it has to exist.
    folder.MakeFolder("SUB");
    folder.Write("$(TOUCH X);|&.ZIP", archive);
    folder.Write("UP.ZIP", archive);
    // 204 characters, far beyond the 79 of a DOS path.
    const std::string longName = std::string(200, 'L') + ".ZIP";
    folder.Write(longName, archive);
    // The first specification is in small letters and still finds the file in capitals, whose name
    // is the one printed. The 300 stars match any name, so all three archives are printed, in the
    // order "$", "L", "U".
    const struct {
        std::string specification;
        std::string printed;
    } cases[] = {
        {"$(touch x);|&.zip", "\n$(TOUCH X);|&.ZIP   03-15-92\n"},
        {"SUB\\..\\UP.ZIP", "\nSUB\\..\\UP.ZIP   03-15-92\n"},
        {longName, "\n" + longName + "   03-15-92\n"},
        {std::string(300, '*') + ".ZIP",
         "\n$(TOUCH X);|&.ZIP   03-15-92\n\n" + longName + "   03-15-92\n\nUP.ZIP   03-15-92\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunZipdate({c.specification}, out, err), 0) << c.specification;
        EXPECT_EQ(out.str(), c.printed) << c.specification;
    }
    // Linux tells X from x, so both are looked for: the specification holds "touch x", the file's
    // name "TOUCH X".
    EXPECT_NE(access("X", F_OK), 0);
    EXPECT_NE(access("x", F_OK), 0);
}

}  // namespace
}  // namespace ziptools
