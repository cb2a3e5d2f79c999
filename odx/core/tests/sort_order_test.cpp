// Sorting a block: the comparison of each key in both directions, blank entries last, the
// LAST CALL date conversion, and sorts of whole blocks, among them 200 entries of any bytes.

#include "odx/core/sort_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <string>

#include "odx/core/last_call.h"

namespace odx {
namespace {

const auto Up = SortDirection::Ascending;
const auto Down = SortDirection::Descending;

// The default number keeps an entry with an empty name from counting as blank. `baud` is the
// stored code, not a speed, and `baud` and `calls` must fit in 16 bits.
dirfile::DirectoryEntry Entry(const std::string& name, const std::string& number = "555",
                              int baud = 2, int calls = 0, const char* date = "00/00/00") {
    dirfile::DirectoryEntry entry;
    dirfile::ClearEntry(entry);
    entry.Name.Set(name);
    entry.PhoneNumber.Set(number);
    entry.BaudRate = static_cast<std::int16_t>(baud);
    entry.TotalCalls = static_cast<std::int16_t>(calls);
    entry.LastCallDate.Set(date);
    return entry;
}

// An entry is blank when both name and number are empty. The baud code and the date that Entry
// still sets do not matter.
dirfile::DirectoryEntry Blank() {
    return Entry("", "");
}

// Reduces a comparison result to -1, 0 or 1, since the tests rely on its sign and not on its size.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(CompareEntries, ComparesEachKeyWithBlankEntriesLastInBothDirections) {
    struct Case {
        const char* name;
        dirfile::DirectoryEntry a;
        dirfile::DirectoryEntry b;
        SortKey key;
        int ascending;  // the sign of the result, ascending; descending is the opposite
    };
    // Names are compared with letters folded to capitals: "[" (0x5B) follows "Z" (0x5A), but would
    // precede it if Z were folded to z (0x7A). Bytes count as unsigned, so 0x82 is 130 and above
    // "Z". Phone numbers are reduced to their digits, and the shorter one comes first: 5550199
    // goes before 12125550101, while 5550199 follows 5550102. Rows expecting 0 with the names X
    // and Y show that the name does not break ties. Two-digit years belong to the 1900s, so
    // 12/31/05 is before 1970.
    const Case cases[] = {
        {"names", Entry("ALPHA"), Entry("BETA"), SortKey::Name, -1},
        {"case is ignored", Entry("Copper Kettle"), Entry("COPPER KETTLE"), SortKey::Name, 0},
        {"Z after a lower-case a", Entry("Zephyr"), Entry("aardvark"), SortKey::Name, 1},
        {"a name ending first is smaller", Entry("CAPE"), Entry("CAPE FEAR"), SortKey::Name, -1},
        {"an empty name is the smallest", Entry("", "555"), Entry("!"), SortKey::Name, -1},
        {"bytes above 127 by their value", Entry("\x82T"), Entry("ZZ"), SortKey::Name, 1},
        {"only letters a to z are folded", Entry("\x82"), Entry("\x90"), SortKey::Name, -1},
        {"[ sorts after Z and before a", Entry("["), Entry("Z"), SortKey::Name, 1},
        {"seven digits before eleven", Entry("X", "555-0199"), Entry("Y", "1 (212) 555-0101"),
         SortKey::PhoneNumber, -1},
        {"punctuation does not count", Entry("X", "1-212-555-0101"), Entry("Y", "1 (212) 555 0101"),
         SortKey::PhoneNumber, 0},
        {"equal lengths compare as numbers", Entry("X", "555-0199"), Entry("Y", "5550102"),
         SortKey::PhoneNumber, 1},
        {"an empty number is the shortest", Entry("X", ""), Entry("Y", "0"), SortKey::PhoneNumber,
         -1},
        {"letters in numbers do not count", Entry("X", "1-800-FLOWERS"), Entry("Y", "1800"),
         SortKey::PhoneNumber, 0},
        {"baud codes", Entry("X", "1", 8), Entry("Y", "1", 0), SortKey::BaudRate, 1},
        {"calls", Entry("X", "1", 2, 41), Entry("Y", "1", 2, 42), SortKey::TotalCalls, -1},
        {"calls are signed", Entry("X", "1", 2, -1), Entry("Y", "1", 2, 0), SortKey::TotalCalls,
         -1},
        {"the largest counts", Entry("X", "1", 2, 32767), Entry("Y", "1", 2, -32768),
         SortKey::TotalCalls, 1},
        {"31 January before 1 February", Entry("X", "1", 2, 0, "01/31/94"),
         Entry("Y", "1", 2, 0, "02/01/94"), SortKey::LastCall, -1},
        {"years before months", Entry("X", "1", 2, 0, "12/31/93"),
         Entry("Y", "1", 2, 0, "01/01/94"), SortKey::LastCall, -1},
        {"never called and 1969 are equal", Entry("X", "1", 2, 0, "00/00/00"),
         Entry("Y", "1", 2, 0, "07/20/69"), SortKey::LastCall, 0},
        {"both before 1970", Entry("X", "1", 2, 0, "01/01/50"), Entry("Y", "1", 2, 0, "12/31/05"),
         SortKey::LastCall, 0},
        {"never called before 1970", Entry("X", "1", 2, 0, "00/00/00"),
         Entry("Y", "1", 2, 0, "01/01/70"), SortKey::LastCall, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Sign(CompareEntries(c.a, c.b, c.key, Up)), c.ascending);
        // Swapping the entries must turn the sign round, as must changing the direction. A sort
        // depends on this consistency, and equal entries stay at 0 in each case.
        EXPECT_EQ(Sign(CompareEntries(c.b, c.a, c.key, Up)), -c.ascending);
        EXPECT_EQ(Sign(CompareEntries(c.a, c.b, c.key, Down)), -c.ascending);
    }
    for (const SortKey key : {SortKey::Name, SortKey::PhoneNumber, SortKey::BaudRate,
                              SortKey::TotalCalls, SortKey::LastCall}) {
        for (const SortDirection direction : {Up, Down}) {
            // The direction must not be applied to blank entries: one goes after even the highest
            // values whether the sort is ascending or descending.
            EXPECT_GT(
                CompareEntries(Blank(), Entry("ZZZ", "999", 8, 32767, "12/31/99"), key, direction),
                0);
            // A number alone or a name alone keeps an entry out of the blank group.
            EXPECT_LT(CompareEntries(Entry("", "1"), Blank(), key, direction), 0);
            EXPECT_LT(CompareEntries(Entry("A", ""), Blank(), key, direction), 0);
            EXPECT_EQ(CompareEntries(Blank(), Blank(), key, direction), 0);
        }
    }
}

TEST(LastCallDay, CountsDaysFrom1970AndGivesEarlierDatesOneValue) {
    struct Case {
        const char* date;
        int day;
    };
    // The text must be eight characters with digits in the month, day and year places; a leading
    // space is not accepted. Excess months and days carry over before the date is tested against
    // 1970, so the written year does not decide. Month 99 of 1969 is March 1977, and day 99 from
    // there is day 2616 + 98 = 2714, which counts. Month 0 of 1970 is December 1969, which does
    // not.
    const Case cases[] = {
        {"01/01/70", 0},
        {"01/02/70", 1},
        {"03/01/72", 790},  // after the leap day of 1972
        {"02/29/72", 789},
        {"03/15/94", 8839},
        {"12/31/99", 10956},
        {"02/30/94", 8826},  // carried: 2 March 1994
        {"03/02/94", 8826},
        {"13/01/99", 10957},  // carried: 1 January 2000
        {"00/15/95", 9114},   // month 0: December 1994
        {"12/15/94", 9114},
        {"01/00/95", 9130},  // day 0: 31 December 1994
        {"99/99/69", 2714},  // month 99 of 1969 lies in 1977
        {"00/00/00", kNoCalendarDay},
        {"12/31/69", kNoCalendarDay},
        {"01/01/00", kNoCalendarDay},
        {"00/01/70", kNoCalendarDay},  // December 1969
        {"", kNoCalendarDay},
        {"3/15/94", kNoCalendarDay},
        {"03/15/9", kNoCalendarDay},
        {"03-15-94", 8839},  // the separators are not read
        {" 3/15/94", kNoCalendarDay},
        {"AB/CD/EF", kNoCalendarDay},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LastCallDay(c.date), c.day) << c.date;
    }
}

