// Finding entries: matching in upper case, the cyclic search from the cursor, and moving to
// the target (of find or go to) under the block rules.

#include "odx/core/find_entry.h"

#include <gtest/gtest.h>

#include "odx/core/move_to_entry.h"

namespace odx {
namespace {

// Clearing comes first, so that the fields not set here hold their defaults and not leftover
// memory.
dirfile::DirectoryEntry Entry(const char* name, const char* number) {
    dirfile::DirectoryEntry entry;
    dirfile::ClearEntry(entry);
    entry.Name.Set(name);
    entry.PhoneNumber.Set(number);
    return entry;
}

// Both sides are brought to upper case, the typed text by SearchTextOf and the entry's fields
// within the match. The text may start anywhere in a field and may span a space.
TEST(Matches, FindsTheTextInNameOrNumberInUpperCase) {
    struct Case {
        const char* name;
        const char* number;
        const char* typed;
        bool matches;
    };
    const Case cases[] = {
        {"Copper Kettle", "555-0102", "KETTLE", true},
        {"Copper Kettle", "555-0102", "kettle", true},  // typed text is kept in upper case
        {"Copper Kettle", "555-0102", "per ket", true},
        {"Copper Kettle", "555-0102", "555-0102", true},
        {"Copper Kettle", "555-0102", "5550102", false},  // punctuation is matched as it stands
        {"Copper Kettle", "555-0102", "5-01", true},
        {"", "1-800-flowers", "FLOWERS", true},
        {"Copper Kettle", "555-0102", "KETTLES", false},
        {"Caf\x82", "", "CAF\x82", true},  // only a to z change case
        {"Caf\x82", "", "CAF\x90", false},
        {"", "", "A", false},  // a blank entry matches no text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Matches(Entry(c.name, c.number), SearchTextOf(c.typed)), c.matches)
            << c.name << " / " << c.number << " / " << c.typed;
    }
}

TEST(FindNextMatch, GoesRoundFromTheCursor) {
    DirectoryImage image;
    // With the other records blank, just the three entries below can match. "Harbour" does not
    // contain HARBOR, so that search has two hits, at 4 and 49.
    for (auto& record : image.directory.entries) {
        dirfile::ClearEntry(record);
    }
    image.Entry(4) = Entry("HARBOR LIGHTS", "555-0106");
    image.Entry(49) = Entry("Harbor Master", "555-0150");
    image.Entry(120) = Entry("Lonely Harbour", "555-0121");
    // Positions 7 and 120 trade records, so the record stored at 120 is found at position 7.
    image.EntryOrder[120] = 7;  // the list order counts, not the records'
    image.EntryOrder[7] = 120;
    using Kind = FindResult::Kind;
    struct Case {
        int cursor;
        const char* text;
        Kind kind;
        int position;
        // Still holds its %s; the search does not fill in the text.
        std::string_view notice;
    };
    const Case cases[] = {
        {0, "HARBOR", Kind::Found, 4, {}},
        {4, "HARBOR", Kind::Found, 49, {}},
        {49, "HARBOR", Kind::Found, 4, {}},  // past entry 200 to the top
        {199, "HARBOR", Kind::Found, 4, {}},
        {4, "0106", Kind::NoMoreMatches, 4, "NO MORE MATCHES FOUND FOR \"%s\""},
        {120, "0106", Kind::Found, 4, {}},
        {0, "HARBOUR", Kind::Found, 7, {}},
        {5, "NOWHERE", Kind::NoMatches, 5, "NO MATCHES FOUND FOR \"%s\""},
    };
    for (const Case& c : cases) {
        // The search starts after the cursor and comes to the cursor's own entry last. From 4, the
        // text 0106 therefore meets only entry 4 again and gives NoMoreMatches, while from 120 the
        // same text wraps round and is Found. Without a new match the position stays at the
        // cursor.
        const FindResult found = FindNextMatch(image, c.cursor, c.text);
        EXPECT_EQ(found.kind, c.kind) << c.cursor << " " << c.text;
        EXPECT_EQ(found.position, c.position) << c.cursor << " " << c.text;
        EXPECT_EQ(found.notice, c.notice) << c.cursor << " " << c.text;
    }
}

// Without a block, cursor, start and end move together. While marking, the end follows the cursor
// and the start stays fixed: from 19 to 25, target 29 stretches the block to 29 and 21 shrinks it,
// but 9 lies before the start and is refused. Once the block is marked, the cursor moves freely
// and the block stays.
TEST(MoveToEntry, FollowsTheBlockRules) {
    const auto None = MarkState::NoBlock;
    const auto Marking = MarkState::Marking;
    const auto Marked = MarkState::Marked;
    struct Case {
        MarkState mark;
        int target;
        bool moved;
        int cursor;  // afterwards
        int start;
        int end;
    };
    // Before: the block 19 to 25 (entries 20 to 26), the cursor on its end; with no block,
    // all three on 25.
    const Case cases[] = {
        {None, 9, true, 9, 9, 9},        {None, 199, true, 199, 199, 199},
        {Marking, 9, false, 25, 19, 25}, {Marking, 29, true, 29, 19, 29},
        {Marking, 19, true, 19, 19, 19}, {Marking, 21, true, 21, 19, 21},
        {Marked, 9, true, 9, 19, 25},    {Marked, 150, true, 150, 19, 25},
    };
    for (const Case& c : cases) {
        EditorState state;
        state.MarkState = c.mark;
        state.BlockStart = c.mark == None ? 25 : 19;
        state.BlockEnd = 25;
        state.CursorIndex = 25;
        // A refused move must leave the state as it was, so the fields are compared in that case
        // too.
        EXPECT_EQ(MoveToEntry(state, c.target), c.moved) << c.target;
        EXPECT_EQ(state.CursorIndex, c.cursor) << c.target;
        EXPECT_EQ(state.BlockStart, c.start) << c.target;
        EXPECT_EQ(state.BlockEnd, c.end) << c.target;
        EXPECT_EQ(state.MarkState, c.mark) << c.target;
    }
}

// Typed numbers count from 1 and targets from 0, so "200" gives 199. Empty text, 0, numbers above
// 200 and text with letters give no target, and neither does a number too large for a 32-bit int.
TEST(EntryNumberTarget, TakesOneTo200) {
    struct Case {
        const char* typed;
        std::optional<int> target;
    };
    const Case cases[] = {
        {"1", 0},    {"7", 6}, {"200", 199}, {"199", 198}, {"201", {}},         {"250", {}},
        {"999", {}}, {"", {}}, {"0", {}},    {"12a", {}},  {"99999999999", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntryNumberTarget(c.typed), c.target) << c.typed;
    }
}

}  // namespace
}  // namespace odx
