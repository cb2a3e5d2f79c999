#include "logtot/log_pass.h"

#include "logtot/byte_source.h"
#include "logtot/item_reader.h"
#include "logtot/month_in_parts.h"
#include "logtot/times.h"
#include "platform/console/throttle.h"
#include "platform/cpu/workers.h"

namespace logtot {
namespace {

// Where no progress is shown, a log of kLeastBytes or more is read by a thread for each
// kThreadBytes, up to as many threads as there are processors or kMostThreads; a smaller one is
// read in one go, which is as fast (the threads' start, their tallies of every system met and
// the merging of those take what the threads would save). Each thread reads parts of half of
// kThreadBytes or more, taking the next part left when done with one, so that a thread that
// starts late or is held up holds up none of the others.
constexpr std::uint64_t kLeastBytes = 32 << 20;
constexpr std::uint64_t kThreadBytes = 8 << 20;
constexpr unsigned kMostThreads = 6;
constexpr unsigned kPartsToAThread = 2;
// How far from a cut a line feed is looked for: many log lines.
constexpr std::size_t kLineEndSearch = 16 << 10;

std::uint64_t ShowLogSize(console::Console& console, dos::File& log) {
    std::uint64_t size = 0;
    log.Length(size);
    console::EndLine(console);
    console::WriteLine(console);
    console.Write("  Log Size:");
    console.MoveToColumn(13);
    console.Write(NumberItem(static_cast<std::int64_t>(size)));
    console::WriteLine(console, "bytes (Approximate)");
    return size;
}

// The threads worth reading a log with: 1 for a small one, and for anything but a plain file.
unsigned ThreadsFor(const dos::File& log, std::uint64_t size) {
    dos::FileIdentity identity;
    if (size < kLeastBytes || log.Identify(identity) != 0 || !identity.regular) {
        return 1;
    }
    return cpu::PartsFor(size, kThreadBytes, kMostThreads);
}

void ShowProcessing(console::Console& console, std::int64_t bytesRead) {
    console.MoveToColumn(1);
    console.Write("Processing: " + NumberItem(bytesRead));
    console.Flush();
}

// Every record, one at a time, with the count shown at a pace that does not slow the pass.
MonthReading ReadWithProgress(console::Console& console, const console::Clock& clock,
                              dos::File& log, Tally& tally) {
    FileSource source(log);
    ItemReader reader(source);
    console::Throttle throttle(clock, console::kProgressInterval);
    MonthReading reading;
    const bool read = reader.ForEach([&](std::string_view record) {
        reading.characters += record.size();
        reading.readAny = true;
        if (throttle.Due()) {
            ShowProcessing(console, static_cast<std::int64_t>(reading.characters));
        }
        tally.Add(record);
    });
    reading.error = read ? 0 : reader.error();
    return reading;
}

MonthReading ReadInOneGo(dos::File& log, Tally& tally) {
    FileSource source(log);
    ItemReader reader(source);
    const bool read =
        reader.ForEachOfMonth(tally.month(), [&](std::string_view record) { tally.Add(record); });
    return {reader.characters(), reader.readAny(), read ? 0 : reader.error()};
}

}  // namespace

Status RunLogPass(console::Console& console, const console::Clock& clock, dos::File& log,
                  Tally& tally) {
    const std::uint64_t size = ShowLogSize(console, log);
    MonthReading reading;
    if (console.IsTerminal()) {
        reading = ReadWithProgress(console, clock, log, tally);
    } else if (const unsigned threads = ThreadsFor(log, size); threads > 1) {
        const PartPlan plan{threads * kPartsToAThread, threads, kLineEndSearch, kItemBufferSize};
        reading = ReadMonthInParts(PlacedFile(log), size, tally, plan, cpu::RunParts);
    } else {
        reading = ReadInOneGo(log, tally);
    }
    if (reading.error != 0) {
        return FailedWith(reading.error);
    }
    if (reading.readAny) {
        ShowProcessing(console, static_cast<std::int64_t>(reading.characters));
    }
    if (const int error = log.Close()) {
        return FailedWith(error);
    }
    return Done();
}

}  // namespace logtot
