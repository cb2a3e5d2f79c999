#include "logtot/month_in_parts.h"

#include <sched.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "logtot/tests/test_support.h"
#include "platform/cpu/workers.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/program_run.h"
#include "platform/dos/testing/temp_folder.h"

using namespace std::string_literals;

namespace logtot {
namespace {

using testing::Record;

const SelectedMonth kMarch92 = MonthFromReply("03/92");

// What a reading of a log came to, the tally's lists with it.
struct Outcome {
    std::vector<SystemEntry> systems;
    std::vector<IncompleteEntry> incomplete;
    std::uint64_t characters = 0;
    bool readAny = false;
    int error = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const Tally& tally, const MonthReading& reading) {
    return {tally.systems(), tally.incomplete(), reading.characters, reading.readAny,
            reading.error};
}

// The log read by one reader from its first byte to its last, as a small log is.
Outcome OneReader(std::string_view log, std::size_t bufferSize = kItemBufferSize) {
    TextSource source(log);
    ItemReader reader(source, bufferSize);
    Tally tally(kMarch92);
    const bool read =
        reader.ForEachOfMonth(kMarch92, [&](std::string_view item) { tally.Add(item); });
    return OutcomeOf(tally, {reader.characters(), reader.readAny(), read ? 0 : reader.error()});
}

Outcome InParts(std::string_view log, std::uint64_t size, const PartPlan& plan) {
    Tally tally(kMarch92);
    const MonthReading reading =
        ReadMonthInParts(PlacedText(log), size, tally, plan, cpu::RunParts);
    return OutcomeOf(tally, reading);
}

std::string Call(std::string_view name, std::string_view elapsed,
                 std::string_view date = "03/14/92") {
    return Record(name, "555-0142", date, elapsed);
}

// Logs where a cut right after a line feed may land inside an item, or where the line before
// ends in a way that a reader of the next part alone could not see.
struct Log {
    const char* what;
    std::string bytes;
};

std::vector<Log> AwkwardLogs() {
    std::string plain;
    for (int line = 0; line < 40; ++line) {
        const std::string name = "System " + std::to_string(line % 7);
        plain +=
            line % 5 == 4
                ? Call(name, "").substr(0, 60 + line % 10)
                : Call(name, "00:0" + std::to_string(line % 10) + ":3" + std::to_string(line % 6));
        plain += line % 3 == 0 ? "\n" : "\r\n";
    }
    const std::string call = Call("Blue Heron", "00:05:30");
    const std::string other = Call("Quiet Harbor", "01:59:59");
    const std::string old = Call("Blue Heron", "00:05:30", "02/14/92");
    return {
        {"records, line ends of both kinds, short records among them", plain},
        {"a quoted item over line ends", call + "\r\n\"" + other + "\r\n" + old + "\n" + other +
                                             "\",\r\n" + call + "\r\n" + other + "\r\n"},
        {"a quoted item over many lines",
         call + "\r\n\"" + plain + "\"\r\n" + other + "\r\n" + plain},
        {"a quote that is never closed", plain + "\"" + plain},
        {"quoted items closed before their line ends", "\"" + call + "\"  \r\n\"" + other + "\"x" +
                                                           call + "\r\n \"" + call + "\" ,\n" +
                                                           other + "\n"},
        {"quoted items on every line",
         [&] {
             std::string quoted;
             for (int line = 0; line < 20; ++line) {
                 quoted += "\"" + (line % 2 ? call : other) + "\n\"\r\n";
             }
             return quoted;
         }()},
        {"lines ended by carriage returns alone", call + "\r" + other + "\r" + call + "\r" + old},
        {"empty lines, blanks and commas",
         "\r\n\r\n\n   \n  ,\n" + call + "\r\n\n\n" + other + ",\r\n,,\r\n  " + call + "\r\n\r\n"},
        {"carriage returns before line feeds and blank lines",
         call + "\r\n\n" + other + "\r\r\n" + call + "\n\r\n\r" + other + "\r\n"},
        {"NULs inside records", call.substr(0, 30) + "\0\0"s + call.substr(30) + "\r\n\0"s + other +
                                    "\r\n" + call + "\0\r\n"s},
        {"no line end at the end", plain + call},
        {"blanks at the end", plain + "   "},
        {"a quote at the very end", plain + "\""},
    };
}

// A change to a log file while it is read.
struct Change {
    const char* what;
    std::string first;  // what the file holds when its parts are read
    std::string then;   // what is written on to it after that
};

// Runs the parts as cpu::RunParts does, changing the log file before and after. A runner takes
// no state of its own: the change is handed over here.
struct ChangingRunner {
    static void Set(const std::string& path, const Change& change) {
        path_ = path;
        change_ = &change;
    }
    static void Run(unsigned count, const std::function<void(unsigned part)>& work) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << change_->first << std::flush;
        cpu::RunParts(count, work);
        std::ofstream(path_, std::ios::binary | std::ios::app) << change_->then << std::flush;
    }
    static inline std::string path_;
    static inline const Change* change_ = nullptr;
};

// Every cut of the table's logs, in parts of every number, with line feeds looked for over
// short and long stretches and buffers of every size, against one reader of the whole log.
TEST(MonthInParts, PartsComeToWhatOneReaderComesTo) {
    for (const Log& log : AwkwardLogs()) {
        const Outcome expected = OneReader(log.bytes);
        ASSERT_FALSE(expected.systems.empty() && expected.incomplete.empty()) << log.what;
        for (unsigned parts = 2; parts <= 9; ++parts) {
            for (const std::size_t search : {1, 3, 200}) {
                for (const std::size_t buffer : {1, 7, 64, 4096}) {
                    EXPECT_EQ(InParts(log.bytes, log.bytes.size(),
                                      {parts, 1 + parts % 4, search, buffer}),
                              expected)
                        << log.what << ", " << parts << " parts, " << 1 + parts % 4
                        << " threads, line feeds looked for over " << search
                        << " bytes, buffers of " << buffer;
                }
            }
        }
    }
}

// Bytes that came after the size taken at the start are read as one reader reads them; a log
// that turns out shorter than that size is read as far as it goes.
TEST(MonthInParts, ALogThatGrowsOrShrinksIsReadAsFarAsItGoes) {
    for (const Log& log : AwkwardLogs()) {
        const Outcome expected = OneReader(log.bytes);
        for (const std::uint64_t size :
             {std::uint64_t{0}, std::uint64_t{1}, log.bytes.size() / 3, log.bytes.size() - 1,
              log.bytes.size() + 1, log.bytes.size() * 2}) {
            EXPECT_EQ(InParts(log.bytes, size, {4, 2, 16, 64}), expected)
                << log.what << ", " << size << " bytes at the start of " << log.bytes.size();
        }
    }
}

// A log file that another program writes to or cuts shorter between the look for the cuts and
// the reading of the parts, or writes on to after the parts were read: the reading comes to what
// one reader comes to over the file as it stands once the writer is done.
TEST(MonthInParts, ALogFileChangedWhileItIsReadIsReadAsItStandsThen) {
    dos::testing::TempFolder folder;
    for (const Log& log : AwkwardLogs()) {
        const std::string& bytes = log.bytes;
        const std::string third = bytes.substr(0, bytes.size() / 3);
        const Change changes[] = {
            {"grown", bytes + bytes, ""},
            {"cut to a third", third, ""},
            {"cut by one byte", bytes.substr(0, bytes.size() - 1), ""},
            {"emptied", "", ""},
            {"cut to a third, then written on", third, bytes},
            {"written on after the parts", bytes, bytes},
        };
        for (const Change& change : changes) {
            const std::string path = folder.Write("KESTRL.FON", bytes);
            dos::File file;
            ASSERT_EQ(file.Open(path, dos::OpenMode::Read), 0);
            ChangingRunner::Set(path, change);
            Tally tally(kMarch92);
            const MonthReading reading = ReadMonthInParts(PlacedFile(file), bytes.size(), tally,
                                                          {5, 2, 16, 64}, ChangingRunner::Run);
            EXPECT_EQ(OutcomeOf(tally, reading), OneReader(change.first + change.then))
                << log.what << ", " << change.what;
        }
    }
}

TEST(MonthInParts, AnEmptyLogReadsNothing) {
    EXPECT_EQ(InParts("", 0, {4, 2, 16, 64}), Outcome{});
    EXPECT_EQ(InParts("", 1000, {4, 2, 16, 64}), Outcome{});
}

// The memory of this process read as a file: a read where nothing is mapped fails, as a read of
// a bad disk does. Where one reader fails at once, the parts fail with the same fault: when no
// line feed is found near a cut, and when the part before a line feed found in a text here fails.
TEST(MonthInParts, AReadFaultEndsTheReadingWithItsCode) {
    dos::File memory;
    ASSERT_EQ(memory.Open("/proc/self/mem", dos::OpenMode::Read), 0);
    FileSource source(memory);
    ItemReader one(source);
    ASSERT_FALSE(one.ForEachOfMonth(kMarch92, [](std::string_view) {}));
    ASSERT_NE(one.error(), 0);

    const std::string text = "no line feed here, then one\n and the rest";
    const auto place = reinterpret_cast<std::uintptr_t>(text.data());
    for (const std::uint64_t size : {std::uint64_t{1} << 20, 2 * (std::uint64_t{place} + 1)}) {
        Tally tally(kMarch92);
        const MonthReading reading = ReadMonthInParts(PlacedFile(memory), size, tally,
                                                      {2, 2, text.size(), 64}, cpu::RunParts);
        EXPECT_EQ(reading.error, one.error()) << size;
    }
}

// A log of some 40 MB, of many systems, with quoted items over line ends here and there.
std::string LargeLog() {
    std::string log;
    const std::string dates[] = {"03/14/92", "02/14/92", "03/15/91", "03/30/92"};
    for (unsigned line = 0; log.size() < (40u << 20); ++line) {
        const std::string name = "System " + std::to_string(line * 7919 % 997);
        const std::string call =
            Call(name,
                 "0" + std::to_string(line % 10) + ":" + std::to_string(10 + line % 50) + ":" +
                     std::to_string(10 + line % 49),
                 dates[line % 4]);
        if (line % 1009 == 0) {
            log += "\"" + call + "\r\n" + call + "\"\r\n";
        } else if (line % 13 == 0) {
            log += call.substr(0, 60) + "\r\n";
        } else {
            log += call + (line % 5 == 0 ? "\n" : "\r\n");
        }
    }
    return log;
}

// The program itself, over a log large enough to be read in parts, says and writes what it says
// and writes on one processor, where the log is read in one go.
TEST(MonthInParts, TheProgramOnManyProcessorsEndsAsOnOne) {
    if (cpu::UsableProcessors() < 2) {
        GTEST_SKIP() << "one processor only";
    }
    dos::testing::TempFolder folder;
    folder.Write("LOGTOT.CFG", "KESTRL.FON\r\n2\r\nLOGTOT.TXT\r\n");
    folder.Write("KESTRL.FON", LargeLog());
    const dos::testing::ProgramRun run{"logtot", {}, folder.path(), "03/92\n"};
    const dos::testing::ProgramEnd many = dos::testing::RunProgram(run);
    const std::string manyReport = folder.Read("LOGTOT.TXT");

    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (CPU_ISSET(processor, &all)) {
            CPU_SET(processor, &one);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const dos::testing::ProgramEnd single = dos::testing::RunProgram(run);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);

    EXPECT_EQ(many.status, 0);
    EXPECT_EQ(many.status, single.status);
    EXPECT_EQ(many.output, single.output);
    EXPECT_NE(manyReport.find("System 1"), std::string::npos);
    EXPECT_EQ(manyReport, folder.Read("LOGTOT.TXT"));
}

}  // namespace
}  // namespace logtot
