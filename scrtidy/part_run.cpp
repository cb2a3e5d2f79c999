#include "scrtidy/part_run.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <limits>
#include <new>

#include "platform/cpu/workers.h"
#include "platform/dos/error.h"
#include "scrtidy/format_lines.h"
#include "scrtidy/indent_transfer.h"
#include "scrtidy/line_starts.h"
#include "scrtidy/made_lines.h"

namespace scrtidy {

const PartPlan kPartPlan = {
    .smallest = 4 << 20, .partBytes = 1 << 17, .mostParts = 16, .window = 4096};

namespace {

// Rounds whose parts a slot holds in turn.
constexpr unsigned kSlotRounds = 2;
constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();
// No indent comes higher than the right bound and one block's width.
constexpr int kHighestIndent = 255;
// Returned by a line's work to end a pass over a part's lines.
constexpr int kStop = -1;

enum class Stage {
    None,     // no part for its round: the parts have ended
    Free,     // for its round, to be taken up
    Worked,   // taken up by a worker
    Done,     // by the worker, to be written
    Written,  // taken up by the writer
};

// A place in a part: of a line in what was read, and of its formatted text and echo.
struct Place {
    std::size_t line = kWhole;
    std::size_t text = 0;
    std::size_t echo = 0;
};

}  // namespace

struct PartRun::Part {
    Part(dos::File& input, const RunSettings& settings, LineEnd lineEnd, const PartPlan& plan)
        : reader(input, plan.partBytes + plan.window),
          formatter(settings),
          made(lineEnd, plan.partBytes + plan.partBytes / 2) {}

    void Load(std::uint64_t offset, std::uint64_t end) {
        std::size_t got = 0;
        const auto size = static_cast<std::size_t>(end - offset);
        formatted = false;
        error = reader.LoadAt(offset, size, got);
        whole = error == dos::kOk && got == size;
    }

