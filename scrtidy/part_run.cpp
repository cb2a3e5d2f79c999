#include "scrtidy/part_run.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <new>

#include "platform/cpu/await.h"
#include "platform/cpu/workers.h"
#include "platform/dos/error.h"
#include "scrtidy/format_lines.h"
#include "scrtidy/indent_transfer.h"
#include "scrtidy/line_starts.h"
#include "scrtidy/made_lines.h"

namespace scrtidy {

// Eleven workers beside the writer: with fewer, on a machine of fifteen processors, the writer
// waits for parts; with more, starting them holds it up longer.
const PartPlan kPartPlan = {
    .smallest = 4 << 20, .partBytes = 1 << 16, .mostParts = 11, .window = 4096};

namespace {

// Parts held at once for each worker.
constexpr unsigned kSlotsEach = 2;
constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();
// No indent comes higher than the right bound and one block's width.
constexpr int kHighestIndent = 255;
// How long the writer waits for a worker to take up a part before it formats the part itself.
constexpr std::chrono::microseconds kPatience{1000};
// Returned by a line's work to end a pass over a part's lines.
constexpr int kStop = -1;

// A slot's word: the part it holds, times four, and how far that part has come.
enum Stage : std::uint64_t {
    kFree = 0,     // to be taken up
    kWorked = 1,   // taken up by a worker
    kDone = 2,     // by the worker, to be written
    kWritten = 3,  // taken up by the writer
};
constexpr std::uint64_t kStopped = std::numeric_limits<std::uint64_t>::max();

constexpr std::uint64_t Word(std::uint64_t part, Stage stage) {
    return part << 2 | stage;
}
constexpr std::uint64_t PartIn(std::uint64_t word) {
    return word >> 2;
}

// A place in a part: of a line in what was read, and of its formatted text and echo.
struct Place {
    std::size_t line = kWhole;
    std::size_t text = 0;
    std::size_t echo = 0;
};

}  // namespace

struct PartRun::Part {
    Part(dos::File& input, const RunSettings& settings, LineEnd lineEnd, const PartPlan& plan,
         cpu::PageRegion* region)
        : reader(input, ReadSize(plan), region),
          starts(input, plan.window),
          formatter(settings),
          made(lineEnd, MadeSize(plan), region) {}

    // The part's bytes and the window after them; its lines with some growth.
    static std::size_t ReadSize(const PartPlan& plan) { return plan.partBytes + plan.window; }
    static std::size_t MadeSize(const PartPlan& plan) {
        return plan.partBytes + plan.partBytes / 2;
    }
    // The room of a part's buffers.
    static std::size_t RoomFor(const PartPlan& plan) {
        return LineReader::RoomFor(ReadSize(plan)) + MadeLines::RoomFor(MadeSize(plan));
    }

    void Load() {
        std::size_t got = 0;
        const auto size = static_cast<std::size_t>(end - offset);
        error = reader.LoadAt(offset, size, got);
        whole = error == dos::kOk && got == size;
    }

