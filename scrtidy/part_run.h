#pragma once
// A large script formatted in parts at once on several processors. The script is cut into
// parts of about the same size that begin and end at line starts (line_starts.h): each part
// starts at the first line start from a multiple of the part size on, so that each worker finds
// the bounds of the part it takes up on its own. The parts are taken up in order into as many
// slots as two parts for each worker, so that memory stays the same whatever the script's size.
// Each worker takes up the next part not yet taken into its slot's buffers once the part that
// held the slot is written, and formats it as if the indent at its start were the base indent
// with formatting on, while the calling thread writes the parts in order. Where the indent at a
// part's start was another, the part's lines up to the first from which that indent and the
// base indent lead to the same (indent_transfer.h) are formatted again as they are written; a
// part that never comes to such a line, that starts with formatting off, or whose buffers
// filled up before that line, is formatted line after line as it is written, and so is a part
// that no worker has taken up when its turn to be written comes. A part that the file no longer
// holds whole, or that does not begin where the part before it ended (the file changed between
// the looks), ends the parts there.

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/cpu/page_region.h"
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

    Slot& SlotOf(std::uint64_t part);
    Part& PartOf(Slot& slot);
    // Finds the bounds of part `index` and reads its bytes into `part`.
    void Cut(std::uint64_t index, Part& part);

    void Work();
    void TakeUpParts();
    enum class Taken { Part, Skipped, End };
    // Takes up part `part` as a worker once its slot is free: Skipped when the writer took it
    // up first, End when the parts have ended.
    Taken TakeUp(std::uint64_t part, Slot& slot);
    // Formats the part taken up as if the state at its start were the guess.
    void FormatTaken(Part& part);

    // Waits for a worker to finish part `part`; true when no worker took it up and the writer
    // takes it up instead.
    bool TakeForWriting(std::uint64_t part, Slot& slot);
    int Write(Formatter& formatter, OutputFile& writer, LineEcho& echo, std::uint64_t& reached);
    int WriteParts(Formatter& formatter, OutputFile& writer, LineEcho& echo,
                   std::uint64_t& reached);
    int WritePart(Part& part, Formatter& formatter, OutputFile& writer, LineEcho& echo);
    // Tells every worker that there is nothing left to do.
    void Stop();

    dos::File& input_;
    const RunSettings& settings_;
    LineEnd lineEnd_;
    PartPlan plan_;
    std::uint64_t end_ = 0;                    // the last line start looked at
    std::uint64_t parts_ = 0;                  // one for each part size up to there
    std::unique_ptr<cpu::PageRegion> region_;  // the parts' buffers, kept until they go
    std::unique_ptr<Slot[]> slots_;            // two for each worker
    unsigned slotCount_ = 1;
    std::atomic<std::uint64_t> nextTaken_ = 0;  // the next part for a worker to take up
    std::atomic<unsigned> working_ = 0;         // workers taking up parts
    bool workersGone_ = false;  // none was working when the writer last waited: it waits no more
};

}  // namespace scrtidy
