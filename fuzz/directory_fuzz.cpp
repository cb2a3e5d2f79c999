// Version-2 and version-1 directories from any bytes. Decoding and encoding keep every byte;
// clearing makes a blank entry; loading and saving a whole file and rewriting one entry in
// place give back what was read, and an entry written in place changes its 114 bytes and
// nothing else of the file.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "dirfile/directory.h"
#include "dirfile/directory_file.h"
#include "dirfile/entry_v1.h"
#include "fuzz/check.h"
#include "fuzz/scratch_folder.h"

namespace {

using namespace dirfile;
using fuzz::Check;

template <std::size_t Width>
void CheckText(const TextField<Width>& field) {
    const std::string text = field.Text();
    Check(text.size() <= TextField<Width>::kCapacity, "a text fits its field");
    Check(text.find('\0') == std::string::npos, "a text ends at its NUL");
}

// The entry comes by value because ClearEntry overwrites it and the caller's directory must stay
// as decoded. The texts are checked first, since after the clearing only the blank entry's texts
// are left.
void CheckEntry(DirectoryEntry entry) {
    CheckText(entry.Name);
    CheckText(entry.PhoneNumber);
    CheckText(entry.Script);
    CheckText(entry.LastCallDate);
    CheckText(entry.Password);
    CheckText(entry.MacroFile);
    CheckText(entry.KeyboardFile);
    CheckText(entry.NoteFile);
    ClearEntry(entry);
    Check(IsBlank(entry), "a cleared entry is blank");
    Check(entry.LastCallDate.Text() == kNoCallDate, "a cleared entry was never called");
    Check(entry.BaudRate == 2 && entry.Protocol == 4 && entry.Emulation == 6,
          "a cleared entry has the blank-entry codes");
}

// The image of a whole file: the input cut or padded with NULs to 23050 bytes.
std::string WholeImage(std::string_view input) {
    // substr stops at the end of a short input and resize fills the rest: 100 bytes become those
    // 100 and 22950 NULs.
    std::string bytes(input.substr(0, kDirectorySize));
    bytes.resize(kDirectorySize, '\0');
    return bytes;
}

void CheckWholeDirectory(std::string_view input) {
    const std::string bytes = WholeImage(input);
    const DialingDirectory directory = DecodeDirectory(bytes);
    // The comparison covers the bytes behind a text's NUL and codes of any value, so decoding may
    // not tidy up what it reads.
    Check(EncodeDirectory(directory) == bytes, "a directory is written back as it was read");
    for (const DialingCode& code : directory.codes.codes) {
        CheckText(code);
    }
    for (const DirectoryEntry& entry : directory.entries) {
        CheckEntry(entry);
    }
}

void CheckVersion1Entries(std::string_view input) {
    // A tail shorter than one entry is skipped, which keeps the decoder within the input: 150
    // bytes give two entries of 74 and leave 2 unread.
    for (std::size_t at = 0; at + kEntryV1Size <= input.size(); at += kEntryV1Size) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(input.data() + at);
        EntryV1Bytes again{};
        EncodeEntryV1(DecodeEntryV1(bytes), again.data());
        Check(std::memcmp(again.data(), bytes, kEntryV1Size) == 0,
              "a version-1 entry is written back as it was read");
    }
}

void CheckRecognition(const std::string& path, std::size_t size) {
    const FileKind kind = RecognizeFile(path);
    // Only the exact lengths count: 23051 bytes are NotADirectory, though LoadWhole is expected to
    // load them.
    const FileKind expected = size == kDirectorySize     ? FileKind::Version2
                              : size == kDirectoryV1Size ? FileKind::Version1
                                                         : FileKind::NotADirectory;
    Check(kind == expected, "a directory is recognised by its length alone");
}

void CheckLoadAndSave(const std::string& path, std::string_view input) {
    DialingDirectory directory;
    const int loaded = LoadWhole(path, directory);
    Check((loaded == 0) == (input.size() >= kDirectorySize), "only a whole file loads");
    if (loaded != 0) {
        return;
    }
    Check(EncodeDirectory(directory) == input.substr(0, kDirectorySize), "a load reads the file");
    Check(SaveWhole(path, directory) == 0, "a directory can be saved");
    // For an input longer than 23050 bytes the file must now end there, so a save has to drop the
    // surplus, not just overwrite the front.
    Check(fuzz::ReadScratchFile("FUZZ.DIR") == input.substr(0, kDirectorySize),
          "a save writes what was loaded");
}

// Entry `n` read and written back leaves the file as it was; another entry written there
// changes those 114 bytes only.
void CheckOneEntry(const std::string& path, std::string_view input, std::size_t n) {
    DirectoryEntry entry;
    const int read = ReadOneEntry(path, n, entry);
    // The file's length alone decides, not the entry count: n may be 200, one past a directory's
    // last entry, and that one ends at 250 + 201 * 114 = 23164 bytes.
    const bool whole = input.size() >= EntryOffset(n) + kEntrySize;
    Check((read == 0) == whole, "an entry reads when the file holds it");
    if (read != 0) {
        return;
    }
    Check(WriteOneEntry(path, n, entry) == 0, "an entry can be written back");
    Check(fuzz::ReadScratchFile("FUZZ.DIR") == input, "an entry written back changes nothing");

    // The replacement comes from the second half of the input, padded to a whole image so that
    // DecodeEntry has its 114 bytes however short the half is. The remainder keeps the offset
    // inside that image: an n of 200 takes entry 0.
    const std::string other = WholeImage(input.substr(input.size() / 2));
    const DirectoryEntry replacement = DecodeEntry(
        reinterpret_cast<const std::uint8_t*>(other.data() + EntryOffset(n % kEntryCount)));
    Check(WriteOneEntry(path, n, replacement) == 0, "another entry can be written");
    std::string expected(input);
    const EntryBytes bytes = EncodeEntry(replacement);
    expected.replace(EntryOffset(n), kEntrySize, reinterpret_cast<const char*>(bytes.data()),
                     kEntrySize);
    Check(fuzz::ReadScratchFile("FUZZ.DIR") == expected, "an entry changes its own bytes only");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckWholeDirectory(input);
    // substr throws when its start lies past the end, so an input shorter than the header starts
    // at its own size and gives no entries.
    CheckVersion1Entries(input.substr(std::min(input.size(), kHeaderSize)));

    const std::string path = fuzz::WriteScratchFile("FUZZ.DIR", input);
    CheckRecognition(path, size);
    // The last byte picks the entry: 5 gives entry 5, 200 the one past the end, 255 entry 54. An
    // empty input has no last byte, hence the 0.
    const std::size_t n = size == 0 ? 0 : data[size - 1] % (kEntryCount + 1);
    CheckOneEntry(path, input, n);
    // Written afresh, as CheckOneEntry may have left another entry in the file and the load is
    // compared with the input.
    CheckLoadAndSave(fuzz::WriteScratchFile("FUZZ.DIR", input), input);
    return 0;
}
