/*
 * Runs the directory file functions against real files in a temporary folder. Patterned contents
 * make misplaced bytes visible, and an injected write error shows what a failed save does to the
 * file on disk. The single-entry tests use entry 199, the last one, where a wrong offset would run
 * past the end or miss the tail.
 */
#include "dirfile/directory_file.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/testing/faulty_files.h"
#include "platform/dos/testing/temp_folder.h"

namespace dirfile {
namespace {

// The multiplier 31 is odd, so the values repeat only after 256 bytes. Offsets 250 and 22936,
// where entries 0 and 199 begin, therefore hold different bytes: 75 and 109.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i * 31 + 5);
    }
    return bytes;
}

TEST(RecognizeFile, ByExtensionAndLengthAlone) {
    dos::testing::TempFolder folder;
    struct Case {
        const char* name;
        std::size_t size;
        FileKind kind;
    };
    // The sizes one byte either side of 23050 show that the length must match exactly, and the
    // mixed-case names show that case does not matter.
    const Case cases[] = {
        {"A.DIR", 23050, FileKind::Version2},      {"b.dir", 23050, FileKind::Version2},
        {"C.DIR", 23049, FileKind::NotADirectory}, {"D.DIR", 23051, FileKind::NotADirectory},
        {"E.DAT", 23050, FileKind::NotADirectory}, {"f.Dir", 15050, FileKind::Version1},
        {"G.TXT", 15050, FileKind::NotADirectory},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecognizeFile(folder.Write(c.name, std::string(c.size, 'x'))), c.kind) << c.name;
    }
    EXPECT_EQ(RecognizeFile(folder / "MISSING.DIR"), FileKind::NotADirectory);
}

TEST(WholeFile, LoadsAndSavesEveryByte) {
    dos::testing::TempFolder folder;
    const std::string bytes = Pattern(kDirectorySize);
    const std::string path = folder.Write("KESTRL.DIR", bytes);
    DialingDirectory directory;
    ASSERT_EQ(LoadWhole(path, directory), dos::kOk);
    EXPECT_EQ(EncodeDirectory(directory), bytes);
    // 22936 is 250 + 199 * 114, the first byte of the last entry.
    EXPECT_EQ(directory.entries[199].Name.bytes[0], static_cast<std::uint8_t>(bytes[22936]));

    // Swapping the first and last entries proves that the save writes each entry by its position
    // in the array, which an unchanged round trip could not show.
    std::swap(directory.entries[0], directory.entries[199]);
    ASSERT_EQ(SaveWhole(path, directory), dos::kOk);
    const std::string saved = folder.Read("KESTRL.DIR");
    ASSERT_EQ(saved.size(), kDirectorySize);
    EXPECT_EQ(saved.substr(250, 114), bytes.substr(22936, 114));
    EXPECT_EQ(saved.substr(22936, 114), bytes.substr(250, 114));

    // One byte short is enough to be refused as a read fault.
    folder.Write("SHORT.DIR", bytes.substr(0, 23049));
    EXPECT_EQ(LoadWhole(folder / "SHORT.DIR", directory), dos::kDiskReadError);
}

TEST(WholeFile, AFailedSaveLeavesTheFileAsItWas) {
    dos::testing::TempFolder folder;
    const std::string bytes = Pattern(kDirectorySize);
    const std::string path = folder.Write("KESTRL.DIR", bytes);
    DialingDirectory directory = DecodeDirectory(bytes);
    // The directory must differ from the file here; otherwise a save that went through by mistake
    // would leave the same bytes and the last check could not notice.
    ClearEntry(directory.entries[3]);
    dos::testing::FaultyFiles files;
    files.FailOn(dos::testing::Call::Write, ENOSPC);
    EXPECT_EQ(SaveWhole(path, directory, files), dos::kDiskWriteError);
    EXPECT_EQ(folder.Read("KESTRL.DIR"), bytes);
}

TEST(OneEntry, ReadsAndRewritesOnlyItsOwnBytes) {
    dos::testing::TempFolder folder;
    const std::string bytes = Pattern(kDirectorySize);
    const std::string path = folder.Write("KESTRL.DIR", bytes);
    DirectoryEntry entry;
    ASSERT_EQ(ReadOneEntry(path, 199, entry), dos::kOk);
    EXPECT_EQ(EncodeEntry(entry)[0], static_cast<std::uint8_t>(bytes[22936]));

    entry.Name.Set("LAST BOARD");
    entry.TotalCalls = 12;
    ASSERT_EQ(WriteOneEntry(path, 199, entry), dos::kOk);
    const std::string after = folder.Read("KESTRL.DIR");
    ASSERT_EQ(after.size(), kDirectorySize);
    // Everything before the last entry has to be untouched, and the size check above rules out
    // growth or truncation.
    EXPECT_EQ(after.substr(0, 22936), bytes.substr(0, 22936));
    const EntryBytes written = EncodeEntry(entry);
    EXPECT_EQ(after.substr(22936), std::string(written.begin(), written.end()));

    EXPECT_EQ(ReadOneEntry(folder / "NONE.DIR", 0, entry), dos::kFileNotFound);
    EXPECT_EQ(WriteOneEntry(folder / "NONE.DIR", 0, entry), dos::kFileNotFound);
    // 300 bytes hold the header and 50 bytes of entry 0. Entry 1 would start at 364, past the end,
    // so the read comes up short.
    folder.Write("SHORT.DIR", bytes.substr(0, 300));
    EXPECT_EQ(ReadOneEntry(folder / "SHORT.DIR", 1, entry), dos::kDiskReadError);
}

}  // namespace
}  // namespace dirfile
