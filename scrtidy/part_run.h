#pragma once
// A large script formatted in parts at once on several processors. The script is cut into
// rounds of as many parts as there are workers, each part beginning and ending at a line start
// (line_starts.h), handed out by the writer. Worker k takes up part k of each round into
// buffers of its own, kept for two
// rounds so that memory stays the same whatever the script's size, and formats it as if the
// indent at its start were the base indent with formatting on, while the calling thread writes
// the parts in order. Where the indent at a part's start was another, the part's lines up to
// the first from which every indent at the start leads to the same (indent_transfer.h) are
// formatted again as they are written; a part that never comes to such a line then, or whose
// buffers filled up before it, is formatted line after line as it is written, and so is a part
// that no worker has taken up when its turn to be written comes. A part that the file no
// longer holds whole ends the parts there.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/dos/file.h"
#include "scrtidy/formatter.h"
#include "scrtidy/line_echo.h"
#include "scrtidy/line_reader.h"
#include "scrtidy/output_file.h"
#include "scrtidy/part_plan.h"
#include "scrtidy/settings.h"

namespace scrtidy {

class PartRun {
  public:
    PartRun(dos::File& input, const RunSettings& settings, LineEnd lineEnd, const PartPlan& plan);
    ~PartRun();
    PartRun(const PartRun&) = delete;
    PartRun& operator=(const PartRun&) = delete;

    // Formats the lines of the script, `size` bytes long when looked at, from its start on to
    // `reached`, a line start near its end (0 if none was found), through `writer` and `echo`;
    // `formatter` holds the state at the start and is given the state at `reached`. Returns 0
    // or a DOS error code.
    int Format(std::uint64_t size, Formatter& formatter, OutputFile& writer, LineEcho& echo,
               std::uint64_t& reached);

  private:
    struct Part;
    struct Slot;

    // Cuts the round from `from` on into at most workers_ parts; none if no part's end is
    // found near its place.
    void Cut(std::uint64_t from, std::vector<std::uint64_t>& cuts);
    // Hands part `part` of the round so cut to its slot, or tells the slot that there is none.
    void HandOut(std::uint64_t round, unsigned part, const std::vector<std::uint64_t>& cuts);
    Slot& SlotOf(std::uint64_t round, unsigned part);
    Part& PartOf(Slot& slot);

    void Work(unsigned part);
    enum class Taken { Part, Skipped, End };
    // Takes up part `part` of round `round` as a worker: Skipped when the writer took it up
    // first, End when there are no more parts for the worker.
    Taken TakeUp(std::uint64_t round, unsigned part);
    // Formats the part taken up as if the state at its start were the guess.
    void FormatTaken(Part& part);

    int Write(Formatter& formatter, OutputFile& writer, LineEcho& echo, std::uint64_t& reached);
    int WritePart(Part& part, Formatter& formatter, OutputFile& writer, LineEcho& echo);
    // Wakes every worker that waits, to find that there is nothing left to do.
    void Stop();

    dos::File& input_;
    const RunSettings& settings_;
    LineEnd lineEnd_;
    PartPlan plan_;
    unsigned workers_ = 1;
    std::uint64_t end_ = 0;
    std::unique_ptr<Slot[]> slots_;  // two rounds of parts
    // The cuts of the round being written and of the two after it, by round number.
    std::vector<std::uint64_t> cuts_[3];

    std::atomic<bool> stopped_ = false;
};

}  // namespace scrtidy
