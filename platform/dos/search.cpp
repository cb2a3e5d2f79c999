/*
 * Lists the entries of one folder that fit a DOS wildcard. FindFiles cuts the pattern into folder
 * and wildcard, resolves the folder, and reads its entries one by one. The name is tested before
 * the attributes are fetched, so an entry that does not match costs no further lookup.
 */
#include "platform/dos/search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/names.h"
#include "platform/dos/resolve.h"

namespace dos {
namespace {

// Greedy match that remembers the last star: on a mismatch that star takes one more character and
// matching resumes behind it. With "*AB" against "AAB" the star first takes nothing, B fails on
// the second A, and the retry from there matches.
bool GlobMatch(std::string_view pattern, std::string_view text) {
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || UpperChar(pattern[p]) == UpperChar(text[t]))) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // The text is used up, so stars left over match nothing; anything else left in the pattern
    // means the text was too short.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

// Only the last dot counts: "A.B.C" gives "A.B" and "C". Without a dot the extension is empty,
// which is why "*." matches "README".
void SplitAtLastDot(std::string_view name, std::string_view& base, std::string_view& extension) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        base = name;
        extension = {};
    } else {
        base = name.substr(0, dot);
        extension = name.substr(dot + 1);
    }
}

// Each special attribute that the entry has must be in the mask, so a hidden folder needs both
// kHidden and kDirectory.
bool Wanted(std::uint8_t attributes, std::uint8_t mask) {
    const std::uint8_t special = attributes & (kHidden | kSystem | kDirectory);
    return (special & ~mask) == 0;
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    if (pattern.find('.') == std::string_view::npos) {
        return GlobMatch(pattern, name);
    }
    if (pattern == "*.*") {
        return true;
    }
    std::string_view patternBase, patternExtension, nameBase, nameExtension;
    SplitAtLastDot(pattern, patternBase, patternExtension);
    SplitAtLastDot(name, nameBase, nameExtension);
    return GlobMatch(patternBase, nameBase) && GlobMatch(patternExtension, nameExtension);
}

SearchResult FindFiles(std::string_view pattern, std::uint8_t attributeMask,
                       const Environment& environment) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A drive colon ends the folder part too: "C:*.DIR" gives start 2, folder "C:" and
        // wildcard "*.DIR".
        if (IsSeparator(pattern[i]) || (i == 1 && pattern[i] == ':')) {
            start = i + 1;
        }
    }
    const std::string_view wildcard = pattern.substr(start);
    const std::string_view folderName = pattern.substr(0, start);
    std::string folder = ".";
    if (!folderName.empty()) {
        const Resolved resolved = ResolvePath(folderName, Lookup::Existing, environment);
        if (resolved.error != kOk) {
            return {resolved.error == kAccessDenied ? kAccessDenied : kPathNotFound, {}};
        }
        folder = resolved.path;
    }
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return {errno == EACCES ? kAccessDenied : kPathNotFound, {}};
    }
    SearchResult result;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !WildcardMatch(wildcard, name)) {
            continue;
        }
        FileInfo info;
        // An entry whose information cannot be had, such as one deleted since readdir, is left out
        // without failing the search.
        if (GetFileInfo(folder + "/" + name, info) != kOk ||
            !Wanted(info.attributes, attributeMask)) {
            continue;
        }
        // The result holds 32 bits, so a larger size is capped at UINT32_MAX instead of wrapping
        // to a small number.
        const auto size =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(info.size, UINT32_MAX));
        result.files.push_back({name, info.attributes, size, info.stamp.date, info.stamp.time});
    }
    closedir(dir);
    // readdir promises no order.
    std::sort(result.files.begin(), result.files.end(),
              [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
    result.error = result.files.empty() ? kNoMoreFiles : kOk;
    return result;
}

}  // namespace dos
