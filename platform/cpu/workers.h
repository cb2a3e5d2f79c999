#pragma once
// Work shared among threads, for the passes over large files: how many parts a pass is worth
// cutting into, and the same work run over all the parts at once.

#include <cstdint>
#include <functional>

namespace cpu {

// The processors this program may run on, at least 1.
unsigned UsableProcessors();

// How many parts a pass over `bytes` bytes is worth: one for each `partBytes` bytes, at least
// one, at most the usable processors and at most `most`.
unsigned PartsFor(std::uint64_t bytes, std::uint64_t partBytes, unsigned most);

// Calls work(part) for every part below `count`, at once where it can: part 0 on the calling
// thread, which gets to it after starting a few threads, each other part on a thread of its
// own. Where the system lets no more threads start, the parts whose threads did not start run
// one after another on the thread that was to start them, after its own part. Returns when
// every call has returned; an exception thrown by a call is thrown again here then (the first
// part's first).
void RunParts(unsigned count, const std::function<void(unsigned part)>& work);

}  // namespace cpu
