#pragma once
// The undo history of the directory in memory. Each command that changes the directory is one
// step, however many entries it touched: the history keeps what the step changed (the bytes of
// the records and codes, and the part of the order, before and after; directory_change.h) and
// the cursor and block from just before and just after it. The history holds the last
// kUndoDepth steps; the oldest go first. A new step drops the steps that were undone.

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>

#include "odx/core/directory_change.h"
#include "odx/core/editor_state.h"
#include "odx/core/undo_steps.h"

namespace odx {

constexpr std::size_t kUndoDepth = 500;

// The cursor and the block.
struct ListPlace {
    int CursorIndex = 0;
    int BlockStart = 0;
    int BlockEnd = 0;
    odx::MarkState MarkState = odx::MarkState::NoBlock;

    static ListPlace Of(const EditorState& state);
    void PutInto(EditorState& state) const;
    friend bool operator==(const ListPlace&, const ListPlace&) = default;
};

class UndoHistory {
  public:
    // Starts a command that may change the directory: the directory, the cursor and the block
    // as they are now are kept until End.
    void Begin(const DirectoryImage& image, const EditorState& state, StepName name);
    // Ends the command: what it changed becomes one step. A command that changed nothing in
    // the directory makes no step. Without a Begin, nothing happens.
    void End(const DirectoryImage& image, const EditorState& state);

    // Puts back the directory, cursor and block from before the last step; its name, or
    // nothing when there is no step to undo. Counts as a change.
    std::optional<StepName> Undo(DirectoryImage& image, EditorState& state);
    // Makes the last undone step again, cursor and block as it left them; its name, or nothing
    // when there is no step to redo. Counts as a change.
    std::optional<StepName> Redo(DirectoryImage& image, EditorState& state);

    // A new, empty history, for another directory.
    void Clear();

    std::size_t UndoCount() const { return done_; }
    std::size_t RedoCount() const { return steps_.size() - done_; }

  private:
    struct Step {
        StepName name;
        DirectoryChange change;
        ListPlace before;
        ListPlace after;
    };
    struct Pending {
        StepName name;
        DirectoryImage image;
        ListPlace place;
    };

    void Add(Step step);

    std::deque<Step> steps_;
    std::size_t done_ = 0;  // the steps from the front that are made; the rest are undone
    std::unique_ptr<Pending> pending_;
};

}  // namespace odx
