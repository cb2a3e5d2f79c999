#pragma once
// filesrec.dat in the start folder, read as the menu needs it.
//
// Each call opens the file and closes it again, so the file may be changed while the program
// runs. A missing or unreadable file, or one that is not a regular file, holds no records, and
// reading always stops at the end of the file or after kMostRecords: bytes after the last whole
// record are no record.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protmenu/menu_record.h"

namespace protmenu {

constexpr const char* kMenuFileName = "filesrec.dat";
constexpr int kPageSize = 38;
// The menu's page counter is one byte: no record past its 256 pages is ever read.
constexpr std::uint64_t kMostRecords = 256 * kPageSize;

class MenuFile {
  public:
    // `folder` is the folder that holds the file; the name is found without regard to case.
    explicit MenuFile(std::string folder) : folder_(std::move(folder)) {}

    std::uint64_t RecordCount() const;
    std::optional<MenuRecord> Record(std::uint64_t index) const;

    // The entries of a page: its records up to the first one with key 255 (not included),
    // at most a page's worth.
    std::vector<MenuRecord> PageEntries(std::uint8_t page) const;

    // The index of the first record from the page's start on with `key`, going past the page
    // when it is full. None when a key-255 record or the end of the file comes first.
    std::optional<std::uint64_t> FindKey(std::uint8_t page, std::uint8_t key) const;

  private:
    std::string Path() const;

    std::string folder_;
};

// The page after `page` for ESC: pages are the complete groups of 38 records, and after the
// last one (or when there is none) comes the first.
std::uint8_t NextPage(std::uint8_t page, std::uint64_t recordCount);

// The record index where a page starts.
constexpr std::uint64_t PageStart(std::uint8_t page) {
    return static_cast<std::uint64_t>(page) * kPageSize;
}

}  // namespace protmenu
