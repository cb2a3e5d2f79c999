/*
 * Reads fixed-size records from the menu file in a folder. Record, PageEntries and FindKey each
 * make a RecordReader at a starting record and take what Next gives; no file stays open between
 * calls.
 */
#include "protmenu/menu_file.h"

#include <algorithm>

#include "platform/dos/file.h"
#include "platform/dos/resolve.h"

namespace protmenu {
namespace {

// Reads whole records one after another from a starting record.
class RecordReader {
  public:
    // A failed open or seek is not reported here; it leaves open_ false, so Next gives nothing.
    RecordReader(const std::string& path, std::uint64_t first) : next_(first) {
        open_ = file_.Open(path, dos::OpenMode::ReadRegular) == 0 &&
                file_.Seek(first * kRecordSize) == 0;
    }

    std::optional<MenuRecord> Next() {
        RecordBytes bytes{};
        std::size_t got = 0;
        // The index is compared before it is stepped, so record kMostRecords - 1 is the last one
        // read. A short read counts as the end, and once ended the reader stays ended.
        if (!open_ || next_++ >= kMostRecords || file_.Read(bytes.data(), bytes.size(), got) != 0 ||
            got != bytes.size()) {
            open_ = false;
            return std::nullopt;
        }
        return DecodeRecord(bytes.data());
    }

  private:
    dos::File file_;
    std::uint64_t next_;  // the index of the record that Next reads
    bool open_ = false;
};

}  // namespace

std::string MenuFile::Path() const {
    return dos::ResolvePath(folder_ + "/" + kMenuFileName, dos::Lookup::Existing).path;
}

std::uint64_t MenuFile::RecordCount() const {
    dos::File file;
    std::uint64_t length = 0;
    if (file.Open(Path(), dos::OpenMode::ReadRegular) != 0 || file.Length(length) != 0) {
        return 0;
    }
    // The division drops an incomplete record at the end of the file.
    return std::min(length / kRecordSize, kMostRecords);
}

std::optional<MenuRecord> MenuFile::Record(std::uint64_t index) const {
    return RecordReader(Path(), index).Next();
}

std::vector<MenuRecord> MenuFile::PageEntries(std::uint8_t page) const {
    RecordReader reader(Path(), PageStart(page));
    std::vector<MenuRecord> entries;
    while (entries.size() < kPageSize) {
        std::optional<MenuRecord> record = reader.Next();
        if (!record || record->key == kEndOfList) {
            break;
        }
        entries.push_back(std::move(*record));
    }
    return entries;
}

std::optional<std::uint64_t> MenuFile::FindKey(std::uint8_t page, std::uint8_t key) const {
    RecordReader reader(Path(), PageStart(page));
    // index moves in step with the reader and counts from the start of the file, so the result can
    // be passed to Record. The search is not bounded by kPageSize: it runs on until the key, the
    // end mark or the last record.
    for (std::uint64_t index = PageStart(page);; ++index) {
        const std::optional<MenuRecord> record = reader.Next();
        if (!record || record->key == kEndOfList) {
            return std::nullopt;
        }
        if (record->key == key) {
            return index;
        }
    }
}

std::uint8_t NextPage(std::uint8_t page, std::uint64_t recordCount) {
    const auto next = static_cast<std::uint8_t>(page + 1);
    const auto pages = static_cast<std::int64_t>(recordCount / kPageSize);
    // Only full pages count. With three, page 2 gives next 3, which is above 2, so it wraps to 0.
    // The signed type matters when there are none: pages - 1 is then -1 and the result is 0.
    return next > pages - 1 ? 0 : next;
}

}  // namespace protmenu
