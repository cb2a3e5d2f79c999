/*
 * Checks the saving side of the editor: BuildEntry turns form texts and codes into an entry, and
 * PWriteEntry stores that entry in its own place in an existing file. The form buffers come from
 * FillForm on the full entry, so a test changes just the fields it is about. The write tests run
 * against a headless PC, whose clock and key queue show how long the notice stays and which keys
 * it leaves unread.
 */
#include "quickdir/p_write.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>

#include "dirfile/directory.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"
#include "quickdir/p_load.h"
#include "quickdir/tests/fixture.h"

namespace quickdir {
namespace {

// The bytes of a text field as the write leaves them: the text, then NULs.
template <std::size_t Width>
std::string FieldBytes(const dirfile::TextField<Width>& field) {
    // Takes the full width instead of stopping at a NUL, so the padding can be compared too.
    return std::string(reinterpret_cast<const char*>(field.bytes.data()), Width);
}

std::string Nuls(std::size_t count) {
    return std::string(count, '\0');
}

// Fills `codes` as well, because BuildEntry needs the pair: texts for some fields, codes for the
// seven chosen from lists.
FormBuffer FullBuffer(SelectedCodes& codes) {
    FormBuffer buffer;
    FillForm(testing::FullEntry(), buffer, codes);
    return buffer;
}

TEST(BuildEntry, EveryFieldFromTheForm) {
    SelectedCodes codes;
    FormBuffer buffer = FullBuffer(codes);
    const dirfile::DirectoryEntry entry = BuildEntry(buffer, codes);
    EXPECT_EQ(FieldBytes(entry.Name), "MIDNIGHT OIL" + Nuls(13));
    EXPECT_EQ(FieldBytes(entry.PhoneNumber), "1-212-555-0105" + Nuls(7));
    EXPECT_EQ(entry.BaudRate, 5);
    EXPECT_EQ(entry.Parity, 2);
    EXPECT_EQ(entry.DataBits, 7);
    EXPECT_EQ(entry.StopBits, 0);
    EXPECT_EQ(entry.Duplex, 1);
    // File names are padded with blanks to 8 characters and then a NUL, while name, phone and
    // password are filled out with NULs.
    EXPECT_EQ(FieldBytes(entry.Script), std::string("OIL     ") + Nuls(1));
    EXPECT_EQ(FieldBytes(entry.LastCallDate), std::string("01/02/93") + Nuls(1));
    EXPECT_EQ(entry.TotalCalls, 1234);
    EXPECT_EQ(entry.Protocol, 14);
    EXPECT_EQ(entry.Emulation, 32);
    EXPECT_EQ(entry.Mode, 1);
    EXPECT_EQ(FieldBytes(entry.Password), "lamp" + Nuls(7));
    EXPECT_EQ(FieldBytes(entry.MacroFile), std::string("OILMAC  ") + Nuls(1));
    EXPECT_EQ(FieldBytes(entry.KeyboardFile), std::string("OILKEY  ") + Nuls(1));
    EXPECT_EQ(entry.Port, 8);
    EXPECT_EQ(FieldBytes(entry.NoteFile), std::string("OILNOTES") + Nuls(1));
}

TEST(BuildEntry, EmptyTextsAndTrailingBlanks) {
    SelectedCodes codes;
    FormBuffer buffer = FullBuffer(codes);
    buffer[kNameField] = "Spaced  ";
    buffer[kPasswordField] = "";
    buffer[kScriptField] = "";
    buffer[kNoteField] = "";
    const dirfile::DirectoryEntry entry = BuildEntry(buffer, codes);
    EXPECT_EQ(entry.Name.Text(), "Spaced  ");  // kept as typed
    EXPECT_EQ(FieldBytes(entry.Password), Nuls(11));
    // The same padding applies to an empty file name: eight blanks, not eight NULs.
    EXPECT_EQ(FieldBytes(entry.Script), std::string(8, ' ') + Nuls(1));
    EXPECT_EQ(FieldBytes(entry.NoteFile), std::string(8, ' ') + Nuls(1));
}

// Text that is not a digit, or no text at all, gives 0.
TEST(BuildEntry, DigitsOfDataAndStopBits) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"7", 7}, {"8", 8}, {"0", 0}, {"9", 9}, {"x", 0}, {"-", 0}, {"", 0}};
    for (const auto& c : cases) {
        SelectedCodes codes;
        FormBuffer buffer = FullBuffer(codes);
        buffer[kDataBitsField] = c.text;
        buffer[kStopBitsField] = c.text;
        const dirfile::DirectoryEntry entry = BuildEntry(buffer, codes);
        EXPECT_EQ(entry.DataBits, c.value) << c.text;
        EXPECT_EQ(entry.StopBits, c.value) << c.text;
    }
}

// The text is padded to 8 characters and positions 2 and 5 are overwritten with slashes, not
// shifted: "12311994" loses its '3' and first '9' and becomes "12/11/94".
TEST(BuildEntry, DateGetsItsSlashes) {
    const struct {
        const char* text;
        const char* date;
    } cases[] = {
        {"00/00/00", "00/00/00"}, {"11/03/94", "11/03/94"}, {"12311994", "12/11/94"},
        {"1231", "12/1 /  "},     {"", "  /  /  "},
    };
    for (const auto& c : cases) {
        SelectedCodes codes;
        FormBuffer buffer = FullBuffer(codes);
        buffer[kLastOnField] = c.text;
        EXPECT_EQ(FieldBytes(BuildEntry(buffer, codes).LastCallDate), c.date + Nuls(1)) << c.text;
    }
}

