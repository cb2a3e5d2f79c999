#pragma once
// A large script formatted in parts at once on several processors. The script is cut into
// rounds of as many parts as there are workers, each part beginning and ending at a line start
// (line_starts.h). Worker k takes up part k of each round into buffers of its own, kept for two
// rounds so that memory stays the same whatever the script's size, and formats it as if the
// indent at its start were the base indent with formatting on, while the calling thread writes
// the parts in order. Where the indent at a part's start was another, the part's lines up to
// the first from which every indent at the start leads to the same (indent_transfer.h) are
// formatted again as they are written; a part that never comes to such a line then, or whose
// buffers filled up before it, is formatted line after line as it is written, and so is a part
// that no worker has taken up when its turn to be written comes. A part that the file no
// longer holds whole ends the parts there.

#include <condition_variable>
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

    // Sets `cuts` to the parts' starts and the end of round `round`; false when there is no
    // such round.
    bool CutsOf(std::uint64_t round, std::vector<std::uint64_t>& cuts);
    // Cuts the round from `from` on into at most workers_ parts; none if no part's end is
    // found near its place.
    void Cut(std::uint64_t from, std::vector<std::uint64_t>& cuts);
    Slot& SlotOf(std::uint64_t round, unsigned part);
    Part& PartOf(Slot& slot);

    void Work(unsigned part);
    // Takes up part `part` of round `round` as a worker; false when the writer took it up
    // first or the parts have ended.
    bool TakeUp(std::uint64_t round, unsigned part);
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

    std::mutex cutting_;
    // The cuts of the last rounds cut, of which those that may be in use.
    static constexpr std::uint64_t kKeptRounds = 8;
    std::vector<std::uint64_t> rounds_[kKeptRounds];
    std::uint64_t cutRounds_ = 0;
    bool cutsStopped_ = false;

    // Guards the slots' rounds and stages.
    std::mutex mutex_;
    bool stopped_ = false;
};

}  // namespace scrtidy
