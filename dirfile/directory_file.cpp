/*
 * Moves dialing directories between disk and memory at two scales: the whole 23050-byte file
 * through one buffer, or a single 114-byte entry reached by seeking. The byte layout is left to
 * the directory and entry decoders and encoders. Each read or in-place write opens the file
 * itself, so no handle or position carries over from one call to the next.
 */
#include "dirfile/directory_file.h"

#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/names.h"
#include "platform/dos/safe_save.h"

namespace dirfile {

FileKind RecognizeFile(const std::string& path) {
    std::uint64_t length = 0;
    if (!dos::HasExtension(path, "DIR") || dos::FileLength(path, length) != dos::kOk) {
        return FileKind::NotADirectory;
    }
    if (length == kDirectorySize) {
        return FileKind::Version2;
    }
    return length == kDirectoryV1Size ? FileKind::Version1 : FileKind::NotADirectory;
}

int LoadWhole(const std::string& path, DialingDirectory& directory) {
    dos::File file;
    if (const int error = file.Open(path, dos::OpenMode::ReadRegular)) {
        return error;
    }
    std::string bytes(kDirectorySize, '\0');
    std::size_t got = 0;
    if (const int error = file.Read(bytes.data(), bytes.size(), got)) {
        return error;
    }
    // At most 23050 bytes are asked for, so a longer file passes this check and its tail is
    // ignored.
    if (got != kDirectorySize) {
        return dos::kDiskReadError;
    }
    directory = DecodeDirectory(bytes);
    return dos::kOk;
}

int SaveWhole(const std::string& path, const DialingDirectory& directory, dos::FileLayer& files) {
    return dos::SaveFileSafely(path, EncodeDirectory(directory), files);
}

int ReadOneEntry(const std::string& path, std::size_t n, DirectoryEntry& entry) {
    dos::File file;
    EntryBytes bytes{};
    std::size_t got = 0;
    int error = file.Open(path, dos::OpenMode::ReadRegular);
    if (error == dos::kOk) {
        // n must be below 200: entry 199 starts at 250 + 114 * 199 = 22936 and ends exactly at
        // 23050.
        error = file.Seek(EntryOffset(n));
    }
    if (error == dos::kOk) {
        error = file.Read(bytes.data(), bytes.size(), got);
    }
    if (error == dos::kOk && got != bytes.size()) {
        error = dos::kDiskReadError;
    }
    if (error == dos::kOk) {
        entry = DecodeEntry(bytes.data());
    }
    return error;
}

int WriteOneEntry(const std::string& path, std::size_t n, const DirectoryEntry& entry) {
    dos::File file;
    const EntryBytes bytes = EncodeEntry(entry);
    int error = file.Open(path, dos::OpenMode::Update);
    if (error == dos::kOk) {
        error = file.Seek(EntryOffset(n));
    }
    if (error == dos::kOk) {
        error = file.Write(bytes.data(), bytes.size());
    }
    // Closing can report a failed write too, so its result counts, but an earlier error wins
    // because it is the first cause.
    const int closeError = file.Close();
    return error != dos::kOk ? error : closeError;
}

}  // namespace dirfile
