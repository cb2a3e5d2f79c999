#pragma once
// Choosing the directory file: the kit's file list over "*.DIR" in the current folder, with
// the subfolders and the parent to move between folders. Esc asks "Are You Sure (Y/N)? ";
// Y cancels, anything else shows the list again, in the folder it was left in.

#include <string>

#include "platform/kit/kit.h"

namespace quickdir {

enum class ChooseEnd {
    Chosen,
    Cancelled,
    Failed,  // the list had nothing to offer or could not be made; a notice has said so
};

struct Choice {
    ChooseEnd end = ChooseEnd::Cancelled;
    std::string path;  // the chosen file as a DOS path, for Chosen
};

Choice ChooseDirectory(kit::Kit& kit);

}  // namespace quickdir
