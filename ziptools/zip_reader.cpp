#include "ziptools/zip_reader.h"

#include <algorithm>

#include "platform/dos/resolve.h"
#include "ziptools/entry_line.h"

namespace ziptools {

bool IsZipName(std::string_view name) {
    return name.find(".ZIP") != std::string_view::npos ||
           name.find(".zip") != std::string_view::npos;
}

int ZipReader::OpenArchive(std::string_view name, const dos::Environment& environment) {
    stream_.Close();
    fault_ = {};
    line_.clear();
    if (name.empty() || !IsZipName(name)) {
        return status_ = kNotZipName;
    }
    const dos::Resolved resolved = ResolvePath(name, dos::Lookup::Existing, environment);
    if (resolved.error != 0) {
        return status_ = resolved.error;
    }
    if (const int error = stream_.Open(resolved.path)) {
        return status_ = error;
    }
    status_ = kHeaderReady;
    ReadHeader();
    return status_;
}

const std::string& ZipReader::NextEntry() {
    line_.clear();
    if (status_ != kHeaderReady) {
        return line_;
    }
    const LocalHeader header = DecodeLocalHeader(header_);
    if (!headerComplete_ || header.signature == kCentralHeaderSignature) {
        EndWalk();
        return line_;
    }
    ReadName(header);
    if (status_ != kHeaderReady) {
        return line_;
    }
    FormatEntryLine(header, {name_, nameGot_}, line_);
    Skip(header.nameLength - nameGot_ + header.extraLength + DataLength(header));
    ReadHeader();
    return line_;
}

void ZipReader::ReadHeader() {
    if (status_ != kHeaderReady) {
        return;
    }
    std::size_t got = 0;
    if (const int error = stream_.Read(header_, sizeof header_, got)) {
        Fail(error, "ReadHeader");
    }
    headerComplete_ = got == sizeof header_;
}

// Keeps the part of the name that the entry line can show; the rest is skipped with the
// extra field, so that a name and extra field of any length are read safely.
void ZipReader::ReadName(const LocalHeader& header) {
    const std::size_t wanted = std::min<std::size_t>(header.nameLength, kNameRoom);
    if (const int error = stream_.Read(name_, wanted, nameGot_)) {
        Fail(error, "ReadName");
        nameGot_ = 0;
    }
}

void ZipReader::Skip(std::uint64_t count) {
    if (status_ != kHeaderReady) {
        return;
    }
    if (const int error = stream_.Skip(count)) {
        Fail(error, "SkipData");
    }
}

void ZipReader::EndWalk() {
    status_ = kCentralDirectory;
    if (const int error = stream_.Close()) {
        Fail(error, "CloseArchive");
    }
}

void ZipReader::Fail(int code, std::string_view location) {
    status_ = code;
    fault_ = {code, location};
    stream_.Close();
}

}  // namespace ziptools
