/*
 * Derives the backup's name from the last component of a DOS name and tells whether the two names
 * are the same file.
 */
#include "scrtidy/backup_name.h"

#include "platform/dos/names.h"

namespace scrtidy {
namespace {

std::size_t LastComponentStart(std::string_view name) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A colon counts only as a drive's, at index 1: "C:NOTES.SCR" starts at 2 and with "BAK"
        // becomes "C:NOTES.BAK".
        if (dos::IsSeparator(name[i]) || (i == 1 && name[i] == ':')) {
            start = i + 1;
        }
    }
    return start;
}

}  // namespace

std::string BackupName(std::string_view name, std::string_view extension) {
    const std::size_t start = LastComponentStart(name);
    const std::string_view component = name.substr(start);
    // The unchanged name makes BackupIsTheFile true.
    if (component.starts_with('.')) {
        return std::string(name);
    }
    const std::size_t period = component.find('.');
    std::string backup(name.substr(0, start));
    backup.append(component.substr(0, period));
    backup += '.';
    backup.append(extension);
    return backup;
}

bool BackupIsTheFile(std::string_view name, std::string_view backup) {
    return dos::EqualNoCase(name, backup);
}

}  // namespace scrtidy
