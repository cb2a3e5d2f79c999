#include "logtot/month_in_parts.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "logtot/item_reader.h"

namespace logtot {
namespace {

// The place right after the first line feed at or after `from`, looked for over `window`.
bool AfterLineFeedFrom(const PlacedBytes& bytes, std::uint64_t from, std::string& window,
                       std::uint64_t& after) {
    std::size_t got = 0;
    if (bytes.ReadAt(from, window.data(), window.size(), got) != 0) {
        return false;
    }
    const void* found = std::memchr(window.data(), '\n', got);
    if (found == nullptr) {
        return false;
    }
    after = from + static_cast<std::size_t>(static_cast<const char*>(found) - window.data()) + 1;
    return true;
}

// The place right after the last line feed before `end`, looked for over `window`.
bool AfterLineFeedBefore(const PlacedBytes& bytes, std::uint64_t end, std::string& window,
                         std::uint64_t& after) {
    const std::uint64_t from = end > window.size() ? end - window.size() : 0;
    std::size_t got = 0;
    if (bytes.ReadAt(from, window.data(), static_cast<std::size_t>(end - from), got) != 0) {
        return false;
    }
    const void* found = memrchr(window.data(), '\n', got);
    if (found == nullptr) {
        return false;
    }
    after = from + static_cast<std::size_t>(static_cast<const char*>(found) - window.data()) + 1;
    return true;
}

// Where the parts begin, the first at 0, and where the last ends: each place but the first
// right after a line feed. Fewer parts than planned where no line feed is near a cut.
std::vector<std::uint64_t> Cuts(const PlacedBytes& bytes, std::uint64_t size,
                                const PartPlan& plan) {
    std::vector<std::uint64_t> cuts{0};
    std::string window(plan.lineEndSearch, '\0');
    for (unsigned part = 1; part <= plan.parts; ++part) {
        const std::uint64_t cut = size / plan.parts * part + size % plan.parts * part / plan.parts;
        std::uint64_t after = 0;
        const bool found = part < plan.parts
                               ? cut > 0 && AfterLineFeedFrom(bytes, cut - 1, window, after)
                               : AfterLineFeedBefore(bytes, size, window, after);
        if (found && after > cuts.back()) {
            cuts.push_back(after);
        }
    }
    return cuts;
}

// One stretch of the log, read as if an item began at its first byte.
struct Stretch {
    Stretch(std::uint64_t from, std::uint64_t to, const SelectedMonth& month)
        : from(from), to(to), tally(month) {}

    std::uint64_t from;
    std::uint64_t to;
    Tally tally;
    MonthReading reading;
    bool whole = false;          // read without fault up to its end
    std::uint64_t resumeAt = 0;  // its end, or where an item began that ran into its end
};

// Reads stretches one after another, with buffers made once, on the thread that starts the
// reading: a thread that reads gets no memory of its own but for the tallies'.
class StretchReader {
  public:
    StretchReader(const PlacedBytes& bytes, std::size_t bufferSize)
        : source_(bytes, 0, 0), reader_(source_, bufferSize) {
        reader_.StopBeforeCutItem();
        reader_.MakeSkimMarks();
    }

    void Read(Stretch& stretch) {
        source_.Aim(stretch.from, stretch.to);
        reader_.Restart();
        const bool read = reader_.ForEachOfMonth(
            stretch.tally.month(), [&](std::string_view item) { stretch.tally.Add(item); });
        stretch.reading = {reader_.characters(), reader_.readAny(), reader_.error()};
        stretch.whole = read && source_.at() == stretch.to;
        stretch.resumeAt = reader_.cut() ? stretch.from + reader_.cutAt() : stretch.to;
    }

  private:
    StretchSource source_;
    ItemReader reader_;
};

void AddReading(MonthReading& total, const MonthReading& more) {
    total.characters += more.characters;
    total.readAny = total.readAny || more.readAny;
    total.error = more.error;
}

}  // namespace

MonthReading ReadMonthInParts(const PlacedBytes& bytes, std::uint64_t size, Tally& tally,
                              const PartPlan& plan, PartRunner run) {
    const std::vector<std::uint64_t> cuts = Cuts(bytes, size, plan);
    std::vector<Stretch> parts;
    for (std::size_t part = 0; part + 1 < cuts.size(); ++part) {
        parts.emplace_back(cuts[part], cuts[part + 1], tally.month());
    }
    const unsigned threads = std::min<unsigned>(plan.threads, static_cast<unsigned>(parts.size()));
    std::vector<std::unique_ptr<StretchReader>> readers;
    for (unsigned thread = 0; thread < std::max(threads, 1u); ++thread) {
        readers.push_back(std::make_unique<StretchReader>(bytes, plan.bufferSize));
    }
    std::atomic<std::size_t> next{0};
    run(threads, [&](unsigned thread) {
        for (std::size_t part = next++; part < parts.size(); part = next++) {
            readers[thread]->Read(parts[part]);
        }
    });
    MonthReading total;
    std::uint64_t resume = 0;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        Stretch& stretch = parts[part];
        if (stretch.from != resume) {
            stretch = Stretch(resume, stretch.to, tally.month());
            readers[0]->Read(stretch);
            if (stretch.resumeAt == resume) {
                break;  // one item runs over the whole stretch: the rest is read in one go
            }
        }
        if (stretch.reading.error != 0) {
            return {0, false, stretch.reading.error};
        }
        if (!stretch.whole) {
            break;  // the log was cut shorter meanwhile: read on below
        }
        if (tally.systems().empty() && tally.incomplete().empty()) {
            tally = std::move(stretch.tally);  // the same as merged, without the work
        } else {
            tally.Merge(stretch.tally);
        }
        AddReading(total, stretch.reading);
        resume = stretch.resumeAt;
    }
    StretchSource rest(bytes, resume);
    ItemReader reader(rest, plan.bufferSize);
    const bool read =
        reader.ForEachOfMonth(tally.month(), [&](std::string_view item) { tally.Add(item); });
    AddReading(total, {reader.characters(), reader.readAny(), read ? 0 : reader.error()});
    return total;
}

}  // namespace logtot
