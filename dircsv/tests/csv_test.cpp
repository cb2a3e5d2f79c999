/*
 * Checks the CSV writer and reader on plain cells, with no knowledge of columns. The writer is
 * held to exact bytes; the reader to the cells, the line on which each row starts, and the faults.
 */
#include <gtest/gtest.h>

#include "dircsv/csv_read.h"
#include "dircsv/csv_write.h"

namespace dircsv {
namespace {

using Cells = std::vector<std::string>;

TEST(CsvWrite, QuotesOnlyTheCellsThatNeedItAndEndsRowsInCrLf) {
    // One empty cell is written as two quotes, because a bare line end would read back as no row.
    // Two empty cells need only their comma.
    const struct {
        Cells cells;
        std::string row;
    } cases[] = {
        {{"a", "b c", ""}, "a,b c,\r\n"},
        {{"x,y"}, "\"x,y\"\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"cr\r", "lf\n"}, "\"cr\r\",\"lf\n\"\r\n"},
        {{"'=1", "\xE2\x98\xBA"}, "'=1,\xE2\x98\xBA\r\n"},
        {{""}, "\"\"\r\n"},
        {{"", ""}, ",\r\n"},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendRow(out, c.cells);
        EXPECT_EQ(out, c.row);
    }
}

TEST(CsvRead, TakesWhatSpreadsheetsSave) {
    // Lines ending in LF and in CR LF are mixed on purpose, and the byte order mark must not
    // become part of "NAME".
    const std::string text =
        "\xEF\xBB\xBFNAME,NUMBER\n\"Quoted, comma\",555-0101\nplain,\"555\"\"0102\"\r\n"
        "\"two\r\nlines\",x\n,\n\n";
    const CsvTable table = ReadCsv(text);
    ASSERT_TRUE(table.faults.empty());
    ASSERT_EQ(table.rows.size(), 5u);
    EXPECT_EQ(table.rows[0].cells, (Cells{"NAME", "NUMBER"}));
    EXPECT_EQ(table.rows[1].cells, (Cells{"Quoted, comma", "555-0101"}));
    EXPECT_EQ(table.rows[2].cells, (Cells{"plain", "555\"0102"}));
    EXPECT_EQ(table.rows[3].cells, (Cells{"two\r\nlines", "x"}));
    EXPECT_EQ(table.rows[4].cells, (Cells{"", ""}));
    const std::size_t lines[] = {1, 2, 3, 4, 6};
    for (std::size_t n = 0; n < 5; ++n) {
        EXPECT_EQ(table.rows[n].line, lines[n]) << n;
    }
}

TEST(CsvRead, EmptyLinesHoldNoRowButAQuotedEmptyCellDoes) {
    const CsvTable table = ReadCsv("\r\na\r\n\r\n\"\"\r\n\r\n");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].line, 2u);
    EXPECT_EQ(table.rows[1].cells, (Cells{""}));
    EXPECT_EQ(table.rows[1].line, 4u);
    EXPECT_TRUE(ReadCsv("").rows.empty());
    EXPECT_TRUE(ReadCsv("\xEF\xBB\xBF").rows.empty());
}

TEST(CsvRead, ALineThatIsNoCsvIsAFaultAndTheNextLinesStillRead) {
    const CsvTable table = ReadCsv("a,\"b\"c,d\r\ne,f\r\n\"open,\r\ng\r\n");
    ASSERT_EQ(table.faults.size(), 2u);
    EXPECT_EQ(table.faults[0].line, 1u);
    EXPECT_EQ(table.faults[0].reason, "text after a closing quote");
    EXPECT_EQ(table.faults[1].line, 3u);
    EXPECT_EQ(table.faults[1].reason, "unclosed quote");
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].cells, (Cells{"e", "f"}));
    EXPECT_EQ(table.rows[0].line, 2u);
}

}  // namespace
}  // namespace dircsv
