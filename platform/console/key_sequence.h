#pragma once
// From the bytes a terminal sends for one key to the key a line-mode program reads.

#include <string_view>

namespace console {

// True when `bytes` hold a whole key: one byte, a whole UTF-8 character, or a whole escape
// sequence. A lone Esc is not complete by itself: the reader waits briefly for what may follow.
bool SequenceComplete(std::string_view bytes);

// The key for one whole sequence: its CP437 character; 13 for Enter, 8 for Backspace (DEL);
// 27 for a lone Esc; kNoCharacter for an escape sequence (arrows, function keys, Alt+key).
int KeyFromSequence(std::string_view bytes);

}  // namespace console
