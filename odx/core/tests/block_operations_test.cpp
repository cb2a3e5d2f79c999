// The block operations and marking on the state and the directory image alone: the order of
// the entries afterwards, which records were cleared, the state and ChangeCount. Records
// never move in memory: every test also checks that each record is as it was, or cleared.

#include "odx/core/block_operations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "odx/core/marks.h"

namespace odx {
namespace {

using Op = Refusal (*)(DirectoryImage&, EditorState&);

// Fits EraseRange to the Op signature; the empty refusal is what the cases expect of a command
// that was done.
Refusal Erase(DirectoryImage& image, EditorState& state) {
    EraseRange(image, state);
    return {};
}
Refusal Delete(DirectoryImage& image, EditorState& state) {
    DeleteRange(image, state);
    return {};
}
// Passes PrepareAdd's own answer on, so that its refusal text can be compared.
Refusal Add(DirectoryImage& image, EditorState& state) {
    return PrepareAdd(image, state);
}

// Entries 1 to 200 as a pattern: 'N' named, '.' blank.
std::string AllNamedBut(std::initializer_list<int> blankEntries) {
    std::string pattern(kEntryCount, 'N');
    for (const int entry : blankEntries) {
        // Entry numbers count from 1 and the pattern from 0: AllNamedBut({10, 200}) puts dots at 9
        // and 199.
        pattern[entry - 1] = '.';
    }
    return pattern;
}
// The pattern of the first entries as given, the rest blank.
std::string Starting(std::string head) {
    // Starting("N.N") names entries 1 and 3 and leaves the other 198 blank.
    head.resize(kEntryCount, '.');
    return head;
}

// Record indexes (from 0) first to last inclusive, one run after another.
struct Run {
    int first;
    int last;
};
// Spells out an expected order briefly: {{0, 3}, {5, 199}, {4, 4}} gives 4 + 195 + 1 = 200
// positions, with record 4 moved to the end. A run of one record repeats its index.
std::vector<int> Records(std::initializer_list<Run> runs) {
    std::vector<int> order;
    for (const Run& run : runs) {
        for (int record = run.first; record <= run.last; ++record) {
            order.push_back(record);
        }
    }
    return order;
}
// The order in which record n stands at position n. ImageOf does not set EntryOrder, so the cases
// count on a new DirectoryImage starting this way.
const std::vector<int> kUnchanged = Records({{0, 199}});

// Record n is named "R<n>" (unless blank), with settings that clearing changes.
DirectoryImage ImageOf(const std::string& pattern) {
    DirectoryImage image;
    for (int record = 0; record < kEntryCount; ++record) {
        dirfile::DirectoryEntry& entry = image.directory.entries[record];
        // Clearing first gives the fields not set below a known value. A '.' record then has no
        // name but still holds a rate, a call count and a script, so it counts as blank while
        // clearing it still shows.
        dirfile::ClearEntry(entry);
        entry.BaudRate = 7;
        // Counting from 1 gives record 0 a count other than 0 as well.
        entry.TotalCalls = static_cast<std::int16_t>(record + 1);
        entry.Script.Set("S" + std::to_string(record));
        if (pattern[record] == 'N') {
            entry.Name.Set("R" + std::to_string(record));
        }
    }
    return image;
}

// Takes the entry by value, so the caller's record stays as it was. The expected result comes from
// ClearEntry itself, and the cases need no list of what clearing does to the single fields.
dirfile::DirectoryEntry Cleared(dirfile::DirectoryEntry entry) {
    dirfile::ClearEntry(entry);
    return entry;
}

struct State {
    MarkState mark;
    int blockStart;  // entry numbers, from 1
    int blockEnd;
    int cursor;
};

// One row of a table test. Two ways of counting meet here: `order` and `cleared` hold record
// indexes from 0, while both states hold entry numbers from 1. Entry 5 of an untouched directory
// is therefore record 4.
struct Case {
    const char* name;
    Op op;
    std::string before;
    State state;
    std::vector<int> order;  // the record shown at each position afterwards
    std::set<int> cleared;   // the records cleared
    State after;
    int changes;
    std::string_view refusal;
};

// Turns entry numbers into list positions. The remaining fields keep their defaults, among them
// the ChangeCount that the cases expect to start from 0.
EditorState StateOf(const State& s) {
    EditorState state;
    state.MarkState = s.mark;
    state.BlockStart = s.blockStart - 1;
    state.BlockEnd = s.blockEnd - 1;
    state.CursorIndex = s.cursor - 1;
    return state;
}

// Runs one case from a new image and state and compares everything the operation may touch. The
// checks do not stop at the first failure, so a broken case shows all its differences, under its
// name.
void Expect(const Case& c) {
    SCOPED_TRACE(c.name);
    DirectoryImage image = ImageOf(c.before);
    // Copied before the operation runs, as the record checks below need the contents from before.
    const DirectoryImage original = image;
    EditorState state = StateOf(c.state);
    const Refusal refusal = c.op(image, state);
    EXPECT_EQ(refusal, c.refusal);
    for (int position = 0; position < kEntryCount; ++position) {
        // An order list that is too short would be read past its end; the case fails here and the
        // remaining checks still run.
        if (position >= static_cast<int>(c.order.size())) {
            ADD_FAILURE() << "the case gives too few positions";
            break;
        }
        EXPECT_EQ(image.EntryOrder[position], c.order[position]) << "position " << position;
    }
    for (int record = 0; record < kEntryCount; ++record) {
        const dirfile::DirectoryEntry& was = original.directory.entries[record];
        // Compared by record index, not by list position. A record that was moved in memory
        // instead of through EntryOrder therefore fails, even if the list would look right.
        EXPECT_EQ(image.directory.entries[record], c.cleared.contains(record) ? Cleared(was) : was)
            << "record " << record;
    }
    // The expected state goes through the same conversion, so both sides are positions from 0.
    const EditorState expected = StateOf(c.after);
    EXPECT_EQ(state.MarkState, expected.MarkState);
    EXPECT_EQ(state.BlockStart, expected.BlockStart);
    EXPECT_EQ(state.BlockEnd, expected.BlockEnd);
    EXPECT_EQ(state.CursorIndex, expected.CursorIndex);
    EXPECT_EQ(state.ChangeCount.value(), c.changes);
}

// Short names that keep the case tables readable.
const auto None = MarkState::NoBlock;
const auto Marking = MarkState::Marking;
const auto Marked = MarkState::Marked;
const std::string kFull = AllNamedBut({});

// Erasing leaves the order alone and clears records where they stand. With 4 to 6 marked and the
// cursor on 11, records 3, 4 and 5 are cleared and the ended block comes to rest on 11. However
// many records are cleared, the change count goes up by one.
TEST(EraseRange, ClearsTheBlockOrTheCursorEntryInPlace) {
    const Case cases[] = {
        {"no block: the cursor's entry",
         Erase,
         kFull,
         {None, 5, 5, 5},
         kUnchanged,
         {4},
         {None, 5, 5, 5},
         1,
         {}},
        {"a marked block away from the cursor",
         Erase,
         kFull,
         {Marked, 4, 6, 11},
         kUnchanged,
         {3, 4, 5},
         {None, 11, 11, 11},
         1,
         {}},
        {"while marking",
         Erase,
         kFull,
         {Marking, 8, 10, 10},
         kUnchanged,
         {7, 8, 9},
         {None, 10, 10, 10},
         1,
         {}},
    };
    for (const Case& c : cases) {
        Expect(c);
    }
}

// The deleted records close the gap by going to the end of the order. Deleting 4 to 6 leaves
// records 0 to 2, then 6 to 199, then 3 to 5, so with the cursor on 11 that line shows record 13,
// which is entry 14. In the last two cases the deleted run already reaches the end, and the order
// stays the same. While marking, the cursor goes from the block's end to its start.
TEST(DeleteRange, TakesEntriesOutAndPutsThemBackClearedAtTheEnd) {
    const Case cases[] = {
        {"no block on entry 5: 6 to 200 move up, 200 is blank",
         Delete,
         kFull,
         {None, 5, 5, 5},
         Records({{0, 3}, {5, 199}, {4, 4}}),
         {4},
         {None, 5, 5, 5},
         1,
         {}},
        {"marked 4 to 6, cursor on 11: it stays on 11, which shows entry 14",
         Delete,
         kFull,
         {Marked, 4, 6, 11},
         Records({{0, 2}, {6, 199}, {3, 5}}),
         {3, 4, 5},
         {None, 11, 11, 11},
         1,
         {}},
        {"while marking the cursor goes to the block's start",
         Delete,
         kFull,
         {Marking, 4, 6, 6},
         Records({{0, 2}, {6, 199}, {3, 5}}),
         {3, 4, 5},
         {None, 4, 4, 4},
         1,
         {}},
        {"the last entry",
         Delete,
         kFull,
         {None, 200, 200, 200},
         kUnchanged,
         {199},
         {None, 200, 200, 200},
         1,
         {}},
        {"a block of all 200",
         Delete,
         kFull,
         {Marked, 1, 200, 50},
         kUnchanged,
         std::set<int>(kUnchanged.begin(), kUnchanged.end()),
         {None, 50, 50, 50},
         1,
         {}},
    };
    for (const Case& c : cases) {
        Expect(c);
    }
}

// Moving up puts the block's first entry on the cursor, moving down its last: 4 to 6 moved to 11
// fills 9 to 11, because the entries behind the block close up first. No record is cleared. The
// refused cases expect the state unchanged and a change count of 0. They include the cursor on
// either edge of the block, and marking, where the cursor is the block's end.
TEST(MoveRange, PlacesTheBlockAtTheCursor) {
    const Case cases[] = {
        {"block 11-13, cursor on 4: block on 4-6, former 4-10 on 7-13",
         MoveRange,
         kFull,
         {Marked, 11, 13, 4},
         Records({{0, 2}, {10, 12}, {3, 9}, {13, 199}}),
         {},
         {None, 4, 4, 4},
         1,
         {}},
        {"block 4-6, cursor on 11: former 7-11 on 4-8, block on 9-11",
         MoveRange,
         kFull,
         {Marked, 4, 6, 11},
         Records({{0, 2}, {6, 10}, {3, 5}, {11, 199}}),
         {},
         {None, 11, 11, 11},
         1,
         {}},
        {"block 1-2 to the last entry",
         MoveRange,
         kFull,
         {Marked, 1, 2, 200},
         Records({{2, 199}, {0, 1}}),
         {},
         {None, 200, 200, 200},
         1,
         {}},
        {"just above the block",
         MoveRange,
         kFull,
         {Marked, 5, 7, 4},
         Records({{0, 2}, {4, 6}, {3, 3}, {7, 199}}),
         {},
         {None, 4, 4, 4},
         1,
         {}},
        {"no block",
         MoveRange,
         kFull,
         {None, 9, 9, 9},
         kUnchanged,
         {},
         {None, 9, 9, 9},
         0,
         "NOTHING TO MOVE!  USE F3 TO MARK ENTRY(S) TO MOVE."},
        {"right after the second F3",
         MoveRange,
         kFull,
         {Marked, 4, 6, 6},
         kUnchanged,
         {},
         {Marked, 4, 6, 6},
         0,
         "CURSOR MUST BE OUTSIDE MARKED BLOCK."},
        {"on the block's first entry",
         MoveRange,
         kFull,
         {Marked, 4, 6, 4},
         kUnchanged,
         {},
         {Marked, 4, 6, 4},
         0,
         "CURSOR MUST BE OUTSIDE MARKED BLOCK."},
        {"while marking",
         MoveRange,
         kFull,
         {Marking, 4, 6, 6},
         kUnchanged,
         {},
         {Marking, 4, 6, 6},
         0,
         "CURSOR MUST BE OUTSIDE MARKED BLOCK."},
    };
    for (const Case& c : cases) {
        Expect(c);
    }
}

// Named entries move up in their old order, and the blanks passed over go to the bottom, cleared.
// In the second case "N.N." becomes records 0, 2, 3, 1: the blank record 3 on the block's last
// entry keeps its settings and stands above the cleared record 1. Cursor and block end up on the
// block's first entry. A block with nothing to gather still counts as one change.
TEST(PackRange, GathersTheNamedEntriesAtTheTopOfTheBlock) {
    const Case cases[] = {
        {"[A, blank, B, blank, C] gives [A, B, C, blank, blank]",
         PackRange,
         Starting("N.N.N"),
         {Marked, 1, 5, 9},
         Records({{0, 0}, {2, 2}, {4, 4}, {1, 1}, {3, 3}, {5, 199}}),
         {1, 3},
         {None, 1, 1, 1},
         1,
         {}},
        {"a blank on the block's last entry is neither counted nor cleared",
         PackRange,
         Starting("N.N."),
         {Marked, 1, 4, 9},
         Records({{0, 0}, {2, 2}, {3, 3}, {1, 1}, {4, 199}}),
         {1},
         {None, 1, 1, 1},
         1,
         {}},
        {"blanks at the top",
         PackRange,
         Starting("..NN"),
         {Marking, 1, 4, 4},
         Records({{2, 3}, {0, 1}, {4, 199}}),
         {0, 1},
         {None, 1, 1, 1},
         1,
         {}},
        {"entries outside the block are not touched",
         PackRange,
         Starting("N.N.N.N"),
         {Marked, 2, 4, 1},
         Records({{0, 0}, {2, 3}, {1, 1}, {4, 199}}),
         {1},
         {None, 2, 2, 2},
         1,
         {}},
        {"nothing to gather",
         PackRange,
         kFull,
         {Marked, 3, 8, 20},
         kUnchanged,
         {},
         {None, 3, 3, 3},
         1,
         {}},
        {"no block",
         PackRange,
         Starting("N.N"),
         {None, 1, 1, 1},
         kUnchanged,
         {},
         {None, 1, 1, 1},
         0,
         "NOTHING TO PACK!  USE F3 TO MARK ENTRIES FOR PACKING."},
    };
    for (const Case& c : cases) {
        Expect(c);
    }
}

// The blank farthest down is taken out and put in at the cursor, and the entries between move down
// by one. With the cursor on 3 and blanks at 10 and 200, record 199 lands on entry 3 and records 2
// to 198 follow, which leaves the nearer blank in use as a spacer. The search starts below the
// cursor, so a blank on the cursor's own entry does not help. A marked block keeps its positions,
// not its entries.
TEST(InsertBlank, TakesTheHighestBlankAfterTheCursor) {
    const Case cases[] = {
        {"entry 3, blanks 10 and 200: 200 is used, the blank at 10 becomes 11",
         InsertBlank,
         AllNamedBut({10, 200}),
         {None, 3, 3, 3},
         Records({{0, 1}, {199, 199}, {2, 198}}),
         {199},
         {None, 3, 3, 3},
         1,
         {}},
        {"a blank right after the cursor",
         InsertBlank,
         AllNamedBut({4}),
         {None, 3, 3, 3},
         Records({{0, 1}, {3, 3}, {2, 2}, {4, 199}}),
         {3},
         {None, 3, 3, 3},
         1,
         {}},
        {"the block stays as it is",
         InsertBlank,
         AllNamedBut({200}),
         {Marked, 20, 30, 3},
         Records({{0, 1}, {199, 199}, {2, 198}}),
         {199},
         {Marked, 20, 30, 3},
         1,
         {}},
        {"only the cursor's entry is blank",
         InsertBlank,
         AllNamedBut({3}),
         {None, 3, 3, 3},
         kUnchanged,
         {},
         {None, 3, 3, 3},
         0,
         "CANNOT INSERT, NO BLANK ENTRIES BETWEEN CURSOR AND LAST ENTRY"},
        {"blanks only above the cursor",
         InsertBlank,
         AllNamedBut({1, 2}),
         {None, 3, 3, 3},
         kUnchanged,
         {},
         {None, 3, 3, 3},
         0,
         "CANNOT INSERT, NO BLANK ENTRIES BETWEEN CURSOR AND LAST ENTRY"},
        {"on the last entry",
         InsertBlank,
         Starting(""),
         {None, 200, 200, 200},
         kUnchanged,
         {},
         {None, 200, 200, 200},
         0,
         "LAST ENTRY:  NO ROOM TO INSERT"},
    };
    for (const Case& c : cases) {
        Expect(c);
    }
}

// The first blank counts from the top of the list, not from the cursor: from entry 40 the cursor
// goes back to 7. Marking turns into marked, which lets the cursor leave the block 20 to 25
// without stretching it. Nothing in the directory changes yet, so ChangeCount stays 0 in all
// cases. The refusal leaves even the marking state as it was.
TEST(PrepareAdd, GoesToTheFirstBlankEntry) {
    const Case cases[] = {
        {"no block: the block follows",
         Add,
         AllNamedBut({7, 9}),
         {None, 40, 40, 40},
         kUnchanged,
         {},
         {None, 7, 7, 7},
         0,
         {}},
        {"marking becomes marked",
         Add,
         AllNamedBut({7, 9}),
         {Marking, 20, 25, 25},
         kUnchanged,
         {},
         {Marked, 20, 25, 7},
         0,
         {}},
        {"a marked block stays",
         Add,
         AllNamedBut({200}),
         {Marked, 20, 25, 3},
         kUnchanged,
         {},
         {Marked, 20, 25, 200},
         0,
         {}},
        {"every entry in use",
         Add,
         kFull,
         {Marking, 20, 25, 25},
         kUnchanged,
         {},
         {Marking, 20, 25, 25},
         0,
         "NO BLANK ENTRIES:  UNABLE TO ADD NEW ENTRY"},
    };
    for (const Case& c : cases) {
        Expect(c);
    }
}

TEST(Marks, F3MarksThenFixesThenRefuses) {
    EditorState state;
    // Set by hand as cursor movement would leave them, with the block on the cursor; index 14 is
    // entry 15.
    state.CursorIndex = state.BlockStart = state.BlockEnd = 14;
    EXPECT_EQ(ToggleMarking(state), "");
    EXPECT_EQ(state.MarkState, MarkState::Marking);
    // Stands in for moving down three entries while marking, where the block's end goes with the
    // cursor.
    state.CursorIndex = state.BlockEnd = 17;
    EXPECT_EQ(ToggleMarking(state), "");
    EXPECT_EQ(state.MarkState, MarkState::Marked);
    // Away from the block, so that the checks below can tell a block ended on the cursor from one
    // ended on its own start.
    state.CursorIndex = 3;
    EXPECT_EQ(ToggleMarking(state),
              "A BLOCK IS ALREADY MARKED.  USE `CLEAR MARKS' BEFORE MARKING A NEW BLOCK.");
    EXPECT_EQ(state.MarkState, MarkState::Marked);
    EXPECT_EQ(state.BlockStart, 14);
    EXPECT_EQ(state.BlockEnd, 17);
    EXPECT_TRUE(ClearBlock(state));
    EXPECT_EQ(state.MarkState, MarkState::NoBlock);
    EXPECT_EQ(state.BlockStart, 3);
    EXPECT_EQ(state.BlockEnd, 3);
    EXPECT_FALSE(ClearBlock(state));
    // Marking and clearing marks alter the state alone, so no change is counted.
    EXPECT_EQ(state.ChangeCount.value(), 0);
}

// Every arrangement of named and blank entries in a block of up to ten entries.
TEST(PackRange, LeavesNoNamedEntryBelowABlankOne) {
    for (int length = 1; length <= 10; ++length) {
        // The bits of the number are the arrangement, lowest bit first: length 3 with bits 5 gives
        // "N.N". Over all lengths that makes 2 + 4 + ... + 1024 = 2046 blocks.
        for (int bits = 0; bits < (1 << length); ++bits) {
            std::string head;
            for (int i = 0; i < length; ++i) {
                head += (bits >> i) & 1 ? 'N' : '.';
            }
            // The named entry right after the block is a guard: packing one entry too far would
            // pull it up.
            DirectoryImage image = ImageOf(Starting(head + "N"));
            // The cursor is far outside the block, so packing has to go by the block's ends.
            EditorState state = StateOf({Marked, 1, length, 150});
            PackRange(image, state);
            std::vector<int> named;
            std::string packed;
            for (int position = 0; position < length; ++position) {
                const bool blank = dirfile::IsBlank(image.Entry(position));
                packed += blank ? '.' : 'N';
                if (!blank) {
                    // Record indexes rise down the list before packing, so a rising list
                    // afterwards means the named entries kept their order.
                    named.push_back(image.EntryOrder[position]);
                }
            }
            const std::size_t count = named.size();
            EXPECT_EQ(packed, std::string(count, 'N') + std::string(length - count, '.')) << head;
            EXPECT_TRUE(std::is_sorted(named.begin(), named.end())) << head;
            EXPECT_EQ(image.EntryOrder[length], length) << head;  // the entry after the block
        }
    }
}

}  // namespace
}  // namespace odx
