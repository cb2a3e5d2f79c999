/*
 * Records each command as the difference between the directory before and after it, and walks
 * those differences in both directions. Begin holds a full copy of the directory until End
 * compares it. All steps stay in one queue with done_ as the border between made and undone, so
 * Undo and Redo just move the border and put one side of a step back.
 */
#include "odx/core/undo_history.h"

namespace odx {

ListPlace ListPlace::Of(const EditorState& state) {
    return {state.CursorIndex, state.BlockStart, state.BlockEnd, state.MarkState};
}

void ListPlace::PutInto(EditorState& state) const {
    state.CursorIndex = CursorIndex;
    state.BlockStart = BlockStart;
    state.BlockEnd = BlockEnd;
    state.MarkState = MarkState;
}

void UndoHistory::Begin(const DirectoryImage& image, const EditorState& state, StepName name) {
    pending_ = std::make_unique<Pending>(Pending{name, image, ListPlace::Of(state)});
}

void UndoHistory::End(const DirectoryImage& image, const EditorState& state) {
    if (!pending_) {
        return;
    }
    // Moving the pointer out leaves pending_ empty, so a second End without a new Begin records
    // nothing.
    const std::unique_ptr<Pending> pending = std::move(pending_);
    DirectoryChange change = ChangeBetween(pending->image, image);
    if (!change.empty()) {
        Add({pending->name, std::move(change), pending->place, ListPlace::Of(state)});
    }
}

void UndoHistory::Add(Step step) {
    // The undone steps go before the depth is checked. With 500 steps of which 3 are undone, 497
    // remain and the oldest is not lost.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    if (steps_.size() == kUndoDepth) {
        steps_.pop_front();
    }
    steps_.push_back(std::move(step));
    done_ = steps_.size();
}

std::optional<StepName> UndoHistory::Undo(DirectoryImage& image, EditorState& state) {
    if (done_ == 0) {
        return std::nullopt;
    }
    const Step& step = steps_[--done_];
    PutBefore(step.change, image);
    step.before.PutInto(state);
    state.ChangeCount.Add();
    return step.name;
}

std::optional<StepName> UndoHistory::Redo(DirectoryImage& image, EditorState& state) {
    if (done_ == steps_.size()) {
        return std::nullopt;
    }
    const Step& step = steps_[done_++];
    PutAfter(step.change, image);
    step.after.PutInto(state);
    state.ChangeCount.Add();
    return step.name;
}

void UndoHistory::Clear() {
    steps_.clear();
    done_ = 0;
    // A command still open is forgotten too; otherwise its End would compare the previous
    // directory with the new one.
    pending_.reset();
}

}  // namespace odx