// A block still being marked is enough, provided it spans two entries, so marking need not be
// ended first. An empty text means that the sort may go ahead.
TEST(SortRefusal, NeedsABlockOfTwoEntries) {
    struct Case {
        MarkState mark;
        int start;
        int end;
        bool refused;
    };
    const Case cases[] = {
        {MarkState::NoBlock, 5, 5, true},   {MarkState::Marking, 5, 5, true},
        {MarkState::Marked, 5, 5, true},    {MarkState::Marking, 5, 6, false},
        {MarkState::Marked, 0, 199, false},
    };
    for (const Case& c : cases) {
        EditorState state;
        state.MarkState = c.mark;
        state.BlockStart = c.start;
        state.BlockEnd = c.end;
        state.CursorIndex = c.end;
        EXPECT_EQ(
            SortRefusal(state),
            c.refused ? "NOTHING TO SORT!  USE F3 TO MARK AT LEAST TWO ENTRIES FOR SORTING." : "")
            << c.start << "-" << c.end;
    }
}

// The names at positions first to last.
std::string NamesOf(const DirectoryImage& image, int first, int last) {
    // Blank entries show as "-", and both ends of the range are included. Names are read through
    // the list order, so the result shows what a sort did even though the records do not move.
    std::string names;
    for (int position = first; position <= last; ++position) {
        names += dirfile::IsBlank(image.Entry(position)) ? "-" : image.Entry(position).Name.Text();
        names += position < last ? "," : "";
    }
    return names;
}

