// acswap given hostile input: directories of junk and of texts without their NUL, tails of
// every length, area codes with every byte value, names with ".." and shell characters. Only
// the telephone numbers change, by the rules, and never beyond their 21 bytes.

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "acswap/acswap.h"
#include "acswap/args.h"
#include "dirfile/directory.h"
#include "platform/dos/testing/captured_output.h"
#include "platform/dos/testing/temp_folder.h"

namespace acswap {
namespace {

constexpr std::size_t kNumber = 25;  // the number's offset in an entry
constexpr std::size_t kNumberSize = 21;

// Hands the status back instead of checking it, so that each test can name its case when the check
// fails.
std::string Swap(const std::vector<std::string>& argv, int& status) {
    dos::testing::CapturedOutput printed;
    status = run(argv, printed.stream());
    return printed.Text();
}

// The 21 bytes of a number after the rewrite with 1-212 and 1-718, by the rules.
std::string Rewritten(std::string field) {
    // Without a NUL, find gives npos and the minimum is 20: the last byte of the field never
    // counts as text.
    const std::string text = field.substr(0, std::min(field.find('\0'), kNumberSize - 1));
    if (text.compare(0, 5, "1-212") == 0 && text.size() >= 5) {
        const std::string rest = text.size() > 6 ? text.substr(6) : "";
        field.replace(0, rest.size(), rest);
        // The end is one past the old text. For 1-212-555-0101-123456 the text is the first 20
        // characters and 14 remain, so bytes 14 to 20 are cleared, the final 6 among them.
        std::fill(field.begin() + static_cast<std::ptrdiff_t>(rest.size()),
                  field.begin() + static_cast<std::ptrdiff_t>(text.size()) + 1, '\0');
    } else if (text.size() > 3 && text[3] == '-' && text.size() <= 14) {
        const std::string number = "1-718-" + text;
        // The NUL is written with the text and the bytes after it stay. A text of 14 characters
        // gives 20, and its NUL takes the last byte of the field.
        field.replace(0, number.size() + 1, number + '\0');
    }
    return field;
}

// Works out the expected file apart from the code under test. The loop stops when fewer than 74
// bytes are left, so a short tail is not in the result.
std::string Copied(const std::string& old) {
    std::string copy = old.substr(0, dirfile::kHeaderSize);
    for (std::size_t at = dirfile::kHeaderSize; at + 74 <= old.size(); at += 74) {
        std::string entry = old.substr(at, 74);
        entry.replace(kNumber, kNumberSize, Rewritten(entry.substr(kNumber, kNumberSize)));
        copy += entry;
    }
    return copy;
}

class AcswapBadInput : public ::testing::Test {
  protected:
    dos::testing::TempFolder folder;
    dos::testing::InFolder inFolder{folder.path()};
};

TEST_F(AcswapBadInput, OnlyTheNumbersChangeWhateverTheEntriesHold) {
    // The 73 extra bytes are the longest tail that is still no entry.
    std::string junk(dirfile::kDirectoryV1Size + 73, '\0');
    unsigned seed = 5;
    for (char& c : junk) {
        // The seed is fixed, so each run tests the same junk; unsigned overflow wraps by the rules
        // of the language.
        seed = seed * 1103515245 + 12345;
        c = static_cast<char>(seed >> 16);
    }
    // Numbers that are their whole field, with no NUL, and the area codes at every place.
    std::string full(dirfile::kDirectoryV1Size + 74 * 3, '7');
    // The shorter texts run on into the sevens around them, so all six read as 20 characters. The
    // four that begin with 1-212 shrink to 14, and the two that begin with 555- have no room for
    // an area and stay.
    const char* numbers[] = {
        "1-212-555-0101-123456", "555-55555555555555555", "1-212-", "1-212", "555-", "1-2125"};
    for (std::size_t n = 0; n < 203; ++n) {
        const std::string number = numbers[n % 6];
        full.replace(250 + 74 * n + kNumber, number.size(), number);
    }
    const std::pair<const char*, std::string> inputs[] = {
        {"all NUL", std::string(dirfile::kDirectoryV1Size, '\0')},
        {"all FF", std::string(dirfile::kDirectoryV1Size, '\xFF')},
        {"junk and a tail", junk},
        {"numbers without their NUL, 203 entries", full},
    };
    for (const auto& [what, bytes] : inputs) {
        folder.Write("OLD.DIR", bytes);
        int status = 0;
        Swap({"OLD", "NEW", "1-212", "1-718"}, status);
        // Each input holds at least 200 whole entries, so even junk is copied with success.
        EXPECT_EQ(status, 0) << what;
        EXPECT_EQ(folder.Read("NEW.DIR"), Copied(bytes)) << what;
        EXPECT_EQ(folder.Read("OLD.DIR"), bytes) << what;
    }
}

TEST_F(AcswapBadInput, AreaCodesTakeDigitsOnly) {
    folder.Write("OLD.DIR", std::string(dirfile::kDirectoryV1Size, '\0'));
    for (int value = 1; value < 256; ++value) {
        const char c = static_cast<char>(value);
        // The byte stands in turn as the first digit, the middle digit and the dash. Ten values
        // are therefore valid in each of the first two forms and one in the third.
        for (const std::string& area : {std::string("1-") + c + "12", std::string("1-2") + c + "2",
                                        std::string("1") + c + "212"}) {
            const auto digit = [](char d) { return d >= '0' && d <= '9'; };
            const bool valid = area[1] == '-' && digit(area[2]) && digit(area[3]) && digit(area[4]);
            dos::testing::CapturedOutput printed;
            arguments args;
            EXPECT_EQ(get_args({"OLD", "NEW", area, "1-718"}, args, printed.stream()),
                      valid ? 0 : -1)
                << value;
            // The same string is tried as the new area, as each position has its own check and
            // message.
            EXPECT_EQ(get_args({"OLD", "NEW", "1-212", area}, args, printed.stream()),
                      valid ? 0 : -1)
                << value;
        }
    }
    EXPECT_NE(access("NEW.DIR", F_OK), 0);
}

// The first two cases need TERM to exist for the step back out of it. TERM/../COPY already has
// dots and gets no extension, while the names with shell characters have none and get .DIR. The
// copy is created in upper case, hence TOUCH in the last expected name.
TEST_F(AcswapBadInput, NamesWithDotDotOrShellCharactersAreJustNames) {
    const std::string old(dirfile::kDirectoryV1Size, '\0');
    const struct {
        std::string oldFile;  // as it stands on disk
        std::vector<std::string> argv;
        std::string newFile;  // where the copy lands
    } cases[] = {
        {"TERM/OLD.DIR", {"TERM/../TERM/OLD.DIR", "NEW", "1-212", "1-718"}, "NEW.DIR"},
        {"OLD.DIR", {"OLD", "TERM/../COPY", "1-212", "1-718"}, "TERM/../COPY"},
        {"$(touch PWNED);x.DIR",
         {"$(touch PWNED);x", "`touch PWNED`|&", "1-212", "1-718"},
         "`TOUCH PWNED`|&.DIR"},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder, so a file left by one cannot satisfy the checks of
        // another.
        dos::testing::TempFolder other;
        dos::testing::InFolder in(other.path());
        other.Write(c.oldFile, old);
        other.MakeFolder("TERM");
        int status = 1;
        Swap(c.argv, status);
        EXPECT_EQ(status, 0) << c.argv[0];
        // All the numbers are empty, so the copy must equal the old file byte for byte.
        EXPECT_EQ(other.Read(c.newFile), old) << c.argv[0];
        // A file of this name would mean that a shell had run the text of a file name.
        EXPECT_NE(access("PWNED", F_OK), 0);
    }
}

}  // namespace
}  // namespace acswap
