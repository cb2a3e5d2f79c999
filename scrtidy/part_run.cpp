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
    .smallest = 4 << 20, .partBytes = 1 << 16, .mostParts = 8, .window = 4096};

namespace {

// Parts held at once for each worker.
constexpr unsigned kSlotsEach = 2;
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
    std::uint64_t handed = 0;  // the part handed out to it
    Stage stage = Stage::None;
    std::uint64_t offset = 0;  // the part's bytes
    std::uint64_t end = 0;
    std::unique_ptr<Part> part;  // made by the first to take the slot up, and its own
};

PartRun::PartRun(dos::File& input, const RunSettings& settings, LineEnd lineEnd,
                 const PartPlan& plan)
    : input_(input), settings_(settings), lineEnd_(lineEnd), plan_(plan) {}

PartRun::~PartRun() = default;

PartRun::Slot& PartRun::SlotOf(std::uint64_t part) {
    return slots_[part % slotCount_];
}

void PartRun::HandOut(std::uint64_t part) {
    std::uint64_t end = end_;
    if (cutAt_ >= end_) {
        cutsEnded_ = true;
    }
    if (!cutsEnded_ && cutAt_ + plan_.partBytes < end_) {
        std::uint64_t start = 0;
        if (LineStarts(input_, plan_.window).FirstFrom(cutAt_ + plan_.partBytes, start) !=
                dos::kOk ||
            start == 0) {
            cutsEnded_ = true;  // the lines from here on are read one after another
        }
        end = std::min(start, end_);
    }
    Slot& slot = SlotOf(part);
    const std::lock_guard<std::mutex> lock(slot.lock);
    slot.handed = part;
    slot.stage = cutsEnded_ ? Stage::None : Stage::Free;
    slot.offset = cutAt_;
    slot.end = end;
    slot.changed.notify_all();
    if (!cutsEnded_) {
        cutAt_ = end;
    }
}

PartRun::Part& PartRun::PartOf(Slot& slot) {
    if (slot.part == nullptr) {
        slot.part = std::make_unique<Part>(input_, settings_, lineEnd_, plan_);
    }
    return *slot.part;
}

PartRun::Taken PartRun::TakeUp(std::uint64_t part) {
    Slot& slot = SlotOf(part);
    std::unique_lock<std::mutex> lock(slot.lock);
    slot.changed.wait(lock, [&] { return stopped_ || slot.handed >= part; });
    if (stopped_ || (slot.handed == part && slot.stage == Stage::None)) {
        return Taken::End;
    }
    if (slot.handed != part || slot.stage != Stage::Free) {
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

void PartRun::Work() {
    for (;;) {
        const std::uint64_t next = nextTaken_++;
        const Taken taken = TakeUp(next);
        if (taken == Taken::End) {
            return;
        }
        if (taken == Taken::Skipped) {
            continue;
        }
        Slot& slot = SlotOf(next);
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
    for (std::uint64_t next = 0;; ++next) {
        Slot& slot = SlotOf(next);
        bool mine = false;
        {
            std::unique_lock<std::mutex> lock(slot.lock);
            slot.changed.wait(lock, [&] { return slot.stage != Stage::Worked; });
            if (slot.stage == Stage::None) {
                return dos::kOk;
            }
            mine = slot.stage == Stage::Free;
            slot.stage = Stage::Written;
        }
        Part& part = PartOf(slot);
        if (mine) {
            part.Load(slot.offset, slot.end);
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
        reached = slot.end;
        HandOut(next + slotCount_);
    }
}

void PartRun::Stop() {
    stopped_ = true;
    for (unsigned index = 0; index < slotCount_; ++index) {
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
    slotCount_ = kSlotsEach * workers_;
    slots_ = std::make_unique<Slot[]>(slotCount_);
    // The first parts are handed out before any worker starts.
    for (unsigned part = 0; part < slotCount_; ++part) {
        HandOut(part);
    }
    int error = dos::kOk;
    cpu::RunParts(workers_ + 1, [&](unsigned part) {
        if (part > 0) {
            Work();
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