DirectoryImage ImageOfNames(std::initializer_list<const char*> names) {
    DirectoryImage image;
    // All records are blanked first, so every position after the given names is blank. The list
    // can hold at most kEntryCount names.
    for (auto& record : image.directory.entries) {
        dirfile::ClearEntry(record);
    }
    int record = 0;
    for (const char* name : names) {
        // The first character alone decides, so a name beginning with "-" also makes a blank
        // entry.
        image.directory.entries[record++] = *name == '-' ? Blank() : Entry(name);
    }
    return image;
}

TEST(SortMarkedBlock, SortsTheBlockOnlyAndEndsIt) {
    DirectoryImage image =
        ImageOfNames({"OUT", "delta", "-", "Alpha", "charlie", "-", "BRAVO", "ALPHA", "AFTER"});
    // This is a copy taken before the sort. A sort changes EntryOrder and must leave the records
    // as they are.
    const auto records = image.directory.entries;
    EditorState state;
    state.MarkState = MarkState::Marked;
    state.BlockStart = 1;
    state.BlockEnd = 7;
    // The cursor is put outside the block to show that the block afterwards collapses to the
    // cursor and not to its own start.
    state.CursorIndex = 150;
    SortMarkedBlock(image, state, SortKey::Name, Up);
    // Positions 0 and 8 lie outside the block and keep OUT and AFTER. "Alpha" and "ALPHA" compare
    // as equal, so they stay in the order they had, with the two blank entries below everything
    // else.
    EXPECT_EQ(NamesOf(image, 0, 8), "OUT,Alpha,ALPHA,BRAVO,charlie,delta,-,-,AFTER");
    EXPECT_EQ(image.directory.entries, records);  // the records themselves stay in place
    EXPECT_EQ(state.MarkState, MarkState::NoBlock);
    EXPECT_EQ(state.BlockStart, 150);
    EXPECT_EQ(state.BlockEnd, 150);
    EXPECT_EQ(state.CursorIndex, 150);
    // A whole sort counts as one change, however many entries it moves.
    EXPECT_EQ(state.ChangeCount.value(), 1);

    // The second sort runs while marking is still on, where the block's end and the cursor are the
    // same position.
    state.MarkState = MarkState::Marking;
    state.BlockStart = 0;
    state.BlockEnd = state.CursorIndex = 199;
    SortMarkedBlock(image, state, SortKey::Name, Down);
    // Descending turns the order round but not the ties: "Alpha" still stands before "ALPHA". The
    // blank entries stay at the bottom.
    EXPECT_EQ(NamesOf(image, 0, 7), "OUT,delta,charlie,BRAVO,Alpha,ALPHA,AFTER,-");
    EXPECT_TRUE(dirfile::IsBlank(image.Entry(199)));
    EXPECT_EQ(state.ChangeCount.value(), 2);
}

