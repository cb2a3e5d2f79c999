// What runs of lines do to the indent, gathered without the indent at their start, against
// each indent at the start followed line by line.

#include "scrtidy/indent_transfer.h"

#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace scrtidy {
namespace {

// One line by the indentation rules, from `state`.
FormatState Follow(FormatState state, const LineEffect& effect, int base) {
    if (effect.directive != LineEffect::Switch::None) {
        state.formatting = effect.directive == LineEffect::Switch::On;
    }
    if (!state.formatting || !effect.indents) {
        return state;
    }
    state.indent -= effect.adjustments.before;
    if (state.indent < base) {
        state.indent = base;
    } else if (effect.workLength + state.indent > kRightBound) {
        state.indent = std::max(kRightBound - effect.workLength, 0);
    }
    state.indent += effect.adjustments.after;
    return state;
}

LineEffect RandomLine(std::mt19937& random) {
    static constexpr int kWidths[] = {3, 4, 5, 7, 9};
    LineEffect effect;
    const int width = kWidths[random() % 5];
    effect.workLength = random() % 8 == 0 ? 200 + static_cast<int>(random() % 50)
                                          : 1 + static_cast<int>(random() % 40);
    effect.indents = random() % 10 != 0;  // else a comment line written flush left
    switch (random() % 12) {
        case 0:
        case 1:
        case 2:
            effect.adjustments.after = width;  // an opener
            break;
        case 3:
        case 4:
        case 5:
            effect.adjustments.before = width;  // a closer
            break;
        case 6:
            effect.adjustments.outdent = width;  // a middle keyword
            break;
        case 7:
            effect.directive = random() % 2 == 0 ? LineEffect::Switch::Off : LineEffect::Switch::On;
            break;
        default:
            break;
    }
    return effect;
}

// For every prefix of many runs of lines: each indent from the base up to SameUpTo comes to
// the same state as the base does, and while no work copy crowds the base out the next indent
// up does not.
TEST(IndentTransfer, SameUpToIsWhereIndentsMeet) {
    std::mt19937 random(25);
    for (int run = 0; run < 400; ++run) {
        const int base = run % 9;
        IndentTransfer transfer(base);
        std::vector<FormatState> states;  // from each indent at the start, base first
        for (int indent = base; indent <= 256; ++indent) {
            states.push_back({indent, true});
        }
        bool crowded = false;
        for (int line = 0; line < 60; ++line) {
            const LineEffect effect = RandomLine(random);
            transfer.Add(effect);
            for (FormatState& state : states) {
                state = Follow(state, effect, base);
            }
            crowded = crowded || (effect.indents && effect.workLength > kRightBound - base);
            const int same = std::min(transfer.SameUpTo(base), 256);
            for (int indent = base; indent <= same; ++indent) {
                ASSERT_EQ(states[indent - base], states[0])
                    << "run " << run << " line " << line << " indent " << indent;
            }
            if (!crowded && same < 256) {
                EXPECT_NE(states[same + 1 - base], states[0]) << "run " << run << " line " << line;
            }
        }
    }
}

}  // namespace
}  // namespace scrtidy
