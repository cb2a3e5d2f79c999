#pragma once
// Command tails: how a program started directly receives its tail as arguments, and how a
// name goes into a tail for the command interpreter.

#include <string>
#include <string_view>
#include <vector>

namespace dos {

// The arguments that a DOS C program's start-up code made of its command tail: blanks and
// tabs separate them; a double quote starts or ends a stretch in which blanks are kept;
// 2n backslashes before a quote give n backslashes and the quote acts, 2n + 1 give n and a
// literal quote; other backslashes stay as they are. `""` is one empty argument.
std::vector<std::string> SplitCommandTail(std::string_view tail);

// `text` as one word for the command interpreter (a POSIX shell): in single quotes, with each
// single quote written as '\''.
std::string QuoteForInterpreter(std::string_view text);

}  // namespace dos
