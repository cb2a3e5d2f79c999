#include "logtot/log_pass.h"

#include "logtot/byte_source.h"
#include "logtot/item_reader.h"
#include "logtot/times.h"
#include "platform/console/throttle.h"

namespace logtot {
namespace {

void ShowLogSize(console::Console& console, dos::File& log) {
    std::uint64_t size = 0;
    log.Length(size);
    console::EndLine(console);
    console::WriteLine(console);
    console.Write("  Log Size:");
    console.MoveToColumn(13);
    console.Write(NumberItem(static_cast<std::int64_t>(size)));
    console::WriteLine(console, "bytes (Approximate)");
}

void ShowProcessing(console::Console& console, std::int64_t bytesRead) {
    console.MoveToColumn(1);
    console.Write("Processing: " + NumberItem(bytesRead));
    console.Flush();
}

}  // namespace

Status RunLogPass(console::Console& console, const console::Clock& clock, dos::File& log,
                  Tally& tally) {
    ShowLogSize(console, log);
    FileSource source(log);
    ItemReader reader(source);
    const bool terminal = console.IsTerminal();
    std::int64_t bytesRead = 0;
    bool anyRecord = false;
    bool read = false;
    if (terminal) {
        console::Throttle throttle(clock, console::kProgressInterval);
        read = reader.ForEach([&](std::string_view record) {
            bytesRead += static_cast<std::int64_t>(record.size());
            anyRecord = true;
            if (throttle.Due()) {
                ShowProcessing(console, bytesRead);
            }
            tally.Add(record);
        });
    } else {
        read = reader.ForEachOfMonth(tally.month(),
                                     [&](std::string_view record) { tally.Add(record); });
        bytesRead = static_cast<std::int64_t>(reader.characters());
        anyRecord = reader.readAny();
    }
    if (!read) {
        return FailedWith(reader.error());
    }
    if (anyRecord) {
        ShowProcessing(console, bytesRead);
    }
    if (const int error = log.Close()) {
        return FailedWith(error);
    }
    return Done();
}

}  // namespace logtot
