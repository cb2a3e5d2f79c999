#pragma once
// How the install screen changes the working values, one option at a time.

#include <optional>
#include <string>
#include <string_view>

namespace scrtidy {

// Option 2: D becomes K, anything else D.
char ToggleBackup(char value);
// Options 4 and 6: F becomes I, anything else F.
char ToggleFlush(char value);
// Options 7 to 9: U, L, C, N in turn; any other character stays.
char CycleCase(char value);
// Option 1: the characters a backup extension may hold.
constexpr std::string_view kNameCharacters =
    "\\:.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz(){}@#$%&!_`'^~";
// Option 1: the edited text in capitals, padded with blanks to three characters; nothing when
// it is blank, so that it is edited again.
std::optional<std::string> ExtensionFrom(std::string_view edited);

}  // namespace scrtidy
