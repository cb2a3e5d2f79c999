#include "logtot/month_in_parts.h"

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

// One stretch of the log read as if an item began at its first byte. Made on the thread that
// starts the reading and done with there, so that the threads that read get no memory of their
// own but for the tally's.
class Stretch {
  public:
    Stretch(const PlacedBytes& bytes, std::uint64_t from, std::uint64_t to,
            const SelectedMonth& month, std::size_t bufferSize)
        : from_(from),
          to_(to),
          source_(bytes, from, to),
          reader_(source_, bufferSize),
          tally_(month) {
        reader_.StopBeforeCutItem();
        reader_.MakeSkimMarks();
    }

    void Read() {
        const bool read = reader_.ForEachOfMonth(tally_.month(),
                                                 [&](std::string_view item) { tally_.Add(item); });
        reading_ = {reader_.characters(), reader_.readAny(), reader_.error()};
        whole_ = read && source_.at() == to_;
        resumeAt_ = reader_.cut() ? from_ + reader_.cutAt() : to_;
    }

    std::uint64_t from() const { return from_; }
    const Tally& tally() const { return tally_; }
    const MonthReading& reading() const { return reading_; }
    // Read without fault up to its end.
    bool whole() const { return whole_; }
    // Its end, or where an item began that ran into its end.
    std::uint64_t resumeAt() const { return resumeAt_; }

  private:
    std::uint64_t from_;
    std::uint64_t to_;
    StretchSource source_;
    ItemReader reader_;
    Tally tally_;
    MonthReading reading_;
    bool whole_ = false;
    std::uint64_t resumeAt_ = 0;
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
    const SelectedMonth month = tally.month();
    std::vector<std::unique_ptr<Stretch>> parts;
    for (std::size_t part = 0; part + 1 < cuts.size(); ++part) {
        parts.push_back(
            std::make_unique<Stretch>(bytes, cuts[part], cuts[part + 1], month, plan.bufferSize));
    }
    run(static_cast<unsigned>(parts.size()), [&](unsigned part) { parts[part]->Read(); });
    MonthReading total;
    std::uint64_t resume = 0;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        if (parts[part]->from() != resume) {
            parts[part] =
                std::make_unique<Stretch>(bytes, resume, cuts[part + 1], month, plan.bufferSize);
            parts[part]->Read();
            if (parts[part]->resumeAt() == resume) {
                break;  // one item runs over the whole stretch: the rest is read in one go
            }
        }
        const Stretch& stretch = *parts[part];
        if (stretch.reading().error != 0) {
            return {0, false, stretch.reading().error};
        }
        if (!stretch.whole()) {
            break;  // the log was cut shorter meanwhile: read on below
        }
        tally.Merge(stretch.tally());
        AddReading(total, stretch.reading());
        resume = stretch.resumeAt();
    }
    StretchSource rest(bytes, resume);
    ItemReader reader(rest, plan.bufferSize);
    const bool read = reader.ForEachOfMonth(month, [&](std::string_view item) { tally.Add(item); });
    AddReading(total, {reader.characters(), reader.readAny(), read ? 0 : reader.error()});
    return total;
}

}  // namespace logtot
