#pragma once
// Helpers for pinning screen cells in the kit's tests.

#include <gtest/gtest.h>

#include <string>

#include "platform/pc/headless.h"

namespace kit::testing {

// The characters of `count` cells from row, column.
inline std::string TextAt(const pc::Headless& pc, int row, int column, int count) {
    return pc.screen.Text(row, column, count);
}

// True when every cell of row from `column` over `count` cells has `attribute`.
inline ::testing::AssertionResult AllAttribute(const pc::Headless& pc, int row, int column,
                                               int count, uint8_t attribute) {
    for (int c = column; c < column + count; ++c) {
        uint8_t found = pc.Attribute(row, c);
        if (found != attribute) {
            return ::testing::AssertionFailure()
                   << "row " << row << " column " << c << " has attribute " << std::hex
                   << int(found) << ", not " << int(attribute) << "\n"
                   << pc.Dump();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kit::testing
