#pragma once
// The rows of the list screen as text: ten entries at a time, in one of three column views.

#include <string>
#include <string_view>

#include "dirfile/entry.h"
#include "odx/core/editor_state.h"

namespace odx {

constexpr int kRowWidth = 76;
constexpr char kBlockMark = '\x10';  // a right-pointing triangle

// The column header of a view, written at row 3, column 33.
std::string_view ColumnHeader(ListView view);

// The view that T switches to.
ListView NextView(ListView view);

// Whether the list shows the block mark on the entry at `index`.
bool ShowsBlockMark(const EditorState& state, int index);

// The 76 characters of the list row of the entry at list position `index`.
std::string ListRow(const dirfile::DirectoryEntry& entry, int index, bool marked, ListView view);

}  // namespace odx
