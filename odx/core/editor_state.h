#pragma once
// The state that every command of the editor shares, and the directory image in memory.

#include <array>
#include <cstdint>
#include <string>

#include "dirfile/directory.h"

namespace odx {

constexpr int kEntryCount = static_cast<int>(dirfile::kEntryCount);  // 200
constexpr int kPageSize = 10;
constexpr int kLastIndex = kEntryCount - 1;
constexpr int kLastPageStart = kEntryCount - kPageSize;  // 190

enum class MarkState { NoBlock, Marking, Marked };

enum class ListView { ViewLine, ViewCalls, ViewFiles };

// The number of changes since the last load. It stops at its highest value instead of wrapping
// round to 0, which would make unsaved changes look saved.
class ChangeCounter {
  public:
    void Add() {
        if (count_ < UINT16_MAX) {
            ++count_;
        }
    }
    void Reset() { count_ = 0; }
    bool Modified() const { return count_ != 0; }
    std::uint16_t value() const { return count_; }

  private:
    std::uint16_t count_ = 0;
};

struct EditorState {
    std::string currentFileName;    // the file that saving writes; shown in the title row
    std::string requestedFileName;  // as named by the user, upper-cased; used in load messages
    int CursorIndex = 0;
    int BlockStart = 0;
    int BlockEnd = 0;
    odx::MarkState MarkState = odx::MarkState::NoBlock;
    ListView view = ListView::ViewLine;
    ChangeCounter ChangeCount;
    std::string searchText;
    bool quiet = false;
    bool monochrome = false;
    int savedVideoMode = 0;
};

// The directory in memory: the dialing codes and the 200 records in file order, which never
// move, and EntryOrder, the table that says which record is shown at each list position.
// Commands that rearrange entries permute EntryOrder only.
struct DirectoryImage {
    dirfile::DialingDirectory directory;
    std::array<int, kEntryCount> EntryOrder{};

    DirectoryImage() { ResetOrder(); }

    dirfile::DirectoryEntry& Entry(int position) { return directory.entries[EntryOrder[position]]; }
    const dirfile::DirectoryEntry& Entry(int position) const {
        return directory.entries[EntryOrder[position]];
    }

    // Position n shows record n again.
    void ResetOrder();
    // The directory as it is written: the codes, then the records in list order.
    dirfile::DialingDirectory InListOrder() const;
};

}  // namespace odx
