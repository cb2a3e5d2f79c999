#pragma once
// The log pass's reading of a large log where no progress is shown: the log is cut into parts,
// each read into a tally of its own by one of several threads, which take the parts in turn as
// they get to them, and the tallies are merged in the order of the log, so that the result is
// that of one reader from the first byte to the last. There are more parts than threads: a
// thread that starts late, or is held up, leaves its parts to the others.
//
// A part begins right after a line feed. Outside a quoted item, an item always begins there,
// with nothing carried over from the line before; a part whose beginning turns out to lie inside
// an item (a quoted item that the part before ran into its end) is read again from where that
// item began.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "logtot/byte_source.h"
#include "logtot/item_reader.h"
#include "logtot/tally.h"

namespace logtot {

// What a reading of the whole log came to.
struct MonthReading {
    std::uint64_t characters = 0;  // of all items read, as ItemReader::characters()
    bool readAny = false;          // whether there was a byte to read
    int error = 0;                 // 0, or the DOS error code of the read that failed
};

// How the log is cut and read.
struct PartPlan {
    unsigned parts = 1;                        // at most
    unsigned threads = 1;                      // that read them
    std::size_t lineEndSearch = 1;             // how far from a cut a line feed is looked for
    std::size_t bufferSize = kItemBufferSize;  // of each part's reader
};

// Runs work(thread) for every thread below `count`, as cpu::RunParts does.
using PartRunner = void (*)(unsigned count, const std::function<void(unsigned thread)>& work);

// Reads every item of `bytes`, of which `size` were there at the start, and adds those of the
// tally's month to `tally`. Bytes after `size` are read too, as one reader would read a log
// still being written to.
MonthReading ReadMonthInParts(const PlacedBytes& bytes, std::uint64_t size, Tally& tally,
                              const PartPlan& plan, PartRunner run);

}  // namespace logtot
