/*
 * Gives a test its own folder, helpers to fill and inspect it, and a temporary change of the
 * working directory. Names are taken relative to the folder, and missing parent folders are made
 * on the way. Both destructors take error codes instead of exceptions, since a throwing destructor
 * would end the test process.
 */
#include "platform/dos/testing/temp_folder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dos::testing {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X in place, so it needs a string it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrel-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    // A test may have taken rights away, and a folder that cannot be read or written cannot be
    // emptied.
    GiveRightsBack();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::GiveRightsBack() const {
    using std::filesystem::perm_options;
    using std::filesystem::perms;
    std::error_code ignored;
    // The top folder comes first, as the iterator must be able to open it.
    std::filesystem::permissions(path_, perms::owner_all, perm_options::add, ignored);
    for (auto entry = std::filesystem::recursive_directory_iterator(path_, ignored);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored)) {
        // Changing the permissions of a link would reach its target, perhaps outside this folder.
        if (!entry->is_symlink(ignored)) {
            std::filesystem::permissions(entry->path(), perms::owner_all, perm_options::add,
                                         ignored);
        }
    }
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = *this / name;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

std::string TempFolder::Read(std::string_view name) const {
    std::ifstream in(*this / name, std::ios::binary);
    std::ostringstream bytes;
    // A missing file reads as empty text, just like an empty one.
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TempFolder::MakeFolder(std::string_view name) const {
    std::filesystem::create_directories(*this / name);
    return *this / name;
}

std::vector<std::string> TempFolder::Files() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
        if (!entry.is_directory()) {
            files.push_back(std::filesystem::relative(entry.path(), path_).string());
        }
    }
    // The iterator's order is unspecified; sorting lets tests compare whole lists.
    std::sort(files.begin(), files.end());
    return files;
}

// The old folder is noted before the change. The working directory belongs to the whole process,
// so other threads see the change too.
InFolder::InFolder(const std::string& path) : previous_(std::filesystem::current_path().string()) {
    std::filesystem::current_path(path);
}

InFolder::~InFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

}  // namespace dos::testing
