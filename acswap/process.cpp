#include "acswap/process.h"

#include <algorithm>
#include <vector>

#include "acswap/messages.h"
#include "acswap/phone.h"
#include "dirfile/directory.h"
#include "dirfile/entry_v1.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/output_file.h"
#include "platform/dos/resolve.h"

namespace acswap {
namespace {

struct counters {
    int records = 0;  // entries copied
    int removed = 0;  // entries whose old area was removed
    int added = 0;    // entries that received the new area
};

// The old file must be a regular file: a device such as /dev/zero would never end.
int open_old(const std::string& name, dos::File& file) {
    const dos::Resolved resolved = dos::ResolvePath(name, dos::Lookup::Existing);
    return resolved.error != dos::kOk ? resolved.error
                                      : file.Open(resolved.path, dos::OpenMode::ReadRegular);
}

// The new file is written beside the one of that name, which stays until the copy is complete.
int open_new(const std::string& name, dos::OutputFile& file) {
    const dos::Resolved resolved = dos::ResolvePath(name, dos::Lookup::ForCreate);
    return resolved.error != dos::kOk ? resolved.error : file.Open(resolved.path);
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

// Entries are read, rewritten and written a run at a time, so that a long input costs few
// system calls; each entry is still handled on its own, in 74-byte steps.
constexpr std::size_t entries_per_run = 1024;

void rewrite(std::uint8_t* bytes, const arguments& args, counters& count) {
    dirfile::DirectoryEntryV1 entry = dirfile::DecodeEntryV1(bytes);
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
    dirfile::EncodeEntryV1(entry, bytes);
}

// The number of the first entry of a failed write that did not reach the file whole, found
// from how far the file got; `first` is the number of the first entry written.
int failed_entry(const dos::File& file, int first, std::size_t entries) {
    std::uint64_t length = 0;
    file.Length(length);
    const std::uint64_t start = dirfile::kHeaderSize + dirfile::kEntryV1Size * (first - 1);
    const std::uint64_t whole = length > start ? (length - start) / dirfile::kEntryV1Size : 0;
    return first + static_cast<int>(std::min<std::uint64_t>(whole, entries - 1));
}

// Copies entries while the input lasts. An input that ends (or fails) before 200 entries is a
// bad read of the entry that was to come; after that, the end of the input ends the copy and a
// last piece shorter than an entry is dropped.
bool copy_entries(dos::File& old_dir, dos::File& new_dir, const arguments& args, counters& count,
                  std::FILE* out) {
    std::vector<std::uint8_t> run(entries_per_run * dirfile::kEntryV1Size);
    for (;;) {
        std::size_t got = 0;
        const bool read_ok = old_dir.Read(run.data(), run.size(), got) == dos::kOk;
        const std::size_t entries = got / dirfile::kEntryV1Size;
        for (std::size_t n = 0; n < entries; ++n) {
            rewrite(run.data() + n * dirfile::kEntryV1Size, args, count);
        }
        if (entries > 0 && new_dir.Write(run.data(), entries * dirfile::kEntryV1Size) != dos::kOk) {
            std::fprintf(out, bad_entry_write, failed_entry(new_dir, count.records + 1, entries));
            return false;
        }
        count.records += static_cast<int>(entries);
        if (read_ok && got == run.size()) {
            continue;
        }
        if (read_ok && count.records >= static_cast<int>(dirfile::kEntryCount)) {
            return true;
        }
        std::fprintf(out, bad_entry_read, count.records + 1);
        return false;
    }
}

}  // namespace

int process(const arguments& args, std::FILE* out) {
    dos::File old_dir;
    dos::OutputFile new_dir;
    if (open_old(args.old_file, old_dir)) {
        std::fprintf(out, old_open_failure, args.old_file.c_str());
        return -1;
    }
    if (open_new(args.new_file, new_dir)) {
        std::fprintf(out, new_open_failure, args.new_file.c_str());
        return -1;
    }
    counters count;
    const bool header_ok = copy_header(old_dir, new_dir.file(), out);
    const bool entries_ok = copy_entries(old_dir, new_dir.file(), args, count, out);
    old_dir.Close();
    if (!header_ok || !entries_ok) {
        new_dir.Abandon();
        return -1;
    }
    if (new_dir.Commit() != dos::kOk) {
        return -1;
    }
    std::fprintf(out, success_summary, count.records, count.removed, args.old_area.c_str(),
                 count.added, args.new_area.c_str());
    return 0;
}

}  // namespace acswap
