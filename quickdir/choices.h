#pragma once
// The seven list fields of the entry form: their texts in code order (each padded to the
// field's width), where their pick windows end, and which selected code each one sets.
//
// A code read from a file may lie outside its table; its field then shows "?" and the code
// (baud 256 shows "?256  "), so that the user sees it, and the code is written back as it was
// unless the user picks a line.

#include <array>
#include <string>
#include <vector>

#include "quickdir/form_buffer.h"

namespace quickdir {

struct ChoiceList {
    FormField field;
    int bottom;  // the pick window's bottom row; its top left corner is row 8, column 50
    int SelectedCodes::*code;
    std::vector<std::string> texts;
};

const std::array<ChoiceList, 7>& ChoiceLists();

bool InTable(const ChoiceList& list, int code);
// The line of the code, or the placeholder for a code outside the table.
std::string CodeText(const ChoiceList& list, int code);

}  // namespace quickdir
