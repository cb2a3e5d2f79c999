/*
 * Checks how PrinterPorts turns the KESTREL_LPT settings and PATH into printer ports whose
 * destination is a file, a command after a bar, or nothing. The fixture gives ports a private
 * environment and a temporary folder. A test changes a variable and then asks ports for Status,
 * Destination or Open, so settings made after ports was built have to be seen. What was printed is
 * checked by reading files back from the folder after Close.
 */
#include "platform/pc/printer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <string>

#include "platform/dos/testing/temp_folder.h"

namespace pc {
namespace {

class PrinterTest : public ::testing::Test {
  protected:
    PrinterTest() { environment.Set("PATH", "/usr/bin:/bin"); }
    // A PATH folder with an "lp" in it.
    void ProvideLp() {
        // The script copies its standard input to a file named spooled beside itself, so a job
        // sent to it would stay inside the temporary folder.
        std::string lp = folder.Write("bin/lp", "#!/bin/sh\ncat > \"$(dirname \"$0\")/spooled\"\n");
        chmod(lp.c_str(), 0755);
        environment.Set("PATH", folder.path() + "/bin:/usr/bin:/bin");
    }

    dos::testing::TempFolder folder;
    dos::MapEnvironment environment;
    // Built from environment, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    PrinterPorts ports{environment};
};

TEST_F(PrinterTest, FileDestinationIsReadyAndIsAddedTo) {
    environment.Set("KESTREL_LPT2", folder / "printed.txt");
    EXPECT_EQ(ports.Status(2), kPrinterReady);
    // Opening the port twice shows that the second output appends; if it truncated the file, just
    // "two" would be left.
    for (const char* text : {"one\r\n", "two\r\n"}) {
        auto output = ports.Open(2);
        ASSERT_NE(output, nullptr);
        EXPECT_TRUE(output->Write(text));
        EXPECT_TRUE(output->Close());
    }
    EXPECT_EQ(folder.Read("printed.txt"), "one\r\ntwo\r\n");
}

TEST_F(PrinterTest, UnsetPortIsNotReady) {
    EXPECT_EQ(ports.Destination(3), "");
    EXPECT_EQ(ports.Status(3), kPrinterNotReady);
    EXPECT_EQ(ports.Open(3), nullptr);
    // 0 and 4 lie on either side of the ports 1 to 3 used here, and are answered as not ready.
    EXPECT_EQ(ports.Status(0), kPrinterNotReady);
    EXPECT_EQ(ports.Status(4), kPrinterNotReady);
}

TEST_F(PrinterTest, PathThatCannotBeOpenedIsNotReady) {
    environment.Set("KESTREL_LPT1", folder / "missing/folder/out.txt");
    EXPECT_EQ(ports.Status(1), kPrinterNotReady);
    EXPECT_EQ(ports.Open(1), nullptr);
}

TEST_F(PrinterTest, CommandDestinationPipesIntoIt) {
    // The inner quotes keep the path one word for the shell whatever spaces the temporary folder's
    // name has.
    environment.Set("KESTREL_LPT3", "|cat > '" + (folder / "piped.txt") + "'");
    EXPECT_EQ(ports.Status(3), kPrinterReady);
    auto output = ports.Open(3);
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->Write("\x0c"));
    EXPECT_TRUE(output->Close());
    EXPECT_EQ(folder.Read("piped.txt"), "\x0c");
}

TEST_F(PrinterTest, ACommandThatFailsFailsTheOutputWithTheFirstLineOfItsComplaint) {
    const struct {
        const char* command;
        const char* message;
    } cases[] = {
        {"|false", ""},
        {"|cat >/dev/null; echo 'request id is lp-1'; printf '\\nlp: no such printer\\nmore\\n' "
         ">&2; "
         "exit 2",
         "lp: no such printer"},
        {"|kill -TERM $$", ""},
    };
    // The message is the first line of standard error that is not blank: the second case starts
    // its complaint with an empty line and also writes to standard output, and neither shows up.
    // The last case dies by a signal instead of exiting, which must count as failure too.
    for (const auto& c : cases) {
        environment.Set("KESTREL_LPT2", c.command);
        auto output = ports.Open(2);
        ASSERT_NE(output, nullptr) << c.command;
        // The result is not checked, because false and kill may be gone before all of it is
        // written; the failure has to show at Close.
        output->Write(std::string(200000, 'x'));  // more than a pipe holds
        EXPECT_FALSE(output->Close()) << c.command;
        EXPECT_EQ(output->message(), c.message) << c.command;
    }
}

TEST_F(PrinterTest, ACommandThatSucceedsSaysNothing) {
    environment.Set("KESTREL_LPT2", "|cat >/dev/null; echo warning only >&2");
    auto output = ports.Open(2);
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->Write("x"));
    EXPECT_TRUE(output->Close());
    EXPECT_EQ(output->message(), "");
}

// The program ignores SIGXFSZ; the command starts with it at its default, as from a shell.
TEST_F(PrinterTest, TheCommandGetsTheSizeLimitSignalAtItsDefault) {
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    // An ignored signal stays ignored across fork and exec, so the command would inherit this
    // unless the signal is put back to its default for it.
    sigaction(SIGXFSZ, &ignore, &previous);
    environment.Set("KESTREL_LPT2", "|cat >/dev/null; grep SigIgn /proc/self/status > '" +
                                        (folder / "status") + "'");
    auto output = ports.Open(2);
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->Close());
    sigaction(SIGXFSZ, &previous, nullptr);
    const std::string line = folder.Read("status");
    ASSERT_TRUE(line.starts_with("SigIgn:")) << line;
    // SigIgn is a hexadecimal mask in which signal n has bit n - 1. With SIGXFSZ as 25, that is
    // bit 24, or 0x1000000. The 7 skips "SigIgn:", and stoull skips the white space after it.
    const unsigned long long ignored = std::stoull(line.substr(7), nullptr, 16);
    EXPECT_EQ(ignored & (1ull << (SIGXFSZ - 1)), 0u) << line;
}

TEST_F(PrinterTest, CommandNotOnPathIsNotReady) {
    environment.Set("KESTREL_LPT1", "|no-such-spooler -d lp0");
    EXPECT_EQ(ports.Status(1), kPrinterNotReady);
}

TEST_F(PrinterTest, FirstPortDefaultsToLpWhenThereIsOne) {
    // An empty folder as the whole PATH keeps an lp installed on the machine from being found.
    environment.Set("PATH", folder.MakeFolder("empty"));
    EXPECT_EQ(ports.Status(1), kPrinterNotReady);  // no lp on this PATH
    ProvideLp();
    EXPECT_EQ(ports.Destination(1), "|lp");
    EXPECT_EQ(ports.Status(1), kPrinterReady);
    EXPECT_EQ(ports.Destination(2), "");
}

}  // namespace
}  // namespace pc
