/*
 * Supplies the screen tests with a known directory to edit, a byte comparison for saved files, and
 * a way to run the editor on scripted input. A test writes a directory into its folder, queues
 * keys and checks, and then calls Run, which works through that queue. The constructor's pause
 * goes in first, ahead of anything a test queues. Cells reads the same pc_ that Run hands to the
 * editor, so it can serve in a queued check.
 */
#include "odx/screens/tests/odx_fixture.h"

#include "odx/screens/startup.h"
#include "platform/pc/keys.h"

namespace odx::testing {
namespace {

dirfile::DirectoryEntry Named(const char* name, const char* number) {
    dirfile::DirectoryEntry entry;
    dirfile::ClearEntry(entry);
    entry.Name.Set(name);
    entry.PhoneNumber.Set(number);
    return entry;
}

}  // namespace

::testing::AssertionResult SameBytes(const std::string& found, const std::string& expected) {
    if (found == expected) {
        return ::testing::AssertionSuccess();
    }
    if (found.size() != expected.size()) {
        return ::testing::AssertionFailure() << found.size() << " bytes, not " << expected.size();
    }
    // Sizes are equal here and the strings differ, so the loop meets a mismatch before the end and
    // needs no bound: "ABC" against "ABD" stops at 2.
    std::size_t at = 0;
    while (found[at] == expected[at]) {
        ++at;
    }
    // Going through unsigned char prints byte 0xFF as 255, not as -1 where char is signed.
    return ::testing::AssertionFailure()
           << "byte " << at << " is " << int(static_cast<unsigned char>(found[at])) << ", not "
           << int(static_cast<unsigned char>(expected[at]));
}

dirfile::DialingDirectory SampleDirectory() {
    dirfile::DialingDirectory directory;
    for (auto& entry : directory.entries) {
        dirfile::ClearEntry(entry);
    }
    directory.codes.codes[0].Set("9,");
    directory.codes.codes[1].Set("1-800-");
    auto& e = directory.entries;
    // Assigning from Named replaces the whole entry, so it has to come before the single fields
    // are set. Indexes are one below the entry numbers on the screen.
    e[0] = Named("NIGHTHAWK BBS", "1-212-555-0101");
    e[0].BaudRate = 4;
    e[0].Script.Set("NHAWK");
    e[0].TotalCalls = 42;
    e[0].LastCallDate.Set("03/15/94");
    e[0].Emulation = 2;
    e[0].Protocol = 17;
    e[0].MacroFile.Set("NHMAC");
    e[0].NoteFile.Set("NHNOTE");
    e[0].Password.Set("SESAME");
    e[1] = Named("Copper Kettle", "555-0102");
    e[1].Parity = 2;
    e[1].DataBits = 7;
    e[1].StopBits = 0;
    e[1].Duplex = 1;
    e[1].Port = 2;
    e[1].Mode = 1;
    e[1].Emulation = 22;
    e[1].Protocol = 8;
    e[1].KeyboardFile.Set("KETTLE");
    e[2] = Named("THE LIGHTHOUSE", "1-312-555-0103");
    e[2].BaudRate = 8;
    e[2].TotalCalls = 32767;
    e[2].LastCallDate.Set("12/31/99");
    e[2].Protocol = 0;
    e[2].Emulation = 32;
    // Half-filled entries: this one has a number but no name, the next a name but no number.
    e[4] = Named("", "555-0104");
    e[5] = Named("Prairie Dog Exchange", "");
    for (int n = 6; n <= 8; ++n) {
        e[n] = Named(("SYSTEM " + std::to_string(n + 1)).c_str(), "555-0199");
    }
    // Index 11 is entry 12, despite the name; entries 10 and 11 stay blank before it.
    e[11] = Named("ELEVENTH HOUR", "555-0112");
    return directory;
}

OdxTest::OdxTest() {
    pc_.keyboard.Pause(1);
}

void OdxTest::WriteDirectory(const std::string& name, const dirfile::DialingDirectory& directory) {
    folder_.Write(name, dirfile::EncodeDirectory(directory));
}

int OdxTest::Run(const std::vector<std::string>& arguments) {
    return RunOdx(arguments, pc_.devices(), {environment_, terminal_});
}

// Only queues the keys, so it belongs before Run.
void OdxTest::Leave(bool changed) {
    Key(pc::key::kEsc);
    Type("y");
    if (changed) {
        Type("n");
    }
}

::testing::AssertionResult OdxTest::Cells(int row, int column, std::string_view text,
                                          std::uint8_t attribute) const {
    const std::string shown = Text(row, column, static_cast<int>(text.size()));
    if (shown != text) {
        return ::testing::AssertionFailure() << "row " << row << " column " << column << " shows \""
                                             << shown << "\", not \"" << text << "\"\n"
                                             << Dump();
    }
    for (int c = 0; c < static_cast<int>(text.size()); ++c) {
        const std::uint8_t found = Attribute(row, column + c);
        if (found != attribute) {
            return ::testing::AssertionFailure()
                   << "row " << row << " column " << column + c << " has attribute " << std::hex
                   << int(found) << ", not " << int(attribute) << "\n"
                   << Dump();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace odx::testing
