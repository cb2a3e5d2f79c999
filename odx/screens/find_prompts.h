#pragma once
// The two prompts of finding entries, in the prompt box: the search text and the entry number.

#include <optional>
#include <string>

#include "odx/screens/editor.h"

namespace odx {

// "  SEARCH FOR: " and a field of 24 characters of any kind, starting empty. Enter makes the
// text typed the search text (in upper case); Esc empties it.
void AskSearchText(Editor& editor);

// " ENTRY NUMBER TO GOTO: " and a field of up to three digits, the first not 0, holding
// `start` at first. The digits typed, or nothing after Esc.
std::optional<std::string> AskEntryNumber(Editor& editor, const std::string& start);

}  // namespace odx
