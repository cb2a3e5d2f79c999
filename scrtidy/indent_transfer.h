#pragma once
// What a run of lines does to the indent carried from line to line, gathered line by line
// without knowing the indent at the run's start, for a run that starts with formatting on:
// once two indents at the start lead to the same indent, the lines after that come out the
// same from either.

#include <algorithm>

#include "scrtidy/block_keywords.h"

namespace scrtidy {

// No line is indented so far that its text would reach past this column.
constexpr int kRightBound = 240;

// The state carried from one line to the next.
struct FormatState {
    int indent = 0;
    bool formatting = true;

    bool operator==(const FormatState&) const = default;
};

// What one line does to that state.
struct LineEffect {
    enum class Switch { None, Off, On };
    Switch directive = Switch::None;
    bool indents = false;  // while formatting, the line moves the indent by its adjustments
    Adjustments adjustments;
    int workLength = 0;
};

// indent -> clamp(indent + shift, low, high): every run of lines whose work copies leave room
// for the base indent moves the indent this way.
struct IndentMap {
    static constexpr int kOpen = 1 << 28;
    int shift = 0;
    int low = -kOpen;
    int high = kOpen;

    // Then indent -> clamp(indent - before, base, bound) + after.
    void Then(int before, int base, int bound, int after) {
        low = std::clamp(low - before, base, bound) + after;
        high = std::clamp(high - before, base, bound) + after;
        shift += after - before;
    }
};

class IndentTransfer {
  public:
    explicit IndentTransfer(int baseIndent) : baseIndent_(baseIndent) {}

    void Add(const LineEffect& effect) {
        if (effect.directive != LineEffect::Switch::None) {
            formatting_ = effect.directive == LineEffect::Switch::On;
        }
        if (formatting_ && effect.indents) {
            const int bound = kRightBound - effect.workLength;
            // A work copy that leaves no room for the base indent sets the indent by whether
            // it was below the base: that is no map of this kind.
            exact_ = exact_ && bound >= baseIndent_;
            map_.Then(effect.adjustments.before, baseIndent_, bound, effect.adjustments.after);
        }
    }
    // The highest indent at the start that the lines so far bring to the same indent as
    // `lowest` at the start, `lowest` being no higher than any of them (the base indent), or
    // `lowest` when that cannot be told; kOpen when they bring every indent to the same.
    int SameUpTo(int lowest) const {
        if (!exact_) {
            return lowest;
        }
        if (map_.low == map_.high || lowest + map_.shift >= map_.high) {
            return IndentMap::kOpen;  // all brought to one, or held at the right bound
        }
        return std::max(map_.low - map_.shift, lowest);  // all held at the lowest
    }

  private:
    int baseIndent_;
    IndentMap map_;
    bool formatting_ = true;
    bool exact_ = true;
};

}  // namespace scrtidy
