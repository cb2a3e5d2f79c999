// scrtidy given hostile input: scripts that are CR-only, LF-only, junk or NUL-laden, settings
// records with any byte in any position, and names with "..", shell characters or length past
// DOS's. Every line comes out as its own text, changed only in the case of its letters and in
// the blanks before it, and the input is kept in the backup.

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"
#include "scrtidy/format_run.h"
#include "scrtidy/formatter.h"
#include "scrtidy/settings.h"
#include "scrtidy/tests/recording_console.h"

namespace scrtidy {
namespace {

using dos::testing::TempFolder;

// Changes only a to z, whatever the locale, so bytes from 128 on are compared as they are.
std::string Upper(std::string text) {
    for (char& c : text) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }
    return text;
}

// Only blanks are dropped, not tabs or NULs. A line of nothing but blanks must be caught here,
// because substr throws when given npos.
std::string WithoutLeadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

// The backup must equal the script byte for byte, line ends included, even where the formatted
// file gets different ones: a script with CR alone is written with CR LF.
TEST(ScrtidyBadInput, ScriptsOfEveryShapeKeepTheirTextAndTheBackup) {
    std::string junk(5000, '\0');
    unsigned seed = 17;
    for (char& c : junk) {
        // The fixed seed gives the same 5000 bytes on every run. Unsigned arithmetic wraps by
        // definition, and the byte is taken from bit 16 up because the low bits of such a
        // generator repeat after a short period.
        seed = seed * 1103515245 + 12345;
        c = static_cast<char>(seed >> 16);
    }
    const struct {
        const char* what;
        std::string script;
        std::string formatted;  // empty for junk: only the run and the backup are checked
    } cases[] = {
        {"CR only", "if x\rendif\r", " If x\r\n Endif\r\n"},
        {"LF only", "if x\nendif\n", " If x\n Endif\n"},
        {"LF, then CR LF: written back with LF", "if x\nendif\r\n", " If x\n Endif\n"},
        {"LF CR: two line ends", "a\n\rb\r\n", " a\n\n b\n"},
        {"NULs", std::string("if \0x\r\nendif\r\n", 14), std::string(" If \0x\r\n Endif\r\n", 16)},
        {"junk", junk, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // Declared after the folder, so it is destroyed before the folder it was given.
        dos::testing::InFolder inside(folder.path());
        folder.Write("TEST.KSC", c.script);
        testing::RecordingConsole console;
        dos::MapEnvironment environment;
        const RunResult result =
            FormatScript("TEST.KSC", DecodeSettings(EmbeddedRecord()), console, environment);
        EXPECT_EQ(result.end, RunEnd::Done);
        EXPECT_EQ(folder.Read("TEST.BAK"), c.script);
        if (!c.formatted.empty()) {
            EXPECT_EQ(folder.Read("TEST.KSC"), c.formatted);
        }
    }
}

// Tries 14 positions with 256 values each, 3584 records, on 13 lines that open and close blocks.
// Trailing blanks are left in the comparison, so "  keep  " must come out with its last two.
TEST(ScrtidyBadInput, AnyByteInAnyPositionOfTheSettingsFormatsSafely) {
    const std::vector<std::string> lines = {
        "SWITCH n",   "CASE 1",    "IF x ;note",         "  ELSE",    "LOOP1:",
        "goto Loop1", ";SCRTIDY-", "  keep  ",           ";SCRTIDY+", "ENDIF",
        "ENDCASE",    "ENDSWITCH", std::string(250, 'w')};
    for (std::size_t position = 0; position < kValuesSize; ++position) {
        for (int value = 0; value < 256; ++value) {
            SettingsValues values = ValuesOf(EmbeddedRecord());
            values[position] = static_cast<char>(value);
            // Each record gets a new formatter, so no block depth carries over from the record
            // before. Within one record the lines go through in order, as nesting depends on the
            // lines above.
            Formatter formatter(DecodeSettings(WithValues(EmbeddedRecord(), values)));
            for (const std::string& line : lines) {
                const std::string out(formatter.Format(line));
                ASSERT_EQ(Upper(WithoutLeadingBlanks(out)), Upper(WithoutLeadingBlanks(line)))
                    << position << " " << value << " " << line;
                // The difference in length is the number of blanks before the text, which has to
                // stay within kRightBound at any nesting and setting.
                ASSERT_LE(out.size() - WithoutLeadingBlanks(out).size(),
                          static_cast<std::size_t>(kRightBound));
            }
        }
    }
}

TEST(ScrtidyBadInput, NamesWithDotDotShellCharactersOrLongNamesAreOnlyNames) {
    const std::string longName = std::string(200, 'L') + ".KSC";
    const struct {
        std::string file;
        std::string name;
        std::string backup;
    } cases[] = {
        {"TEST.KSC", "SUB/../TEST.KSC", "TEST.BAK"},
        {"$(touch x);`y`.KSC", "$(touch x);`y`.KSC", "$(touch x);`y`.BAK"},
        {longName, longName, std::string(200, 'L') + ".BAK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        dos::testing::InFolder inside(folder.path());
        // SUB has to exist, or the system could not follow SUB/../TEST.KSC.
        folder.MakeFolder("SUB");
        folder.Write(c.file, "if x\r\nendif\r\n");
        testing::RecordingConsole console;
        dos::MapEnvironment environment;
        EXPECT_EQ(FormatScript(c.name, DecodeSettings(EmbeddedRecord()), console, environment).end,
                  RunEnd::Done);
        EXPECT_EQ(folder.Read(c.file), " If x\r\n Endif\r\n");
        EXPECT_EQ(folder.Read(c.backup), "if x\r\nendif\r\n");
        // A shell given the second name would run its touch command and create x, so the absence
        // of x shows that the name was never run.
        EXPECT_NE(access("x", F_OK), 0);
    }
}

}  // namespace
}  // namespace scrtidy
