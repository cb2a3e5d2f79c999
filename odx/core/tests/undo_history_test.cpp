// The undo history on the directory image and the state alone: random command sequences
// undone and redone all the way, the depth of the history, and what makes no step.

#include "odx/core/undo_history.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "odx/core/block_operations.h"
#include "odx/core/dialing_code.h"
#include "odx/core/sort_order.h"
#include "odx/core/working_copy.h"

namespace odx {
namespace {

// Everything an undo puts back: the records as they lie in memory, the codes, the order, the
// cursor and the block.
struct Snapshot {
    std::string bytes;
    std::array<int, kEntryCount> order;
    ListPlace place;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

struct Session {
    DirectoryImage image;
    EditorState state;
    UndoHistory history;

    Snapshot Take() const {
        return {dirfile::EncodeDirectory(image.directory), image.EntryOrder, ListPlace::Of(state)};
    }
};

// A directory of random bytes, so that every field and every byte after a NUL is set; about
// half of the entries are blank, and some dialing codes have no NUL at all.
DirectoryImage RandomImage(std::mt19937& random) {
    std::string bytes(dirfile::kDirectorySize, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    DirectoryImage image;
    image.directory = dirfile::DecodeDirectory(bytes);
    for (dirfile::DirectoryEntry& record : image.directory.entries) {
        if (random() % 2 == 0) {
            dirfile::ClearEntry(record);
        }
    }
    return image;
}

// A block as the keys can leave it: none (on the cursor), being marked (the cursor on its
// end) or marked (the cursor anywhere).
void RandomPlace(std::mt19937& random, EditorState& state) {
    const int a = static_cast<int>(random() % kEntryCount);
    const int b = static_cast<int>(random() % kEntryCount);
    state.MarkState = static_cast<MarkState>(random() % 3);
    state.BlockStart = std::min(a, b);
    state.BlockEnd = std::max(a, b);
    if (state.MarkState == MarkState::NoBlock) {
        state.BlockStart = state.BlockEnd = state.CursorIndex = a;
    } else if (state.MarkState == MarkState::Marking) {
        state.CursorIndex = state.BlockEnd;
    } else {
        state.CursorIndex = static_cast<int>(random() % kEntryCount);
    }
}

// The entry form on a random entry: a new name, perhaps the call history cleared.
void RandomForm(std::mt19937& random, Session& session) {
    const int position = static_cast<int>(random() % kEntryCount);
    dirfile::DirectoryEntry& entry = session.image.Entry(position);
    WorkingCopy copy = FillWorkingCopy(entry);
    copy.name = "SYSTEM " + std::to_string(random() % 1000);
    if (random() % 2 == 0) {
        ClearCallHistory(copy);
    }
    StoreWorkingCopy(copy, entry);
}

void RandomCodeEdit(std::mt19937& random, Session& session, int code) {
    dirfile::DialingCode& slot = session.image.directory.codes.codes[code];
    slot.Set(std::string(random() % 30, static_cast<char>('0' + random() % 10)) + "  ");
    TidyDialingCode(slot);
}

// One command of the list, recorded as the command loop records it.
void RandomCommand(std::mt19937& random, Session& session) {
    DirectoryImage& image = session.image;
    EditorState& state = session.state;
    const int command = static_cast<int>(random() % 9);
    const StepKind kinds[] = {StepKind::Erase,  StepKind::Delete, StepKind::Move,
                              StepKind::Pack,   StepKind::Insert, StepKind::Sort,
                              StepKind::Revise, StepKind::Add,    StepKind::DialingCode};
    const int code = static_cast<int>(random() % dirfile::kDialingCodeCount);
    session.history.Begin(image, state,
                          kinds[command] == StepKind::DialingCode
                              ? NameForCode(code)
                              : NameForCommand(kinds[command], state));
    switch (command) {
        case 0:
            EraseRange(image, state);
            break;
        case 1:
            DeleteRange(image, state);
            break;
        case 2:
            MoveRange(image, state);
            break;
        case 3:
            PackRange(image, state);
            break;
        case 4:
            InsertBlank(image, state);
            break;
        case 5:
            if (SortRefusal(state).empty()) {
                SortMarkedBlock(
                    image, state, static_cast<SortKey>(random() % 5),
                    random() % 2 ? SortDirection::Ascending : SortDirection::Descending);
            }
            break;
        case 6:
            RandomForm(random, session);
            break;
        case 7:
            if (PrepareAdd(image, state).empty()) {
                RandomForm(random, session);
            }
            break;
        default:
            RandomCodeEdit(random, session, code);
            break;
    }
    session.history.End(image, state);
}

TEST(UndoHistory, RandomSequencesUndoneToTheLoadedDirectoryAndRedoneToTheFinalOne) {
    std::mt19937 random(20261221);
    for (int sequence = 0; sequence < 300; ++sequence) {
        SCOPED_TRACE("sequence " + std::to_string(sequence));
        Session session;
        session.image = RandomImage(random);
        // The directory as loaded and after each step, with the cursor and block each step
        // left; and the cursor and block just before each step.
        std::vector<Snapshot> made = {session.Take()};
        std::vector<ListPlace> before = {ListPlace{}};
        const int commands = 1 + static_cast<int>(random() % 40);
        for (int n = 0; n < commands; ++n) {
            RandomPlace(random, session.state);
            const ListPlace place = ListPlace::Of(session.state);
            RandomCommand(random, session);
            if (session.history.UndoCount() == made.size()) {
                made.push_back(session.Take());
                before.push_back(place);
            }
        }
        ASSERT_EQ(session.history.UndoCount() + 1, made.size());
        const int changes = session.state.ChangeCount.value();
        for (std::size_t step = made.size() - 1; step > 0; --step) {
            ASSERT_TRUE(session.history.Undo(session.image, session.state));
            Snapshot expected = made[step - 1];
            expected.place = before[step];
            ASSERT_EQ(session.Take(), expected) << "undoing step " << step;
        }
        EXPECT_FALSE(session.history.Undo(session.image, session.state));
        for (std::size_t step = 1; step < made.size(); ++step) {
            ASSERT_TRUE(session.history.Redo(session.image, session.state));
            ASSERT_EQ(session.Take(), made[step]) << "redoing step " << step;
        }
        EXPECT_FALSE(session.history.Redo(session.image, session.state));
        EXPECT_EQ(session.state.ChangeCount.value(), changes + 2 * (made.size() - 1));
    }
}

// Deleting the first entry always changes the order: one step each time.
void DeleteFirst(Session& session) {
    session.history.Begin(session.image, session.state,
                          NameForCommand(StepKind::Delete, session.state));
    DeleteRange(session.image, session.state);
    session.history.End(session.image, session.state);
}

TEST(UndoHistory, KeepsTheLastStepsUpToItsDepthAndDropsTheOldestFirst) {
    std::mt19937 random(7);
    Session session;
    session.image = RandomImage(random);
    const std::size_t extra = 20;
    Snapshot afterExtra;
    for (std::size_t n = 0; n < kUndoDepth + extra; ++n) {
        DeleteFirst(session);
        if (n + 1 == extra) {
            afterExtra = session.Take();
        }
    }
    EXPECT_EQ(session.history.UndoCount(), kUndoDepth);
    for (std::size_t n = 0; n < kUndoDepth; ++n) {
        ASSERT_TRUE(session.history.Undo(session.image, session.state));
    }
    EXPECT_FALSE(session.history.Undo(session.image, session.state));
    EXPECT_EQ(session.Take(), afterExtra);
    EXPECT_EQ(session.history.RedoCount(), kUndoDepth);
}

TEST(UndoHistory, ANewStepDropsTheUndoneOnesAndClearStartsAfresh) {
    std::mt19937 random(11);
    Session session;
    session.image = RandomImage(random);
    DeleteFirst(session);
    DeleteFirst(session);
    ASSERT_TRUE(session.history.Undo(session.image, session.state));
    ASSERT_TRUE(session.history.Undo(session.image, session.state));
    DeleteFirst(session);
    EXPECT_EQ(session.history.UndoCount(), 1u);
    EXPECT_EQ(session.history.RedoCount(), 0u);
    EXPECT_FALSE(session.history.Redo(session.image, session.state));

    session.history.Begin(session.image, session.state, NameForCode(0));
    session.history.Clear();  // another directory loaded meanwhile
    session.image.directory.codes.codes[0].Set("LOADED");
    session.history.End(session.image, session.state);
    EXPECT_EQ(session.history.UndoCount(), 0u);
    EXPECT_FALSE(session.history.Undo(session.image, session.state));
    EXPECT_EQ(session.state.ChangeCount.value(), 5);  // three deletes, two undos
}

TEST(UndoHistory, ACommandThatChangesNothingIsNoStep) {
    Session session;
    for (dirfile::DirectoryEntry& record : session.image.directory.entries) {
        dirfile::ClearEntry(record);
    }
    session.image.directory.entries[0].Name.Set("ONE");
    session.image.directory.entries[1].Name.Set("TWO");
    auto record = [&](StepKind kind, auto command) {
        session.history.Begin(session.image, session.state, NameForCommand(kind, session.state));
        command();
        session.history.End(session.image, session.state);
    };
    session.state.CursorIndex = session.state.BlockStart = session.state.BlockEnd = 5;
    record(StepKind::Erase, [&] { EraseRange(session.image, session.state); });  // blank already
    session.state.MarkState = MarkState::Marked;
    session.state.BlockStart = 0;
    session.state.BlockEnd = 1;
    record(StepKind::Sort, [&] {
        SortMarkedBlock(session.image, session.state, SortKey::Name, SortDirection::Ascending);
    });  // in order already
    record(StepKind::Revise, [&] {
        dirfile::DirectoryEntry& entry = session.image.Entry(0);
        StoreWorkingCopy(FillWorkingCopy(entry), entry);
    });  // accepted without an edit
    EXPECT_EQ(session.history.UndoCount(), 0u);
    EXPECT_EQ(session.state.ChangeCount.value(), 2);  // the erase and the sort still count
    EXPECT_FALSE(session.history.Undo(session.image, session.state));
    EXPECT_FALSE(session.history.Redo(session.image, session.state));
    EXPECT_EQ(session.state.ChangeCount.value(), 2);
}

TEST(StepText, NamesTheCommandAndItsEntries) {
    EditorState state;
    state.CursorIndex = state.BlockStart = state.BlockEnd = 7;
    EXPECT_EQ(StepText(NameForCommand(StepKind::Delete, state)), "DELETE 1 ENTRY");
    state.MarkState = MarkState::Marked;
    state.BlockStart = 3;
    state.BlockEnd = 5;
    EXPECT_EQ(StepText(NameForCommand(StepKind::Delete, state)), "DELETE 3 ENTRIES");
    EXPECT_EQ(StepText(NameForCommand(StepKind::Erase, state)), "ERASE 3 ENTRIES");
    EXPECT_EQ(StepText(NameForCommand(StepKind::Move, state)), "MOVE 3 ENTRIES");
    EXPECT_EQ(StepText(NameForCommand(StepKind::Sort, state)), "SORT");
    EXPECT_EQ(StepText(NameForCode(2)), "DIALING CODE C");
}

}  // namespace
}  // namespace odx
