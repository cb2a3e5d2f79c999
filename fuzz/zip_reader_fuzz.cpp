// The ZIP reader's walk over any bytes, read once from a regular file and once through a pipe,
// and again from the file in small blocks.
// The walk ends; a pipe, having no central directory to consult, gives the lines of the file
// or the first of them; every line keeps its columns and its limit of 255 characters; the
// stamp gives the archive its newest entry's date and time. Where the central directory
// describes the local headers one after another, the walk meets exactly its entries.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/zip_central_reading.h"
#include "platform/dos/file.h"
#include "ziptools/entry_line.h"
#include "ziptools/newest_key.h"
#include "ziptools/stamp.h"
#include "ziptools/zip_reader.h"

namespace {

using fuzz::Check;
using Lines = std::vector<std::string>;

void CheckLine(const std::string& line) {
    Check(line.size() <= ziptools::kLineLimit, "a line stops at column 255");
    Check(line.size() >= ziptools::kNameColumn - 1, "a line holds every field");
    constexpr std::pair<std::size_t, char> kMarks[] = {{26, '%'}, {27, ' '}, {30, '-'}, {33, '-'},
                                                       {38, ' '}, {41, ':'}, {44, ':'}, {47, ' '}};
    for (const auto& [column, mark] : kMarks) {
        Check(line[column] == mark, "every field keeps its width");
    }
    const std::string key = ziptools::KeyFromLine(line);
    Check(key.size() == ziptools::kNoEntryKey.size(), "a line gives a whole key");
    ziptools::PackKey(key);
    Check(ziptools::KeyDate(key).size() == 8, "a key gives a whole date");
}

// The lines of a walk; the walk must end within one entry per header's worth of bytes.
Lines Walk(const std::string& name, std::size_t size,
           std::size_t blockSize = ziptools::ArchiveStream::kBlockSize) {
    ziptools::ZipReader reader(blockSize);
    reader.OpenArchive(name);
    Lines lines;
    while (reader.status() == ziptools::kHeaderReady) {
        lines.push_back(reader.NextEntry());
        Check(lines.size() <= size / 30 + 1, "the walk ends");
    }
    Check(!reader.fault(), "reading a readable archive is no fault");
    Check(reader.status() == ziptools::kCentralDirectory, "the walk ends at its end");
    Check(!lines.empty() && lines.back().empty(), "the walk ends with an empty line");
    return lines;
}

// Writes each input into a named pipe from a thread of its own, made once: a thread for every
// input would cost more than the walk.
class PipeWriter {
  public:
    explicit PipeWriter(std::string path) : path_(std::move(path)) {
        Check(::mkfifo(path_.c_str(), 0600) == 0, "a pipe can be made");
        std::thread([this] { Serve(); }).detach();
    }
    // Starts writing `bytes`; the pipe's reader must open it.
    void Start(std::string_view bytes) {
        std::lock_guard lock(mutex_);
        bytes_ = bytes;
        pending_ = true;
        changed_.notify_all();
    }
    // Waits until the writing is done.
    void Finish() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_; });
    }
    const std::string& path() const { return path_; }

  private:
    void Serve() {
        for (;;) {
            std::string_view bytes;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return pending_; });
                bytes = bytes_;
            }
            Write(bytes);
            std::lock_guard lock(mutex_);
            pending_ = false;
            changed_.notify_all();
        }
    }
    void Write(std::string_view bytes) const {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        std::size_t done = 0;
        while (fd >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) {
                break;  // the walk ended before the end of the bytes
            }
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string_view bytes_;
    bool pending_ = false;
};

Lines WalkThroughPipe(std::string_view bytes) {
    static PipeWriter* const writer = new PipeWriter(fuzz::ScratchFolder() + "/PIPE.ZIP");
    writer->Start(bytes);
    Lines lines = Walk(writer->path(), bytes.size());
    writer->Finish();
    return lines;
}

// The pipe's walk ends where an entry needs the central directory, which it cannot read.
void CheckPipeLines(const Lines& piped, const Lines& lines) {
    Check(piped.size() <= lines.size() && std::equal(piped.begin(), piped.end() - 1, lines.begin()),
          "a pipe gives the lines of the file, or the first of them");
}

void CheckCentralDirectory(std::string_view bytes, const Lines& lines) {
    const auto keys = fuzz::EntryKeysByCentralDirectory(bytes);
    if (!keys) {
        return;
    }
    Check(lines.size() == keys->size() + 1, "the walk meets every entry of the directory");
    for (std::size_t i = 0; i < keys->size(); ++i) {
        Check(ziptools::KeyFromLine(lines[i]) == (*keys)[i],
              "each entry as the directory places it");
    }
}

std::string NewestOf(const Lines& lines) {
    std::string newest(ziptools::kNoEntryKey);
    for (const std::string& line : lines) {
        newest = std::max(newest, ziptools::KeyFromLine(line));
    }
    return newest;
}

// Small blocks, which end at other places of the archive: the same lines, the same newest.
void CheckSmallBlocks(const std::string& path, std::size_t size, const Lines& lines) {
    const std::size_t block = 1 + size % 61;
    Check(Walk(path, size, block) == lines, "in small blocks, the walk meets the same lines");
    ziptools::ZipReader reader(block);
    reader.OpenArchive(path);
    const std::optional<dos::PackedDateTime> newest = reader.NewestStamp();
    Check((newest ? ziptools::KeyOfStamp(*newest) : std::string(ziptools::kNoEntryKey)) ==
              NewestOf(lines),
          "in small blocks, the newest stamp is the newest line's");
}

void CheckStamp(const std::string& path, const Lines& lines) {
    const ziptools::StampResult stamp = ziptools::StampNewest(path);
    Check(!stamp.fault, "stamping a readable archive is no fault");
    Check(stamp.key == NewestOf(lines), "the stamp is the newest entry's");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::signal(SIGPIPE, SIG_IGN);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteScratchFile("FUZZ.ZIP", bytes);
    const Lines lines = Walk(path, size);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        CheckLine(lines[i]);
    }
    CheckSmallBlocks(path, size, lines);
    CheckPipeLines(WalkThroughPipe(bytes), lines);
    CheckCentralDirectory(bytes, lines);
    CheckStamp(path, lines);
    return 0;
}
