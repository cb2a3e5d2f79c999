#pragma once
// How an entry is run, from its parameters field:
//
//   "#"                    through the command interpreter, empty tail
//   "#?"                   through the interpreter; asks, naming the program field
//   "?"                    directly; asks, naming the entry; the tail is the answer
//   other text ending "?"  directly; asks, naming the entry; the text without its "?"
//                          followed at once by the answer, cut to 80 characters
//   any other text         directly, with the text as the tail (empty included)
//
// Through the interpreter the interpreter's tail is "/C", the program, a blank and the tail
// above; the program is found and quoted when it is launched (launch.h).

#include <optional>
#include <string>
#include <string_view>

#include "protmenu/menu_record.h"

namespace protmenu {

constexpr std::size_t kTailLength = 80;

struct RunPlan {
    bool throughInterpreter = false;
    std::optional<std::string> askFor;  // the name the prompt shows; none when nothing is asked
    std::string before;                 // the part of the tail that comes before the answer
};

RunPlan PlanRun(const MenuRecord& record);

struct Command {
    bool throughInterpreter = false;
    std::string program;  // the program field
    std::string tail;     // the command tail (for the program, or the interpreter's after it)

    friend bool operator==(const Command&, const Command&) = default;
};

Command MakeCommand(const MenuRecord& record, const RunPlan& plan, std::string_view answer);

}  // namespace protmenu
