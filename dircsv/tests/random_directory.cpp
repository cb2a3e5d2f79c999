/*
 * Builds directories that can pass through CSV and come back byte for byte. A cell carries only
 * the text before a NUL, so whatever stands after it must be zeroed first. RandomDirectory makes
 * raw bytes, DirectoryFrom sizes and decodes them, and EndTextsInNuls clears the tails.
 */
#include "dircsv/tests/random_directory.h"

#include <random>
#include <string>

namespace dircsv::testing {
namespace {

// Set leaves the bytes after the NUL alone, so the text is taken out, the field zeroed and the
// text put back: A, NUL, B, C in a field of 4 becomes A and three NULs.
template <std::size_t Width>
void EndInNuls(dirfile::TextField<Width>& field) {
    const std::string text = field.Text();
    field = {};
    field.Set(text);
}

void EndInNuls(dirfile::DirectoryEntry& entry) {
    EndInNuls(entry.Name);
    EndInNuls(entry.PhoneNumber);
    EndInNuls(entry.Script);
    EndInNuls(entry.LastCallDate);
    EndInNuls(entry.Password);
    EndInNuls(entry.MacroFile);
    EndInNuls(entry.KeyboardFile);
    EndInNuls(entry.NoteFile);
}

}  // namespace

void EndTextsInNuls(dirfile::DialingDirectory& directory) {
    for (dirfile::DialingCode& code : directory.codes.codes) {
        EndInNuls(code);
    }
    for (dirfile::DirectoryEntry& entry : directory.entries) {
        EndInNuls(entry);
    }
}

dirfile::DialingDirectory DirectoryFrom(std::string_view bytes) {
    // DecodeDirectory does not check the length, so the string is brought to full size first.
    std::string whole(bytes.substr(0, dirfile::kDirectorySize));
    whole.resize(dirfile::kDirectorySize, '\0');
    dirfile::DialingDirectory directory = dirfile::DecodeDirectory(whole);
    EndTextsInNuls(directory);
    return directory;
}

// Bytes of every value, with NULs often enough that texts of every length occur and about one
// entry in eight is blank.
dirfile::DialingDirectory RandomDirectory(std::uint32_t seed) {
    // mt19937 gives the same numbers for a seed on every platform, so a failing seed can be run
    // again.
    std::mt19937 random(seed);
    std::string bytes(dirfile::kDirectorySize, '\0');
    for (char& byte : bytes) {
        byte = random() % 12 == 0 ? '\0' : static_cast<char>(random() % 256);
    }
    // Steps are 1 to 8, 4.5 on average, so about 44 of the 200 entries get both NULs, entry 0
    // always.
    for (std::size_t n = 0; n < dirfile::kEntryCount; n += 1 + random() % 8) {
        bytes[dirfile::EntryOffset(n)] = '\0';
        bytes[dirfile::EntryOffset(n) + 25] = '\0';
    }
    return DirectoryFrom(bytes);
}

}  // namespace dircsv::testing