// 200 entries of random bytes, with blank ones, repeated keys and names that differ only in
// case among them. After every sort: a permutation, in order by the comparison, blank entries
// at the bottom, and entries with equal keys in the order they had before.
TEST(SortMarkedBlock, KeepsAnyDataInOrder) {
    // A fixed seed gives the same entries and shuffles on each run with the same standard library,
    // so a failure can be repeated.
    std::mt19937 random(1994);
    std::uniform_int_distribution<int> byte(0, 255);
    DirectoryImage image;
    for (int record = 0; record < kEntryCount; ++record) {
        std::array<std::uint8_t, dirfile::kEntrySize> bytes;
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        // Decoding random bytes gives fields of any value, including texts without a closing zero,
        // which the comparison has to cope with.
        dirfile::DirectoryEntry entry = dirfile::DecodeEntry(bytes.data());
        // The five kinds take turns, which gives 40 records of each.
        switch (record % 5) {
            case 0:  // blank
                // A zero in the first byte empties the text, while the random bytes behind it
                // remain and must not count.
                entry.Name.bytes[0] = 0;
                entry.PhoneNumber.bytes[0] = 0;
                break;
            case 1:  // the entry four places up, its name in the other letter case
                // Record 1 has nothing four places up, so copying starts at record 6. The source
                // is a record of the next kind below, with a lower-case name: record 2 is "ccc"
                // and record 6 becomes "CCC". Apart from letter case the pair is identical, so it
                // ties under every key.
                if (record > 5) {
                    entry = image.directory.entries[record - 4];
                    for (auto& b : entry.Name.bytes) {
                        // Flipping bit 0x20 changes the case of an ASCII letter. The bytes are
                        // unsigned, which isalpha requires for values above 127.
                        b = static_cast<std::uint8_t>(std::isalpha(b) ? b ^ 0x20 : b);
                    }
                }
                break;
            case 2:  // a name of lower-case letters, a short number
                // Small remainders make keys repeat often: names of one to three letters from a to
                // d, numbers 0 to 6, baud codes 0 to 8 and two dates. The many ties are what put
                // the stability check to work.
                entry.Name.Set(std::string(1 + record % 3, static_cast<char>('a' + record % 4)));
                entry.PhoneNumber.Set(std::to_string(record % 7));
                entry.BaudRate = static_cast<std::int16_t>(record % 9);
                entry.LastCallDate.Set(record % 2 ? "01/31/94" : "00/00/00");
                break;
            default:
                break;
        }
        image.directory.entries[record] = entry;
    }
    for (const SortKey key : {SortKey::Name, SortKey::PhoneNumber, SortKey::BaudRate,
                              SortKey::TotalCalls, SortKey::LastCall}) {
        for (const SortDirection direction : {Up, Down}) {
            // Combines key and direction into one number, so a failure tells which of the ten
            // sorts it came from.
            SCOPED_TRACE(static_cast<int>(key) * 10 + static_cast<int>(direction));
            // Each sort starts from a new shuffle instead of the previous result. The records are
            // shared by all ten sorts.
            image.ResetOrder();
            std::shuffle(image.EntryOrder.begin(), image.EntryOrder.end(), random);
            const auto before = image.EntryOrder;
            std::array<int, kEntryCount> placeBefore{};
            for (int position = 0; position < kEntryCount; ++position) {
                // Turns the order inside out: it is indexed by record and gives the position
                // before the sort, which the check on equal keys needs.
                placeBefore[before[position]] = position;
            }
            EditorState state;
            state.MarkState = MarkState::Marked;
            // BlockStart keeps its default, which has to be 0 for the block to cover the whole
            // list.
            state.BlockEnd = kLastIndex;
            SortMarkedBlock(image, state, key, direction);

            auto sorted = image.EntryOrder;
            std::sort(sorted.begin(), sorted.end());
            for (int n = 0; n < kEntryCount; ++n) {
                // Once sorted, the order must read 0 to 199, with no record lost or doubled.
                // ASSERT stops the test here because the checks below use these values as indices.
                ASSERT_EQ(sorted[n], n) << "not a permutation";
            }
            // Comparing neighbours is enough to show the whole order, and the condition keeps
            // position + 1 inside the array.
            for (int position = 0; position + 1 < kEntryCount; ++position) {
                const int a = image.EntryOrder[position];
                const int b = image.EntryOrder[position + 1];
                const int order = CompareEntries(image.directory.entries[a],
                                                 image.directory.entries[b], key, direction);
                EXPECT_LE(order, 0) << "position " << position;
                if (order == 0) {
                    // Neighbours with equal keys must keep their earlier order, in descending
                    // sorts too.
                    EXPECT_LT(placeBefore[a], placeBefore[b]) << "position " << position;
                }
            }
            EXPECT_TRUE(dirfile::IsBlank(image.Entry(kLastIndex)));
            // Position 159 is the last one above the 40 blank entries. Together with the order
            // check, this shows that the blank entries fill exactly the positions from 160 on.
            EXPECT_FALSE(dirfile::IsBlank(image.Entry(kEntryCount - 41)));  // 40 blank entries
        }
    }
}

}  // namespace
}  // namespace odx
