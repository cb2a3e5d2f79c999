// The call log from any bytes: the first four bytes choose the month (MM, YY) and the size of
// the reader's buffer, the rest is the log. The item reader gives the same items whatever its
// buffer size, one at a time or all in one go, and the items a plain byte-by-byte reading of
// its rules gives; read as the log pass reads it, passing over the records of other months, it
// takes the same records of the month and counts the same characters; read in parts, however
// small, and the parts' tallies merged, it comes to the same tally and count; the tally counts
// every record of the month once, in one list or the other; both reports can be made of it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "logtot/byte_source.h"
#include "logtot/item_reader.h"
#include "logtot/month_in_parts.h"
#include "logtot/numeric_value.h"
#include "logtot/reports.h"
#include "logtot/tally.h"
#include "logtot/times.h"
#include "platform/console/testing/fake_console.h"

namespace {

using fuzz::Check;
using Items = std::vector<std::string>;

// The reader's rules, one byte at a time.
class ReferenceReader {
  public:
    explicit ReferenceReader(std::string_view bytes) : bytes_(bytes) {}

    Items All() {
        Items items;
        for (;;) {
            TakeLineFeed();
            if (at_ == bytes_.size()) {
                return items;
            }
            items.push_back(Next());
        }
    }

  private:
    void TakeLineFeed() {
        if (lineFeedMayFollow_ && at_ < bytes_.size() && bytes_[at_] == '\n') {
            ++at_;
        }
        lineFeedMayFollow_ = false;
    }
    void SkipBlanks() {
        while (at_ < bytes_.size() && bytes_[at_] == ' ') {
            ++at_;
        }
    }
    // Takes a comma, a CR or an LF that ends an item.
    bool TakeEnd() {
        const std::string_view ends(",\r\n", 3);
        if (at_ < bytes_.size() && ends.find(bytes_[at_]) != std::string_view::npos) {
            lineFeedMayFollow_ = bytes_[at_++] == '\r';
            return true;
        }
        return false;
    }
    std::string Next() {
        SkipBlanks();
        std::string item;
        if (at_ < bytes_.size() && bytes_[at_] == '"') {
            const std::size_t quote = bytes_.find('"', ++at_);
            item = bytes_.substr(at_, quote - at_);
            if (quote != std::string_view::npos) {
                at_ = quote + 1;
                SkipBlanks();
                TakeEnd();
            } else {
                at_ = bytes_.size();
            }
            return item;
        }
        while (at_ < bytes_.size() && !TakeEnd()) {
            const char c = bytes_[at_++];
            if (c != '\0') {
                item += c;
            }
        }
        return item;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
    bool lineFeedMayFollow_ = false;
};

// The items one at a time, as the configuration is read.
Items ReadItems(std::string_view bytes, std::size_t bufferSize) {
    logtot::TextSource source(bytes);
    logtot::ItemReader reader(source, bufferSize);
    Items items;
    std::string_view item;
    while (!reader.AtEnd() && reader.Next(item)) {
        items.emplace_back(item);
        Check(items.size() <= bytes.size(), "every item takes a byte");
    }
    Check(reader.error() == 0, "text in memory reads without fault");
    return items;
}

// The items all in one go, as the log pass takes them.
Items TakeItems(std::string_view bytes, std::size_t bufferSize) {
    logtot::TextSource source(bytes);
    logtot::ItemReader reader(source, bufferSize);
    Items items;
    const bool read = reader.ForEach([&](std::string_view item) {
        items.emplace_back(item);
        Check(items.size() <= bytes.size(), "every item takes a byte");
    });
    Check(read && reader.error() == 0, "text in memory reads without fault");
    return items;
}

bool OfTheMonth(std::string_view record, std::string_view month) {
    return record.size() >= logtot::kShortestMatch && record.substr(44, 2) == month.substr(0, 2) &&
           record.substr(50, 2) == month.substr(2, 2);
}

// The log read as the log pass reads it: the records of the month are those of the items, and
// the characters those of all items.
void CheckSkimming(std::string_view log, std::size_t bufferSize, std::string_view month,
                   const Items& items) {
    Items expected;
    std::uint64_t characters = 0;
    for (const std::string& item : items) {
        characters += item.size();
        if (OfTheMonth(item, month)) {
            expected.push_back(item);
        }
    }
    const std::string reply = std::string(month.substr(0, 2)) + "/" + std::string(month.substr(2));
    logtot::TextSource source(log);
    logtot::ItemReader reader(source, bufferSize);
    Items taken;
    const bool read =
        reader.ForEachOfMonth(logtot::MonthFromReply(reply), [&](std::string_view item) {
            if (OfTheMonth(item, month)) {
                taken.emplace_back(item);
            }
        });
    Check(read, "text in memory reads without fault");
    Check(taken == expected, "passing over other months takes the same records of the month");
    Check(reader.characters() == characters, "passing over other months counts every character");
}

// The threads one after another, the last first.
void RunBackwards(unsigned count, const std::function<void(unsigned thread)>& work) {
    for (unsigned thread = count; thread-- > 0;) {
        work(thread);
    }
}

// The log read in parts as the log pass reads a large one, against one reader over it all.
void CheckParts(std::string_view log, std::string_view month, const logtot::PartPlan& plan) {
    const std::string reply = std::string(month.substr(0, 2)) + "/" + std::string(month.substr(2));
    const logtot::SelectedMonth selected = logtot::MonthFromReply(reply);
    logtot::TextSource source(log);
    logtot::ItemReader reader(source, plan.bufferSize);
    logtot::Tally whole(selected);
    reader.ForEachOfMonth(selected, [&](std::string_view item) { whole.Add(item); });
    logtot::Tally parted(selected);
    const logtot::MonthReading reading =
        logtot::ReadMonthInParts(logtot::PlacedText(log), log.size(), parted, plan, RunBackwards);
    Check(reading.error == 0, "text in memory reads without fault");
    Check(reading.characters == reader.characters(), "parts count every character once");
    Check(reading.readAny == reader.readAny(), "parts read a byte where there is one");
    Check(parted.systems() == whole.systems(), "parts give the same systems in the same order");
    Check(parted.incomplete() == whole.incomplete(), "parts give the same incomplete calls");
}

void CheckTally(const Items& records, std::string_view month) {
    const std::string reply = std::string(month.substr(0, 2)) + "/" + std::string(month.substr(2));
    logtot::Tally tally(logtot::MonthFromReply(reply));
    std::int64_t matching = 0;
    for (const std::string& record : records) {
        tally.Add(record);
        matching += OfTheMonth(record, month) ? 1 : 0;
        logtot::WholeValue(record);
        logtot::NumericValue(record);
    }
    std::int64_t counted = 0;
    std::set<std::string> keys;
    for (const logtot::SystemEntry& entry : tally.systems()) {
        counted += entry.calls;
        Check(entry.key.size() == logtot::kKeyLength, "a key is 44 characters");
        Check(keys.insert(entry.key).second, "a system is listed once");
        const logtot::ElapsedTimes times = logtot::FormatTimes(entry);
        Check(times.total.size() == 8 && times.rounded.size() == 5, "times keep their widths");
    }
    keys.clear();
    for (const logtot::IncompleteEntry& entry : tally.incomplete()) {
        counted += entry.calls;
        Check(keys.insert(entry.key).second, "an incomplete system is listed once");
    }
    Check(counted == matching, "every record of the month is counted once");
    logtot::FileReport(tally);
    console::testing::FakeConsole console;
    logtot::ShowScreenReport(console, tally);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    const std::string_view month(reinterpret_cast<const char*>(data), 4);
    const std::size_t bufferSize = 1 + data[4] % 64;
    const std::string_view log(reinterpret_cast<const char*>(data) + 5, size - 5);
    const Items items = TakeItems(log, 1 << 16);
    Check(TakeItems(log, bufferSize) == items, "the buffer size does not change the items");
    Check(ReadItems(log, bufferSize) == items, "items one at a time are the same");
    Check(ReferenceReader(log).All() == items, "the items follow the reading rules");
    CheckSkimming(log, 1 << 16, month, items);
    CheckSkimming(log, bufferSize, month, items);
    CheckParts(log, month, {2 + data[4] / 32u, 1 + data[4] % 3u, 1 + data[4] % 13u, bufferSize});
    CheckTally(items, month);
    return 0;
}
