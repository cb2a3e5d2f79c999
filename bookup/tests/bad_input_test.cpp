// bookup given hostile input: files of the wrong size, every byte value in the coded fields,
// texts without their NUL, junk, long names, names with ".." and with shell characters. A
// valid-sized file of anything converts by the byte table, field by field and nowhere else;
// anything else is refused with its message and left as it was.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bookup/bookup.h"
#include "bookup/convert.h"
#include "bookup/tests/printed_texts.h"
#include "bookup/tests/version1_fixture.h"
#include "dirfile/directory.h"
#include "platform/dos/testing/captured_output.h"
#include "platform/dos/testing/temp_folder.h"

namespace bookup {
namespace {

using testing::kBanner;
using testing::kConverted;
using testing::kNotVersion1;

// Runs one conversion in the current folder and returns what it printed. The status is expected to
// be 0 for refused input too, so callers tell the outcomes apart by the text.
std::string Convert(const std::vector<std::string>& arguments) {
    dos::testing::CapturedOutput printed;
    EXPECT_EQ(RunBookup(arguments, printed.stream()), 0);
    return printed.Text();
}

// The version-2 entry that the conversion table gives for one version-1 entry.
std::string Converted(const std::string& old) {
    // The cast keeps bytes from 0x80 up positive where char is signed; 0xFF would otherwise count
    // as -1 and spoil the rate and the table index.
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(old[at]); };
    // The rate is stored low byte first: 0x60 at 46 and 0x09 at 47 give 9 * 256 + 96 = 2400.
    const int rate = byte(47) * 256 + byte(46);
    const std::array<int, 6> rates = {300, 1200, 2400, 4800, 9600, 19200};
    // Code 2 stands unless the rate is found in the list, where its position is the code: 9600
    // gives 4, 2400 gives 2 and 301 stays at 2.
    char code = 2;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        code = rates[i] == rate ? static_cast<char>(i) : code;
    }
    // Indexed by the old code, so 3 becomes 12. Codes from 16 up lie outside the table and pass
    // unchanged.
    const std::array<std::uint8_t, 16> emulations = {1,  3,  6,  12, 13, 18, 21, 25,
                                                     27, 28, 29, 30, 31, 32, 24, 0};
    const std::uint8_t protocol = byte(72);
    const std::uint8_t emulation = byte(73);
    // The first 46 bytes are copied, the two rate bytes become the code and a zero, and 24 more
    // bytes are copied, which brings the entry to offset 72, where the protocol goes.
    std::string entry = old.substr(0, 46) + code + '\0' + old.substr(48, 24);
    entry += static_cast<char>(protocol == 2 ? 5 : protocol == 10 ? 11 : protocol);
    entry += static_cast<char>(emulation < 16 ? emulations[emulation] : emulation);
    const std::string nul(1, '\0');
    // The new fields add 40 bytes, blanks closed by NULs, so that an entry grows from 74 to 114
    // bytes.
    return entry + nul + std::string(10, ' ') + nul + std::string(8, ' ') + nul +
           std::string(8, ' ') + nul + nul + std::string(8, ' ') + nul;
}

// The 250 header bytes are kept and 200 entries follow: 250 + 200 * 74 = 15050 bytes become 250 +
// 200 * 114 = 23050.
std::string ConvertedFile(const std::string& old) {
    std::string file = old.substr(0, 250);
    for (std::size_t n = 0; n < 200; ++n) {
        file += Converted(old.substr(250 + 74 * n, 74));
    }
    return file;
}

// Each test runs inside its own temporary folder. `inFolder` must stay below `folder`: it is built
// from that path and is destroyed before it.
class BookupBadInput : public ::testing::Test {
  protected:
    dos::testing::TempFolder folder;
    dos::testing::InFolder inFolder{folder.path()};
};

TEST_F(BookupBadInput, AnyContentOfTheRightSizeConvertsByTheTable) {
    std::string junk(dirfile::kDirectoryV1Size, '\0');
    unsigned seed = 1;
    for (char& c : junk) {
        // Unsigned arithmetic wraps by definition, so the fixed seed gives the same junk on each
        // run and a failure can be repeated.
        seed = seed * 1103515245 + 12345;
        c = static_cast<char>(seed >> 16);
    }
    // Every value of the coded bytes and rate words, one per entry, texts without their NULs.
    std::string sweep(dirfile::kDirectoryV1Size, 'T');
    for (std::size_t n = 0; n < 200; ++n) {
        const std::size_t at = 250 + 74 * n;
        sweep[at + 46] = static_cast<char>(n);
        // The cast keeps the low eight bits: entry 37 gives 259, stored as 3.
        sweep[at + 47] = static_cast<char>(n * 7);
        sweep[at + 72] = static_cast<char>(n + 56);
        sweep[at + 73] = static_cast<char>(255 - n);
    }
    const std::string rates = [] {
        std::string file(dirfile::kDirectoryV1Size, '\0');
        // The six rates with codes of their own come first, then values beside them and at the
        // ends of the 16-bit range, which must all get code 2.
        const int known[] = {300, 1200, 2400, 4800, 9600, 19200, 0, 1, 299, 301, 65535, 38400};
        for (std::size_t n = 0; n < 12; ++n) {
            // Low byte first, as in the file: 300 is 0x012C, stored as 0x2C and 0x01.
            file[250 + 74 * n + 46] = static_cast<char>(known[n] & 0xFF);
            file[250 + 74 * n + 47] = static_cast<char>(known[n] >> 8);
        }
        return file;
    }();
    const std::pair<const char*, std::string> inputs[] = {
        {"all NUL", std::string(dirfile::kDirectoryV1Size, '\0')},
        {"all FF", std::string(dirfile::kDirectoryV1Size, '\xFF')},
        {"junk", junk},
        {"every code byte, no NULs", sweep},
        {"rates", rates},
    };
    // The inputs share one folder, so from the second on each run also has to replace the NEW.DIR
    // of the run before.
    for (const auto& [what, bytes] : inputs) {
        folder.Write("OLD.DIR", bytes);
        EXPECT_EQ(Convert({"OLD.DIR", "NEW.DIR"}), kBanner + kConverted) << what;
        EXPECT_EQ(folder.Read("NEW.DIR"), ConvertedFile(bytes)) << what;
        EXPECT_EQ(folder.Read("OLD.DIR"), bytes) << what;
    }
}