// Leading blanks and '+' are accepted and reading stops at the first other character, so "12ab" is
// 12. Values are held to 0..32767: 65535 becomes 32767 instead of wrapping to -1, and a "-5" shown
// by FillForm is saved as 0.
TEST(BuildEntry, TotalCallsIsTheDecimalValueKeptInTheFieldsRange) {
    const struct {
        const char* text;
        int16_t calls;
    } cases[] = {{"35", 35},       {"0", 0},      {"", 0},       {"abc", 0},       {"12ab", 12},
                 {"  42", 42},     {"-5", 0},     {"+7", 7},     {"32767", 32767}, {"65535", 32767},
                 {"70000", 32767}, {"-32768", 0}, {"-99999", 0}, {"-0", 0}};
    for (const auto& c : cases) {
        SelectedCodes codes;
        FormBuffer buffer = FullBuffer(codes);
        buffer[kTotalCallsField] = c.text;
        EXPECT_EQ(BuildEntry(buffer, codes).TotalCalls, c.calls) << c.text;
    }
}

TEST(BuildEntry, CodesOutsideTheirTablesAreWrittenBackUnchanged) {
    dirfile::DirectoryEntry read = testing::FullEntry();
    read.BaudRate = 256;
    read.Parity = 200;
    read.Port = 99;
    FormBuffer buffer;
    SelectedCodes codes;
    FillForm(read, buffer, codes);
    // The texts now read "?256", "?200" and "?99", so the values can only come from `codes`.
    const dirfile::DirectoryEntry entry = BuildEntry(buffer, codes);
    EXPECT_EQ(entry.BaudRate, 256);
    EXPECT_EQ(entry.Parity, 200);
    EXPECT_EQ(entry.Port, 99);
}

class PWriteTest : public ::testing::Test {
  protected:
    pc::Headless pc;
    kit::Kit kit{pc.devices()};
    dos::testing::TempFolder folder;
};

TEST_F(PWriteTest, OnlyTheEntrysOwnBytesChange) {
    // Patterned bytes make a stray write show up; entries 0, 57 and 199 cover both ends of the
    // file and a place between.
    const std::string before = testing::PatternBytes(dirfile::kDirectorySize);
    SelectedCodes codes;
    const FormBuffer buffer = FullBuffer(codes);
    const dirfile::EntryBytes written = dirfile::EncodeEntry(BuildEntry(buffer, codes));
    for (std::size_t n : {0u, 57u, 199u}) {
        const std::string path = folder.Write("KESTRL.DIR", before);
        EXPECT_EQ(PWriteEntry(kit, path, n, buffer, codes), std::nullopt);
        std::string expected = before;
        std::memcpy(expected.data() + dirfile::EntryOffset(n), written.data(), written.size());
        EXPECT_EQ(folder.Read("KESTRL.DIR"), expected) << n;
    }
    EXPECT_EQ(kit.open_windows(), 0);
}

TEST_F(PWriteTest, WritingEntryShowsForTenTicksOrUntilAKeyWhichIsLeftForTheList) {
    const std::string path = folder.Write("KESTRL.DIR", testing::DirectoryBytes({}));
    SelectedCodes codes;
    const FormBuffer buffer = FullBuffer(codes);
    EXPECT_EQ(PWriteEntry(kit, path, 3, buffer, codes), std::nullopt);
    EXPECT_EQ(pc.clock.Ticks(), 10);

    // The key arrives 4 ticks into the second notice, so the clock stops at 10 + 4 = 14.
    pc.keyboard.Pause(4);
    pc.keyboard.Push(pc::key::kEnter);
    EXPECT_EQ(PWriteEntry(kit, path, 3, buffer, codes), std::nullopt);
    EXPECT_EQ(pc.clock.Ticks(), 14);
    EXPECT_EQ(pc.keyboard.KeysLeft(), 1);
}

TEST_F(PWriteTest, AFileThatCannotBeOpenedIsFatalAndNotMade) {
    SelectedCodes codes;
    const FormBuffer buffer = FullBuffer(codes);
    // The open must not create a file that is gone, or a save would leave one holding a single
    // entry.
    const std::optional<Fatal> fatal = PWriteEntry(kit, folder / "GONE.DIR", 0, buffer, codes);
    ASSERT_TRUE(fatal);
    EXPECT_EQ(*fatal, (Fatal{"Error opening Directory file", "p-write", 32}));
    EXPECT_NE(access((folder / "GONE.DIR").c_str(), F_OK), 0);
}

TEST_F(PWriteTest, AFailedWriteIsToldNotPassedOffAsDone) {
    const std::string path = folder / "FULL.DIR";
    // /dev/full opens but refuses each write for lack of space, so the run gets past the open and
    // fails at the write itself.
    ASSERT_EQ(symlink("/dev/full", path.c_str()), 0);
    SelectedCodes codes;
    const FormBuffer buffer = FullBuffer(codes);
    // Index 5 is told as entry 6, counted as in the list. The result is still nullopt: the user is
    // told and the program can go on.
    pc.keyboard.Then([&] {
        EXPECT_NE(pc.Dump().find("Entry #6 was not written (DOS error 101)."), std::string::npos)
            << pc.Dump();
        EXPECT_EQ(pc.Dump().find("Writing Entry"), std::string::npos);
    });
    pc.keyboard.Push(pc::key::kEnter);
    EXPECT_EQ(PWriteEntry(kit, path, 5, buffer, codes), std::nullopt);
    EXPECT_EQ(pc.keyboard.KeysLeft(), 0);
    EXPECT_EQ(kit.open_windows(), 0);
}

}  // namespace
}  // namespace quickdir
