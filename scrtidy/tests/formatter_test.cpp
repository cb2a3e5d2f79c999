/*
 * Formats lists of lines in memory and compares either the text that comes out or just the column
 * where each line begins. Format feeds a whole list to one Formatter, because the indent and the
 * on/off directives carry over from line to line; FormatOne starts afresh for a single line. Tests
 * of indentation turn case changes off to keep the two concerns apart, and the others mostly start
 * from the shipped settings. Expected columns count from 1, so an indent of 1 blank is column 2.
 */
#include "scrtidy/formatter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace scrtidy {
namespace {

using Lines = std::vector<std::string>;

RunSettings Shipped() {
    return DecodeSettings(EmbeddedRecord());
}

// Variable widths, starting column 2, no case changes.
RunSettings IndentOnly() {
    RunSettings settings = Shipped();
    settings.reservedCase = settings.variableCase = settings.labelCase = LetterCase::NoChange;
    return settings;
}

// The order of the lines matters, as each one is formatted in the state left by those before it.
// Each result goes into a string of its own before the next call.
Lines Format(const Lines& lines, const RunSettings& settings) {
    Formatter formatter(settings);
    Lines out;
    for (const std::string& line : lines) {
        out.emplace_back(formatter.Format(line));
    }
    return out;
}

std::string FormatOne(const std::string& line, const RunSettings& settings) {
    return Format({line}, settings).front();
}

// Only blanks are skipped; a tab counts as the start of the text. For an empty line npos + 1 wraps
// round to 0, which cannot be mistaken for a real column.
std::vector<std::size_t> Columns(const Lines& lines) {
    std::vector<std::size_t> columns;
    for (const std::string& line : lines) {
        columns.push_back(line.find_first_not_of(' ') + 1);
    }
    return columns;
}

using Columns_ = std::vector<std::size_t>;

// The widths come from the keyword: IF adds 3 (column 2 to 5), SWITCH 7 (2 to 9), CASE and DEFAULT
// 5 (9 to 14). A closing word takes its width off before it is written, while ELSE steps back for
// its own line alone.
TEST(Indentation, BlocksWithVariableWidths) {
    EXPECT_EQ(Columns(Format({"IF x", "y", "ELSE", "z", "ENDIF"}, IndentOnly())),
              (Columns_{2, 5, 2, 5, 2}));
    EXPECT_EQ(Columns(Format(
                  {"SWITCH n", "CASE 1", "x", "ENDCASE", "DEFAULT", "y", "ENDCASE", "ENDSWITCH"},
                  IndentOnly())),
              (Columns_{2, 9, 14, 9, 9, 14, 9, 2}));
}

// With a base of 0 the ELSE would step back from indent 3 to 0. In that one situation it stays at
// column 4 with the body, while ENDIF still returns to column 1.
TEST(Indentation, ElseAtColumnOneStaysWithTheBody) {
    RunSettings settings = IndentOnly();
    settings.baseIndent = 0;
    EXPECT_EQ(Columns(Format({"IF x", "y", "ELSE", "z", "ENDIF"}, settings)),
              (Columns_{1, 4, 4, 4, 1}));
}

// Each opening word now adds 4, so SWITCH and CASE step no further than IF, and the closing words
// take off the same 4.
TEST(Indentation, FixedWidth) {
    RunSettings settings = IndentOnly();
    settings.fixedIndentWidth = 4;
    EXPECT_EQ(Columns(Format({"IF x", "SWITCH n", "CASE 1", "IF y", "a", "ELSE", "b", "ENDIF",
                              "ENDCASE", "ENDSWITCH", "ELSE", "c", "ENDIF"},
                             settings)),
              (Columns_{2, 6, 10, 14, 18, 14, 18, 14, 10, 6, 2, 6, 2}));
}

// The bracket in if(x) ends the word, so it opens a block, and iffy is a different word and does
// not.
TEST(Indentation, KeywordsAreMatchedAsFirstWordInAnyCase) {
    EXPECT_EQ(Columns(Format({"  if(x)", "y", "EndIf ; done", "x", "iffy", "z"}, IndentOnly())),
              (Columns_{2, 5, 2, 2, 2, 2}));
    // A tab before the keyword hides it; the new indent goes before the tab.
    EXPECT_EQ(Format({"\tIF x", "y"}, IndentOnly()), (Lines{" \tIF x", " y"}));
}

// Surplus closing words leave no debt: the indent stays at 1, and the later IF still moves its
// body to column 5.
TEST(Indentation, ClosersWithoutOpenersStopAtTheBase) {
    EXPECT_EQ(Columns(Format({"ENDIF", "ENDSWITCH", "x", "IF a", "y"}, IndentOnly())),
              (Columns_{2, 2, 2, 2, 5}));
}

// The flush setting concerns lines that begin with the remark. A remark behind other text stays
// where it is on its line, and ENDIF still closes its block with one behind it.
TEST(Indentation, CommentLines) {
    const Lines lines = {"IF x", "   ; remark", "y ; trailing remark", "ENDIF ; closes", "z"};
    EXPECT_EQ(Format(lines, IndentOnly()),
              (Lines{" IF x", "; remark", "    y ; trailing remark", " ENDIF ; closes", " z"}));
    RunSettings indented = IndentOnly();
    indented.commentsFlush = false;
    EXPECT_EQ(Format(lines, indented),
              (Lines{" IF x", "    ; remark", "    y ; trailing remark", " ENDIF ; closes", " z"}));
}

TEST(Indentation, LongLinesArePulledBackToEndByColumn240) {
    RunSettings settings = IndentOnly();
    // Inside three blocks the indent is 10: 230 characters still end by column 240, 235 pull
    // the indent back to 5, and it stays there.
    const std::string long230(230, 'x');
    const std::string long235(235, 'x');
    EXPECT_EQ(Columns(Format({"IF a", "IF b", "IF c", long230}, settings)),
              (Columns_{2, 5, 8, 11}));
    // After the pull to 5, y stays at column 6, and ENDIF takes off 3, which leaves 2, so it and z
    // stand at column 3 and not at the 8 the nesting alone would give.
    const Lines out = Format({"IF a", "IF b", "IF c", long235, "y", "ENDIF", "z"}, settings);
    EXPECT_EQ(Columns(out), (Columns_{2, 5, 8, 6, 6, 3, 3}));
    // A work copy longer than 240 is written unchanged with no indent.
    const std::string long250(250, 'x');
    const Lines longer = Format({"IF a", long250, "y"}, settings);
    EXPECT_EQ(longer[1], long250);
    // The long line brings the indent down to 0, and the next line lifts it to the base of 1. So y
    // stands at column 2 although the IF is still open.
    EXPECT_EQ(Columns(longer), (Columns_{2, 1, 2}));
    // Only the work copy counts: a long remark is not pulled back.
    const std::string remark = "x ;" + std::string(240, 'r');
    EXPECT_EQ(Format({"IF a", remark}, settings)[1], "    " + remark);
}

// A line of blanks comes out with no characters at all, and the indent passes over it unchanged to
// y.
TEST(Indentation, EmptyAndBlankLinesBecomeEmpty) {
    EXPECT_EQ(Format({"IF x", "", "      ", "y"}, IndentOnly()), (Lines{" IF x", "", "", "    y"}));
}

// The lines in between do not count either: "if y" opens no block, so z is still at indent 4 and
// the one ENDIF closes the first IF. The line that switches off keeps its leading blanks, and both
// directives are recognised in either case.
TEST(Directives, LinesBetweenAreCopiedRaw) {
    const Lines lines = {"IF x", "  ;scrtidy- off", "   keep   ", "if y", ";SCRTIDY+", "z",
                         "ENDIF"};
    EXPECT_EQ(Format(lines, Shipped()), (Lines{" If x", "  ;scrtidy- off", "   keep   ", "if y",
                                               ";SCRTIDY+", "    z", " Endif"}));
}

TEST(Directives, OnlyTheWorkCopyCounts) {
    // The directive must stand at the head of the line; a cut before it hides it.
    EXPECT_EQ(Format({"x ;SCRTIDY-", "  y"}, IndentOnly()), (Lines{" x ;SCRTIDY-", " y"}));
    EXPECT_EQ(Format({";SCRTIDY;-", "  y"}, IndentOnly()), (Lines{";SCRTIDY;-", " y"}));
}

// Capitals at column 1 mark what was taken for a label; other lines are indented as usual. A name
// cannot start with a digit, contain a dot or be empty, and only a remark may follow the colon. On
// a label line the remark is put in capitals too.
TEST(Labels, LabelLinesAndLinesThatAreNot) {
    const RunSettings settings = Shipped();
    const struct {
        std::string line;
        std::string out;
    } cases[] = {
        {"   Loop1:", "LOOP1:"},
        {"Loop1: ; back here", "LOOP1: ; BACK HERE"},
        {"loop_2:", "LOOP_2:"},
        {"Loop1: x", " loop1: x"},
        {"1abc:", " 1abc:"},
        {"a:b:", "A:B:"},
        {"a.b:", " a.b:"},
        {"x:", "X:"},
        {":", " :"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatOne(c.line, settings), c.out) << c.line;
    }
}

// Capital begins again after an underscore, so again_here becomes Again_Here.
TEST(Labels, IndentedLabelsTakeTheCurrentIndent) {
    RunSettings settings = Shipped();
    settings.labelsFlush = false;
    settings.labelCase = LetterCase::Capital;
    EXPECT_EQ(Format({"IF x", "again_here:", "ENDIF"}, settings),
              (Lines{" If x", "    Again_Here:", " Endif"}));
}

// Words on other lines keep their case, the target of goto included, while IF and endif still set
// the indent.
TEST(Labels, FastOptionStillCasesLabels) {
    RunSettings settings = Shipped();
    settings.fast = true;
    EXPECT_EQ(Format({"loop1:", "goto loop1", "IF x", "endif"}, settings),
              (Lines{"LOOP1:", " goto loop1", " IF x", " endif"}));
}

// Shipped settings capitalise reserved words, lower variables and raise labels. Words after goto
// or gosub count as labels, yet a reserved word there keeps its own rule, as in "gosub sub". Parts
// joined by an underscore are judged one by one, so dn_CR gives dn_Cr. Double quotes protect text,
// even unclosed to the end of the line; single quotes do not. Words that begin with a digit, and
// &Hff, stay as typed. A remark set off by a blank is lowered here, but one joined to the text
// before it is kept.
TEST(Case, WordsReservedVariablesAndLabels) {
    RunSettings settings = Shipped();
    const struct {
        std::string line;
        std::string out;
    } cases[] = {
        {"goto Loop1", " Goto LOOP1"},
        {"GOSUB part_1 x", " Gosub PART_1 X"},
        {"gosub sub", " Gosub Sub"},
        {"if x goto there", " If x Goto THERE"},
        {"set n5 S0", " Set n5 s0"},
        {"message \"Hello There\" Name", " Message \"Hello There\" name"},
        {"message \"open string", " Message \"open string"},
        {"x;Note Here", " x;Note Here"},
        {"x ; Note Here", " x ; note here"},
        {"\"str\";Note", " \"str\";Note"},
        {"set 8quote 8QUOTE", " Set 8quote 8QUOTE"},
        {"set $Name 'Quoted' x", " Set $name 'quoted' x"},
        {"set X!Y#Z", " Set x!y#z"},
        {"set a.B 3.5e &Hff", " Set a.b 3.5e &Hff"},
        {"cr_lf dn_CR", " Cr_Lf dn_Cr"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatOne(c.line, settings), c.out) << c.line;
    }
}

// UP_CR shows two settings within one word: CR is reserved and goes to lower case, UP is a
// variable and stays in capitals. An Invalid setting leaves its words unchanged.
TEST(Case, EachSettingOnItsOwn) {
    RunSettings settings = IndentOnly();
    settings.reservedCase = LetterCase::Lower;
    settings.variableCase = LetterCase::Upper;
    EXPECT_EQ(FormatOne("UP_CR Xmodem_Rx", settings), " UP_cr xmodem_RX");
    settings.reservedCase = LetterCase::Upper;
    settings.variableCase = LetterCase::Capital;
    EXPECT_EQ(FormatOne("transmit big_name2x.y9z", settings), " TRANSMIT Big_Name2x.Y9z");
    settings.variableCase = LetterCase::Invalid;
    EXPECT_EQ(FormatOne("transmit MiXed", settings), " TRANSMIT MiXed");
    settings.reservedCase = LetterCase::NoChange;
    settings.labelCase = LetterCase::Lower;
    EXPECT_EQ(FormatOne("GoTo THERE", settings), " GoTo there");
}

// A conversion that follows the locale could alter the bytes 0x82 and 0x84, which must come
// through as they are.
TEST(Case, OnlyAsciiLettersChange) {
    RunSettings settings = IndentOnly();
    settings.variableCase = LetterCase::Upper;
    EXPECT_EQ(FormatOne("caf\x82 \x84x", settings), " CAF\x82 \x84X");
}

// Lines of more than 64 characters and words of more than 8 or 16 are taken apart another way
// than short ones: blanks in front make a line long without changing what comes out.
TEST(LongLines, LongLinesAndWordsComeOutAsShortOnes) {
    const RunSettings settings = Shipped();
    const std::string lines[] = {
        "if x ; note",
        "transmit \"a;b\" ; note",
        "x \"a\" ; \"b;c\" ; d",
        "loop_2: ; back",
        "IF ;x",
        "set abcdefg1hijklmno2pqrstuvwxyz big_name2x.y9z",
        "goto ABCDEFGHIJKLMNOPQ9rst",
        "message \"open ; string",
    };
    for (const std::string& line : lines) {
        // Seventy blanks pass the limit of 64 whatever the line's own length. The three at the end
        // must be dropped for the two results to agree.
        const std::string padded = std::string(70, ' ') + line + "   ";
        EXPECT_EQ(FormatOne(padded, settings), FormatOne(line, settings)) << line;
    }
    EXPECT_EQ(FormatOne("set abcdefg1hijklmno2pqrstuvwxyz", settings),
              " Set abcdefg1hijklmno2pqrstuvwxyz");
    RunSettings capital = settings;
    capital.variableCase = LetterCase::Capital;
    capital.labelCase = LetterCase::Lower;
    // The digits inside a long word do not start a new capital, but the underscore does, as in
    // Vw9x.
    EXPECT_EQ(FormatOne("set abcdefg1hijklmno2pqrstu_vw9x gosub ABCDEFGHIJKLMNOPQ9rst", capital),
              " Set Abcdefg1hijklmno2pqrstu_Vw9x Gosub abcdefghijklmnopq9rst");
}

// The piece of 255 is longer than 240 and gets no indent, though its case is still changed. The
// second piece is indented from the base like any line.
TEST(LongLines, PiecesAreFormattedAsLines) {
    const Lines out = Format({std::string(255, 'A'), std::string(45, 'B')}, Shipped());
    EXPECT_EQ(out[0], std::string(255, 'a'));
    EXPECT_EQ(out[1], " " + std::string(45, 'b'));
}

}  // namespace
}  // namespace scrtidy