    LineReader reader;
    LineStarts starts;
    Formatter formatter;
    MadeLines made;
    std::uint64_t offset = 0;  // the part's bytes
    std::uint64_t end = 0;
    bool ends = false;  // no part begins here: the lines from here on are read one after another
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

// Shared by the workers and the writer: the part is used by whoever took up the part that the
// word names, and by the writer once that part is done.
struct PartRun::Slot {
    std::atomic<std::uint64_t> word = 0;
    std::unique_ptr<Part> part;  // made by the first to take the slot up
};

PartRun::PartRun(dos::File& input, const RunSettings& settings, LineEnd lineEnd,
                 const PartPlan& plan)
    : input_(input), settings_(settings), lineEnd_(lineEnd), plan_(plan) {}

PartRun::~PartRun() = default;

PartRun::Slot& PartRun::SlotOf(std::uint64_t part) {
    return slots_[part % slotCount_];
}

void PartRun::Cut(std::uint64_t index, Part& part) {
    part.formatted = false;
    part.error = dos::kOk;
    part.whole = false;
    part.ends = true;
    std::uint64_t start = 0;
    if (index > 0 && (part.starts.FirstFrom(index * plan_.partBytes, start) != dos::kOk ||
                      start == 0 || start >= end_)) {
        return;
    }
    std::uint64_t end = end_;
    const std::uint64_t next = (index + 1) * plan_.partBytes;
    if (next < end_) {
        if (part.starts.FirstFrom(next, end) != dos::kOk || end == 0) {
            return;
        }
        end = std::min(end, end_);
    }
    part.offset = start;
    part.end = end;
    part.ends = false;
    part.Load();
}

PartRun::Part& PartRun::PartOf(Slot& slot) {
    if (slot.part == nullptr) {
        slot.part = std::make_unique<Part>(input_, settings_, lineEnd_, plan_, region_.get());
    }
    return *slot.part;
}

PartRun::Taken PartRun::TakeUp(std::uint64_t part, Slot& slot) {
    // The slot is free for the part once the part before it in the slot is written.
    std::uint64_t word = cpu::Await(
        slot.word, [&](std::uint64_t now) { return now != kStopped && PartIn(now) < part; });
    if (word == kStopped) {
        return Taken::End;
    }
    if (word != Word(part, kFree) ||
        !slot.word.compare_exchange_strong(word, Word(part, kWorked), std::memory_order_acquire)) {
        return Taken::Skipped;
    }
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
    ++working_;
    TakeUpParts();
    --working_;
}

void PartRun::TakeUpParts() {
    for (;;) {
        const std::uint64_t next = nextTaken_++;
        if (next >= parts_) {
            return;
        }
        Slot& slot = SlotOf(next);
        const Taken taken = TakeUp(next, slot);
        if (taken == Taken::End) {
            return;
        }
        if (taken == Taken::Skipped) {
            continue;
        }
        bool done = true;
        try {
            Part& part = PartOf(slot);
            Cut(next, part);
            if (!part.ends && part.whole) {
                FormatTaken(part);
            }
        } catch (const std::bad_alloc&) {
            done = false;  // no room for the part's buffers: it is left to the writer
        }
        std::uint64_t worked = Word(next, kWorked);
        if (slot.word.compare_exchange_strong(worked, Word(next, done ? kDone : kFree),
                                              std::memory_order_release)) {
            slot.word.notify_all();
        }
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

bool PartRun::TakeForWriting(std::uint64_t part, Slot& slot) {
    // A part that no worker has taken up yet is waited for a moment, while workers work or
    // may only be starting.
    if (working_ > 0 || !workersGone_) {
        const std::uint64_t word = cpu::AwaitFor(
            slot.word, [&](std::uint64_t now) { return now == Word(part, kFree); }, kPatience);
        workersGone_ = word == Word(part, kFree) && working_ == 0;
    }
    for (;;) {
        std::uint64_t word =
            cpu::Await(slot.word, [&](std::uint64_t now) { return now == Word(part, kWorked); });
        if (word != Word(part, kFree)) {
            return false;
        }
        if (slot.word.compare_exchange_strong(word, Word(part, kWritten),
                                              std::memory_order_acquire)) {
            return true;
        }
    }
}

int PartRun::Write(Formatter& formatter, OutputFile& writer, LineEcho& echo,
                   std::uint64_t& reached) {
    const int error = WriteParts(formatter, writer, echo, reached);
    // The writer holds none of the parts' lines after this.
    const int released = writer.Release();
    return error != dos::kOk ? error : released;
}

int PartRun::WriteParts(Formatter& formatter, OutputFile& writer, LineEcho& echo,
                        std::uint64_t& reached) {
    std::uint64_t freed = 0;  // the slots of the parts before this one are free again
    for (std::uint64_t next = 0; next < parts_; ++next) {
        Slot& slot = SlotOf(next);
        const bool mine = TakeForWriting(next, slot);
        Part& part = PartOf(slot);
        if (mine) {
            Cut(next, part);
        }
        if (part.ends || part.offset != reached) {
            return dos::kOk;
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
        reached = part.end;
        // The writer may hold the lines of the last parts, in half the slots at most.
        if (next + 1 - freed >= slotCount_ / 2) {
            if (const int error = writer.Release()) {
                return error;
            }
        }
        for (; !writer.Holding() && freed <= next; ++freed) {
            cpu::Changed(SlotOf(freed).word, Word(freed + slotCount_, kFree));
        }
    }
    return dos::kOk;
}

void PartRun::Stop() {
    for (unsigned index = 0; index < slotCount_; ++index) {
        cpu::Changed(slots_[index].word, kStopped);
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
    const unsigned workers =
        cpu::PartsFor(end_, plan_.partBytes, std::min(plan_.mostParts, usable));
    parts_ = (end_ + plan_.partBytes - 1) / plan_.partBytes;
    slotCount_ = kSlotsEach * workers;
    region_ = std::make_unique<cpu::PageRegion>(slotCount_ * Part::RoomFor(plan_));
    slots_ = std::make_unique<Slot[]>(slotCount_);
    for (unsigned part = 0; part < slotCount_; ++part) {
        slots_[part].word.store(Word(part, kFree), std::memory_order_relaxed);
    }
    int error = dos::kOk;
    cpu::RunParts(workers + 1, [&](unsigned part) {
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
