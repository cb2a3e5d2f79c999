#include "acswap/process.h"

#include "acswap/messages.h"
#include "acswap/phone.h"
#include "dirfile/directory.h"
#include "dirfile/entry_v1.h"
#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/resolve.h"

namespace acswap {
namespace {

struct counters {
    int records = 0;  // entries copied
    int removed = 0;  // entries whose old area was removed
    int added = 0;    // entries that received the new area
};

int open_file(const std::string& name, dos::Lookup lookup, dos::OpenMode mode, dos::File& file,
              std::string& path) {
    const dos::Resolved resolved = dos::ResolvePath(name, lookup);
    path = resolved.path;
    return resolved.error != dos::kOk ? resolved.error : file.Open(path, mode);
}

bool read_all(dos::File& file, void* buffer, std::size_t size) {
    std::size_t got = 0;
    return file.Read(buffer, size, got) == dos::kOk && got == size;
}

// A header that cannot be read or written fails the run, but the entries are copied all the same.
bool copy_header(dos::File& old_dir, dos::File& new_dir, std::FILE* out) {
    std::uint8_t header[dirfile::kHeaderSize] = {};
    bool ok = true;
    if (!read_all(old_dir, header, sizeof header)) {
        std::fputs(bad_header_read, out);
        ok = false;
    }
    if (new_dir.Write(header, sizeof header) != dos::kOk) {
        std::fputs(bad_header_write, out);
        ok = false;
    }
    return ok;
}

void rewrite(dirfile::EntryV1Bytes& bytes, const arguments& args, counters& count) {
    dirfile::DirectoryEntryV1 entry = dirfile::DecodeEntryV1(bytes.data());
    switch (swap_area(entry.PhoneNumber, args.old_area, args.new_area)) {
        case area_change::removed:
            ++count.removed;
            break;
        case area_change::added:
            ++count.added;
            break;
        case area_change::none:
            return;
    }
    dirfile::EncodeEntryV1(entry, bytes.data());
}

bool copy_entries(dos::File& old_dir, dos::File& new_dir, const arguments& args, counters& count,
                  std::FILE* out) {
    for (int number = 1;; ++number) {
        dirfile::EntryV1Bytes bytes{};
        if (!read_all(old_dir, bytes.data(), bytes.size())) {
            if (count.records >= static_cast<int>(dirfile::kEntryCount)) {
                return true;
            }
            std::fprintf(out, bad_entry_read, number);
            return false;
        }
        rewrite(bytes, args, count);
        if (new_dir.Write(bytes.data(), bytes.size()) != dos::kOk) {
            std::fprintf(out, bad_entry_write, number);
            return false;
        }
        ++count.records;
    }
}

}  // namespace

int process(const arguments& args, std::FILE* out) {
    dos::File old_dir;
    dos::File new_dir;
    std::string old_path;
    std::string new_path;
    if (open_file(args.old_file, dos::Lookup::Existing, dos::OpenMode::Read, old_dir, old_path)) {
        std::fprintf(out, old_open_failure, args.old_file.c_str());
        return -1;
    }
    if (open_file(args.new_file, dos::Lookup::ForCreate, dos::OpenMode::Create, new_dir,
                  new_path)) {
        std::fprintf(out, new_open_failure, args.new_file.c_str());
        return -1;
    }
    // Only a plain file is deleted after a failure, never a device such as NUL.
    dos::FileIdentity created;
    const bool removable = new_dir.Identify(created) == dos::kOk && created.regular;

    counters count;
    const bool header_ok = copy_header(old_dir, new_dir, out);
    const bool entries_ok = copy_entries(old_dir, new_dir, args, count, out);
    old_dir.Close();
    const bool closed = new_dir.Close() == dos::kOk;
    if (!header_ok || !entries_ok || !closed) {
        if (removable) {
            dos::DeleteFile(new_path);
        }
        return -1;
    }
    std::fprintf(out, success_summary, count.records, count.removed, args.old_area.c_str(),
                 count.added, args.new_area.c_str());
    return 0;
}

}  // namespace acswap