TEST_F(BookupBadInput, EveryByteOfTheCodedFieldsMapsByTheTable) {
    for (int value = 0; value < 256; ++value) {
        std::string old(74, 'x');
        old[72] = static_cast<char>(value);
        old[73] = static_cast<char>(value);
        old[46] = static_cast<char>(value);
        // The two rate bytes add up to 255 here, which those of none of the six known rates do
        // (2400 gives 96 + 9 = 105), so each value must come out with rate code 2.
        old[47] = static_cast<char>(255 - value);
        const dirfile::EntryBytes out = dirfile::EncodeEntry(ConvertEntry(
            dirfile::DecodeEntryV1(reinterpret_cast<const std::uint8_t*>(old.data()))));
        EXPECT_EQ(std::string(out.begin(), out.end()), Converted(old)) << value;
    }
}

TEST_F(BookupBadInput, AWrongSizeIsRefusedAndChangesNothing) {
    const std::string sample = testing::SampleDirectory().bytes();
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{250},
                                   std::size_t{74}, std::size_t{15050 * 2}}) {
        // Two samples make 30100 bytes, the largest size tried, so resize cuts the text and never
        // pads it.
        std::string bytes = sample + sample;
        bytes.resize(size);
        folder.Write("KESTRL.DIR", bytes);
        EXPECT_EQ(Convert({"KESTRL.DIR"}), kBanner + kNotVersion1) << size;
        EXPECT_EQ(folder.Read("KESTRL.DIR"), bytes) << size;
        // Refusal has to come before the renaming: with one name, a late check would already have
        // moved the input to its backup name.
        EXPECT_NE(access("KESTRL.$IR", F_OK), 0) << size;
    }
}

// Names past the 79 characters that DOS allowed, names with "..", and names full of shell
// characters are plain names: the files they name are converted, nothing else happens.
TEST_F(BookupBadInput, LongNamesDotDotAndShellCharactersAreJustNames) {
    const std::string sample = testing::SampleDirectory().bytes();
    // With its extension the name has 204 characters, within the 255 that Linux file systems
    // commonly allow for one name.
    const std::string longBase(200, 'L');
    const std::string deep = std::string(60, 'd') + "/" + std::string(60, 'e') + "/";
    // With one name the backup loses its folder and is put in upper case, so UP/KESTRL.DIR is kept
    // as KESTRL.$IR in the current folder, and the letters of the shell text change as well. With
    // two names the input stays where it was.
    const struct {
        std::string input;
        std::vector<std::string> arguments;
        std::string output;  // where the version-2 file lands
        std::string backup;  // where the input is afterwards
    } cases[] = {
        {longBase + ".DIR", {longBase + ".DIR"}, longBase + ".DIR", longBase + ".$IR"},
        {deep + "OLD.DIR",
         {deep + "OLD.DIR", deep + "NEW.DIR"},
         deep + "NEW.DIR",
         deep + "OLD.DIR"},
        {"UP/KESTRL.DIR", {"UP/../UP/KESTRL.DIR"}, "UP/KESTRL.DIR", "KESTRL.$IR"},
        {"OLD.DIR", {"OLD.DIR", "SUB/../NEW.DIR"}, "NEW.DIR", "OLD.DIR"},
        {"$(touch PWNED);`touch PWNED`|&.DIR",
         {"$(touch PWNED);`touch PWNED`|&.DIR"},
         "$(touch PWNED);`touch PWNED`|&.DIR",
         "$(TOUCH PWNED);`TOUCH PWNED`|&.$IR"},
    };
    for (const auto& c : cases) {
        dos::testing::TempFolder other;
        // Moves from the fixture's folder into this case's own, where the relative names of the
        // case and the PWNED check then apply.
        dos::testing::InFolder in(other.path());
        other.Write(c.input, sample);
        // Gives the name SUB/../NEW.DIR a real folder to pass through.
        other.MakeFolder("SUB");
        Convert(c.arguments);
        EXPECT_EQ(other.Read(c.output).size(), dirfile::kDirectorySize) << c.arguments[0];
        EXPECT_EQ(other.Read(c.backup), sample) << c.arguments[0];
        EXPECT_NE(access("PWNED", F_OK), 0);
    }
}

}  // namespace
}  // namespace bookup