    LineReader reader;
    Formatter formatter;
    MadeLines made;
    int error = dos::kOk;
    bool whole = false;      // the file held all of the part's bytes
    bool formatted = false;  // made holds the part's lines up to `stoppedAt` from the guess
    FormatState guess;
    // For an indent at the start above the guess's (with formatting on), up to `sameUpTo`, the
    // first line from which the lines come out as made.
    int sameUpTo = 0;
    std::array<Place, kHighestIndent + 1> sameFrom;
    std::size_t stoppedAt = kWhole;
    FormatState stopState;  // the state at `stoppedAt`
    FormatState endState;
};

// Shared by worker k and the writer; all but `part` are guarded by `lock`.
struct PartRun::Slot {
    std::mutex lock;
    std::condition_variable changed;
    std::uint64_t round = 0;
    Stage stage = Stage::None;
    std::uint64_t offset = 0;  // the part's bytes
    std::uint64_t end = 0;
    std::unique_ptr<Part> part;  // made by the first to take the slot up, and its own
};

PartRun::PartRun(dos::File& input, const RunSettings& settings, LineEnd lineEnd,
                 const PartPlan& plan)
    : input_(input), settings_(settings), lineEnd_(lineEnd), plan_(plan) {}

PartRun::~PartRun() = default;

void PartRun::Cut(std::uint64_t from, std::vector<std::uint64_t>& cuts) {
    LineStarts starts(input_, plan_.window);
    cuts.assign(1, from);
    while (cuts.size() <= workers_ && cuts.back() < end_) {
        const std::uint64_t place =
            std::max(from + cuts.size() * std::uint64_t{plan_.partBytes}, cuts.back() + 1);
        std::uint64_t cut = end_;
        if (place < end_) {
            if (starts.FirstFrom(place, cut) != dos::kOk || cut == 0) {
                break;  // the lines from here on are read one after another
            }
            cut = std::min(cut, end_);
        }
        cuts.push_back(cut);
    }
    if (cuts.size() == 1) {
        cuts.clear();
    }
}

void PartRun::HandOut(std::uint64_t round, unsigned part, const std::vector<std::uint64_t>& cuts) {
    Slot& slot = SlotOf(round, part);
    const std::lock_guard<std::mutex> lock(slot.lock);
    slot.round = round;
    slot.stage = part + 1 < cuts.size() ? Stage::Free : Stage::None;
    if (slot.stage == Stage::Free) {
        slot.offset = cuts[part];
        slot.end = cuts[part + 1];
    }
    slot.changed.notify_all();
}

PartRun::Slot& PartRun::SlotOf(std::uint64_t round, unsigned part) {
    return slots_[(round % kSlotRounds) * workers_ + part];
}

PartRun::Part& PartRun::PartOf(Slot& slot) {
    if (slot.part == nullptr) {
        slot.part = std::make_unique<Part>(input_, settings_, lineEnd_, plan_);
    }
    return *slot.part;
}

PartRun::Taken PartRun::TakeUp(std::uint64_t round, unsigned index) {
    Slot& slot = SlotOf(round, index);
    std::unique_lock<std::mutex> lock(slot.lock);
    slot.changed.wait(lock, [&] { return stopped_ || slot.round >= round; });
    if (stopped_ || (slot.round == round && slot.stage == Stage::None)) {
        return Taken::End;
    }
    if (slot.round != round || slot.stage != Stage::Free) {
        return Taken::Skipped;
    }
    slot.stage = Stage::Worked;
    return Taken::Part;
}

void PartRun::FormatTaken(Part& part) {
    part.guess = {settings_.baseIndent, true};
    part.formatter.SetState(part.guess);
    part.made.Clear();
    part.sameUpTo = part.guess.indent;
    part.stoppedAt = kWhole;
    IndentTransfer transfer(settings_.baseIndent);
    part.reader.Rewind(0);
    part.reader.EachLine([&](std::string_view raw, const MarksFrom* marks) {
        const bool gathering = part.sameUpTo < kHighestIndent;
        if (gathering) {
            const Place place = {part.reader.PlaceOf(raw), part.made.Text().size(),
                                 part.made.Echo().size()};
            const int same = std::min(transfer.SameUpTo(part.guess.indent), kHighestIndent);
            for (; part.sameUpTo < same; ++part.sameUpTo) {
                part.sameFrom[part.sameUpTo + 1] = place;
            }
        }
        char* line = part.made.LineSpace();
        if (line == nullptr) {
            part.stoppedAt = part.reader.PlaceOf(raw);
            part.stopState = part.formatter.State();
            return kStop;
        }
        if (!gathering) {
            part.made.EndLine(part.formatter.FormatInto(raw, marks, line));
            return dos::kOk;
        }
        LineEffect effect;
        part.made.EndLine(part.formatter.FormatInto(raw, marks, line, effect));
        transfer.Add(effect);
        return dos::kOk;
    });
    part.endState = part.formatter.State();
    part.formatted = true;
}

void PartRun::Work(unsigned index) {
    for (std::uint64_t round = 0;; ++round) {
        const Taken taken = TakeUp(round, index);
        if (taken == Taken::End) {
            return;
        }
        if (taken == Taken::Skipped) {
            continue;
        }
        Slot& slot = SlotOf(round, index);
        bool done = true;
        try {
            Part& part = PartOf(slot);
            part.Load(slot.offset, slot.end);
            if (part.whole) {
                FormatTaken(part);
            }
        } catch (const std::bad_alloc&) {
            done = false;  // no room for the part's buffers: it is left to the writer
        }
        const std::lock_guard<std::mutex> lock(slot.lock);
        slot.stage = done ? Stage::Done : Stage::Free;
        slot.changed.notify_all();
        if (!done) {
            return;
        }
    }
}

int PartRun::WritePart(Part& part, Formatter& formatter, OutputFile& writer, LineEcho& echo) {
    // Where the lines as made hold from.
    const FormatState start = formatter.State();
    Place from;
    if (part.formatted && start == part.guess) {
        from = {0, 0, 0};
    } else if (part.formatted && start.formatting && start.indent > part.guess.indent &&
               start.indent <= part.sameUpTo) {
        from = part.sameFrom[start.indent];
    }
    part.reader.Rewind(0);
    if (from.line == kWhole) {
        return FormatEach(part.reader, formatter, writer, echo);
    }
    if (const int error = FormatEach(part.reader, formatter, writer, echo, from.line)) {
        return error;
    }
    if (const int error = writer.Write(part.made.Text().substr(from.text))) {
        return error;
    }
    echo.Pass(part.made.Echo().substr(from.echo));
    if (part.stoppedAt == kWhole) {
        formatter.SetState(part.endState);
        return dos::kOk;
    }
    formatter.SetState(part.stopState);
    part.reader.Rewind(part.stoppedAt);
    return FormatEach(part.reader, formatter, writer, echo);
}

int PartRun::Write(Formatter& formatter, OutputFile& writer, LineEcho& echo,
                   std::uint64_t& reached) {
    std::vector<std::uint64_t>* cuts = cuts_;
    constexpr unsigned kCut = kSlotRounds + 1;
    for (std::uint64_t round = 0; !cuts[round % kCut].empty(); ++round) {
        const std::vector<std::uint64_t>& now = cuts[round % kCut];
        const std::vector<std::uint64_t>& next = cuts[(round + 1) % kCut];
        std::vector<std::uint64_t>& ahead = cuts[(round + kSlotRounds) % kCut];
        ahead.clear();
        if (!next.empty()) {
            Cut(next.back(), ahead);
        }
        for (unsigned index = 0; index + 1 < now.size(); ++index) {
            Slot& slot = SlotOf(round, index);
            bool mine = false;
            {
                std::unique_lock<std::mutex> lock(slot.lock);
                slot.changed.wait(
                    lock, [&] { return slot.stage == Stage::Free || slot.stage == Stage::Done; });
                mine = slot.stage == Stage::Free;
                slot.stage = Stage::Written;
            }
            Part& part = PartOf(slot);
            if (mine) {
                part.Load(now[index], now[index + 1]);
            }
            if (part.error != dos::kOk) {
                return part.error;
            }
            if (!part.whole) {
                return dos::kOk;  // read on from its start line after line
            }
            if (const int error = WritePart(part, formatter, writer, echo)) {
                return error;
            }
            reached = now[index + 1];
            HandOut(round + kSlotRounds, index, ahead);
        }
        // The slots of parts this round did not have.
        for (auto index = static_cast<unsigned>(now.size() - 1); index < workers_; ++index) {
            HandOut(round + kSlotRounds, index, ahead);
        }
    }
    return dos::kOk;
}

void PartRun::Stop() {
    stopped_ = true;
    for (unsigned index = 0; index < kSlotRounds * workers_; ++index) {
        const std::lock_guard<std::mutex> lock(slots_[index].lock);
        slots_[index].changed.notify_all();
    }
}

int PartRun::Format(std::uint64_t size, Formatter& formatter, OutputFile& writer, LineEcho& echo,
                    std::uint64_t& reached) {
    reached = 0;
    if (LineStarts(input_, plan_.window).LastUpTo(size, end_) != dos::kOk || end_ == 0) {
        return dos::kOk;  // the lines are read one after another, and a fault met there
    }
    // The calling thread writes while the others format.
    const unsigned usable = std::max(cpu::UsableProcessors(), 2u) - 1;
    workers_ = cpu::PartsFor(end_, plan_.partBytes, std::min(plan_.mostParts, usable));
    slots_ = std::make_unique<Slot[]>(kSlotRounds * workers_);
    // The first rounds are handed out before any worker starts.
    Cut(0, cuts_[0]);
    for (unsigned round = 0; round < kSlotRounds; ++round) {
        if (round > 0 && !cuts_[round - 1].empty()) {
            Cut(cuts_[round - 1].back(), cuts_[round]);
        }
        for (unsigned index = 0; index < workers_; ++index) {
            HandOut(round, index, cuts_[round]);
        }
    }
    int error = dos::kOk;
    cpu::RunParts(workers_ + 1, [&](unsigned part) {
        if (part > 0) {
            Work(part - 1);
            return;
        }
        try {
            error = Write(formatter, writer, echo, reached);
        } catch (...) {
            Stop();
            throw;
        }
        Stop();
    });
    return error;
}

}  // namespace scrtidy
