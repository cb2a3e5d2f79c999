/*
 * Follows a sample entry into the form's texts and back. The first test stops at the texts; the
 * others store the copy and look at the entry again, most of them after editing the copy. What the
 * form cannot show or leaves blank has to survive that trip, so several cases check values that
 * must not change.
 */
#include "odx/core/working_copy.h"

#include <gtest/gtest.h>

#include "odx/core/choice_menus.h"

namespace odx {
namespace {

// ClearEntry runs first, since it would wipe any value set before it. The values then set differ
// from what the later tests store, so a field that was not written shows up.
dirfile::DirectoryEntry Sample() {
    dirfile::DirectoryEntry entry;
    dirfile::ClearEntry(entry);
    entry.Name.Set("HARBOR LIGHTS");
    entry.PhoneNumber.Set("555-0199");
    entry.BaudRate = 5;
    entry.Parity = 1;
    entry.DataBits = 7;
    entry.StopBits = 0;
    entry.Duplex = 1;
    entry.Port = 2;
    entry.Script.Set("HARBOR");
    entry.LastCallDate.Set("11/02/94");
    entry.TotalCalls = 17;
    entry.Protocol = 17;
    entry.Emulation = 1;
    entry.Mode = 1;
    entry.Password.Set("SECRET");
    entry.MacroFile.Set("HMAC");
    entry.KeyboardFile.Set("HKEY");
    entry.NoteFile.Set("HNOTE");
    return entry;
}

TEST(WorkingCopy, ShowsEachFieldAsTheFormDoes) {
    const WorkingCopy copy = FillWorkingCopy(Sample());
    EXPECT_EQ(copy.name, "HARBOR LIGHTS");
    EXPECT_EQ(copy.number, "555-0199");
    EXPECT_EQ(copy.baud.text, "19200");
    EXPECT_EQ(copy.parity.text, "ODD");
    EXPECT_EQ(copy.dataBits, "7");
    // Data and stop bits appear as the stored digit itself, while a coded field such as baud turns
    // its code 5 into the text 19200.
    EXPECT_EQ(copy.stopBits, "0");
    EXPECT_EQ(copy.duplex.text, "HALF");
    EXPECT_EQ(copy.port.text, "COM2");
    EXPECT_EQ(copy.protocol.text, "ZMODEM");
    EXPECT_EQ(copy.terminal.text, "VT52");
    EXPECT_EQ(copy.mode.text, "DIRECT");
    EXPECT_EQ(copy.password, "SECRET");
}

TEST(WorkingCopy, StoredUnchangedGivesTheSameBytes) {
    dirfile::DirectoryEntry entry = Sample();
    // The name fills bytes 0 to 12 and its NUL is byte 13, so byte 20 never reaches the copy's
    // text. Comparing encoded bytes rather than texts is what reveals whether the store touched
    // it.
    entry.Name.bytes[20] = 0x5A;  // bytes after a NUL are kept
    const dirfile::EntryBytes before = dirfile::EncodeEntry(entry);
    StoreWorkingCopy(FillWorkingCopy(entry), entry);
    EXPECT_EQ(dirfile::EncodeEntry(entry), before);
}

TEST(WorkingCopy, StoresTheNumberTrimmedAndUpperCased) {
    dirfile::DirectoryEntry entry = Sample();
    WorkingCopy copy = FillWorkingCopy(entry);
    copy.number = "  1-800-call-now  ";
    StoreWorkingCopy(copy, entry);
    EXPECT_EQ(entry.PhoneNumber.Text(), "1-800-CALL-NOW");
    // With nothing but blanks the trimmed number is empty, and it replaces the number stored just
    // before instead of keeping it.
    copy.number = "    ";
    StoreWorkingCopy(copy, entry);
    EXPECT_EQ(entry.PhoneNumber.Text(), "");
}

TEST(WorkingCopy, StoresTheCodesChosen) {
    dirfile::DirectoryEntry entry = Sample();
    WorkingCopy copy = FillWorkingCopy(entry);
    // Follows a choice made in the terminal submenu. The menu's own wording, ADD 31, differs from
    // the field's ADM 31; the item's code ties the two together, and that code, 22, is what ends
    // up in Emulation.
    const ChoiceMenu& adm = TerminalSubMenu(TerminalGroupOf(20));
    const ChoiceItem& add31 = adm.items[2];
    EXPECT_EQ(add31.text, "ADD 31");
    copy.terminal = TerminalChoice(add31.code);
    EXPECT_EQ(copy.terminal.text, "ADM 31");
    copy.baud = BaudChoice(8);
    copy.protocol = ProtocolChoice(18);
    copy.port = PortChoice(0);
    copy.dataBits = "8";
    copy.stopBits = "1";
    StoreWorkingCopy(copy, entry);
    EXPECT_EQ(entry.Emulation, 22);
    EXPECT_EQ(entry.BaudRate, 8);
    EXPECT_EQ(entry.Protocol, 18);
    EXPECT_EQ(entry.Port, 0);
    EXPECT_EQ(entry.DataBits, 8);
    EXPECT_EQ(entry.StopBits, 1);
}

TEST(WorkingCopy, ProtocolZeroIsKept) {
    dirfile::DirectoryEntry entry = Sample();
    entry.Protocol = 0;
    const WorkingCopy copy = FillWorkingCopy(entry);
    EXPECT_EQ(copy.protocol.text, "NONE");
    // The store reads the code and not the text NONE, so 0 goes back as 0.
    StoreWorkingCopy(copy, entry);
    EXPECT_EQ(entry.Protocol, 0);
}

TEST(WorkingCopy, ADigitFieldLeftEmptyKeepsTheEntrysValue) {
    dirfile::DirectoryEntry entry = Sample();
    WorkingCopy copy = FillWorkingCopy(entry);
    // A blank has the right length but is neither 7 nor 8, and the empty text fails on length;
    // both routes fall back to the entry's digit.
    copy.dataBits = " ";
    copy.stopBits = "";
    StoreWorkingCopy(copy, entry);
    EXPECT_EQ(entry.DataBits, 7);
    EXPECT_EQ(entry.StopBits, 0);
}

TEST(WorkingCopy, ClearingTheCallHistory) {
    dirfile::DirectoryEntry entry = Sample();
    WorkingCopy copy = FillWorkingCopy(entry);
    ClearCallHistory(copy);
    StoreWorkingCopy(copy, entry);
    EXPECT_EQ(entry.LastCallDate.Text(), "00/00/00");
    EXPECT_EQ(entry.TotalCalls, 0);
}

}  // namespace
}  // namespace odx
