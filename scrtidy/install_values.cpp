/*
 * Works out the next value of a setting from its current or edited one; the functions keep no
 * state, and storing the result is up to the caller.
 */
#include "scrtidy/install_values.h"

#include "platform/dos/names.h"
#include "scrtidy/command_line.h"
#include "scrtidy/settings.h"

namespace scrtidy {

char ToggleBackup(char value) {
    return value == 'D' ? 'K' : 'D';
}

char ToggleFlush(char value) {
    return value == 'F' ? 'I' : 'F';
}

char CycleCase(char value) {
    switch (value) {
        case 'U':
            return 'L';
        case 'L':
            return 'C';
        case 'C':
            return 'N';
        case 'N':
            return 'U';
        default:
            return value;
    }
}

std::optional<std::string> ExtensionFrom(std::string_view edited) {
    if (TrimBlanks(edited).empty()) {
        return std::nullopt;
    }
    std::string extension = dos::UpperCase(edited);
    // "BK" becomes "BK" and one blank; a longer text would be cut to three characters.
    extension.resize(kExtensionSize, ' ');
    return extension;
}

}  // namespace scrtidy
