// quickdir given hostile directories and names: entries of junk, of all NULs and all FFs are
// listed in lines of one width, and an entry written back untouched keeps every code as it was
// read; names with "..", shell characters and long paths are only names.

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dirfile/directory.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/kit/kit.h"
#include "platform/kit/window.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"
#include "quickdir/p_load.h"
#include "quickdir/p_write.h"
#include "quickdir/quickdir.h"
#include "quickdir/tests/fixture.h"

namespace quickdir {
namespace {

// The same seed gives the same bytes, so a failure can be repeated. Each byte is taken from bit 16
// upwards, because the low bits of such a generator repeat after short cycles.
std::string Junk(unsigned seed) {
    std::string bytes(dirfile::kDirectorySize, '\0');
    for (char& c : bytes) {
        seed = seed * 1103515245 + 12345;
        c = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// Each pattern fills the whole file, so the entries are read without regard to whether their
// values make sense. The list is loaded first, then three entries go through the form's buffer and
// back to the file with no edit between.
TEST(QuickdirBadInput, AnyEntryIsListedInOneWidthAndKeepsItsCodesWhenWrittenBack) {
    for (const auto& [what, bytes] :
         {std::pair{"all NUL", std::string(dirfile::kDirectorySize, '\0')},
          {"all FF", std::string(dirfile::kDirectorySize, '\xFF')},
          {"junk", Junk(7)}}) {
        SCOPED_TRACE(what);
        dos::testing::TempFolder folder;
        const std::string path = folder.Write("KESTRL.DIR", bytes);
        pc::Headless pc;
        kit::Kit kit(pc.devices());
        std::vector<std::string> lines;
        {
            // The inner block closes this window before PWriteEntry opens its own.
            kit::Window window(kit, kit::Centred(3, 41), {kit::Border::Double, 0x1F, 0x1F, true});
            ASSERT_FALSE(PLoadList(path, window, lines));
        }
        ASSERT_EQ(lines.size(), dirfile::kEntryCount);
        for (const std::string& line : lines) {
            // The "#" and three-digit number take 4 columns, the gap 3, the name 24, a space 1,
            // the phone number 20 and the last space 1, together 53.
            EXPECT_EQ(line.size(), 53u);
        }
        // The first and last entries test the ends of the offset range, and 99 a place between
        // them.
        for (const std::size_t n : {std::size_t{0}, std::size_t{99}, std::size_t{199}}) {
            FormBuffer buffer;
            SelectedCodes codes;
            // Read afresh in each round, because earlier rounds have already rewritten other
            // entries and the file may no longer equal `bytes`.
            const std::string was = folder.Read("KESTRL.DIR");
            ASSERT_FALSE(PLoadEntry(path, n, buffer, codes));
            ASSERT_FALSE(PWriteEntry(kit, path, n, buffer, codes));
            const std::string now = folder.Read("KESTRL.DIR");
            const auto* old = reinterpret_cast<const std::uint8_t*>(bytes.data());
            // The original bytes still serve for comparison here, since no earlier round wrote
            // this entry.
            const dirfile::DirectoryEntry before =
                dirfile::DecodeEntry(old + dirfile::EntryOffset(n));
            const dirfile::DirectoryEntry after = dirfile::DecodeEntry(
                reinterpret_cast<const std::uint8_t*>(now.data()) + dirfile::EntryOffset(n));
            EXPECT_EQ(after.BaudRate, before.BaudRate) << n;
            EXPECT_EQ(after.Parity, before.Parity) << n;
            EXPECT_EQ(after.Duplex, before.Duplex) << n;
            EXPECT_EQ(after.Protocol, before.Protocol) << n;
            EXPECT_EQ(after.Emulation, before.Emulation) << n;
            EXPECT_EQ(after.Mode, before.Mode) << n;
            EXPECT_EQ(after.Port, before.Port) << n;
            // Data and stop bits are not compared: the form keeps only the first character of each
            // number, so a value of 10 or more would not come back whole.
            EXPECT_EQ(after.Name.Text(), before.Name.Text()) << n;
            const std::size_t end = dirfile::EntryOffset(n) + dirfile::kEntrySize;
            EXPECT_TRUE(now.substr(0, dirfile::EntryOffset(n)) ==
                            was.substr(0, dirfile::EntryOffset(n)) &&
                        now.substr(end) == was.substr(end))
                << "bytes outside entry " << n << " changed";
        }
    }
}

// Each name goes through a full run with scripted keys, which must reach the entry list and end
// with status 0.
TEST(QuickdirBadInput, NamesWithDotDotShellCharactersOrLongPathsAreOnlyNames) {
    dos::testing::TempFolder folder;
    // The relative names below are looked up from this folder, and a stray "x" would appear here
    // too.
    dos::testing::InFolder inside(folder.path());
    const std::string sample = testing::DirectoryBytes({testing::FullEntry()});
    // With "/KESTRL.DIR" added this makes a path of 212 characters, though no single part is
    // longer than 100.
    const std::string deep = std::string(100, 'd') + "/" + std::string(100, 'e');
    // SUB has to exist, or "SUB/.." could not be resolved.
    folder.MakeFolder("SUB");
    folder.Write("$(touch x);`y`.DIR", sample);
    folder.Write(deep + "/KESTRL.DIR", sample);
    folder.Write("KESTRL.DIR", sample);
    for (const std::string& name : {std::string("SUB/../KESTRL.DIR"),
                                    std::string("$(touch x);`y`.DIR"), deep + "/KESTRL.DIR"}) {
        SCOPED_TRACE(name);
        pc::Headless pc;
        pc.keyboard.Push(pc::key::kSpace);  // past the title
        // This check sits between the keys, so it sees the screen after the title is passed and
        // before Esc leaves the list.
        pc.keyboard.Then([&] {
            EXPECT_NE(pc.Dump().find("Please select the Entry to edit"), std::string::npos)
                << pc.Dump();
        });
        pc.keyboard.Push(pc::key::kEsc);
        pc.keyboard.Type("y");
        EXPECT_EQ(quickdir::Run(pc.devices(), {name}), 0);
    }
    // Had a shell expanded the second name, its touch command would have created this file.
    EXPECT_NE(access("x", F_OK), 0);
}

}  // namespace
}  // namespace quickdir
