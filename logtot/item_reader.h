#pragma once
// Turns a text file into items, the way BASIC's INPUT # reads text variables:
//
// - a line ends at a CR, with an LF right after it taken as part of that line end, or at an
//   LF of its own (a log edited on Linux);
// - blanks before an item are skipped; an empty line is an empty item;
// - an item that begins with a double quote runs to the next one, line ends and all; after the
//   closing quote blanks are skipped and a comma or a line end is taken too;
// - any other item runs to the first comma or line end, which is taken and is not part of it;
//   NULs inside it are dropped, blanks kept;
// - the end of the file ends an item.
//
// The file is read in large pieces; an item comes back as a view that lasts until the next one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "logtot/byte_source.h"
#include "logtot/stop_bits.h"

namespace logtot {

// The size of the pieces read, where nothing else is asked for.
constexpr std::size_t kItemBufferSize = 1 << 17;

class ItemReader {
  public:
    explicit ItemReader(ByteSource& source, std::size_t bufferSize = kItemBufferSize);

    // True when no byte is left to read, or reading failed (see error()).
    bool AtEnd();
    // The next item. False when no byte was left to read, or reading failed.
    bool Next(std::string_view& item);
    // Calls take(item) for each item left, in order, the way a long file is best read. False
    // when reading failed (see error()).
    template <typename Take>
    bool ForEach(Take&& take) {
        for (;;) {
            TakeWholeItems(take);
            std::string_view item;
            if (!Next(item)) {
                return error_ == 0;
            }
            take(item);
        }
    }
    // Reads every item left as ForEach does, for a pass that counts only the characters of
    // most items: take(item) is called, in order, for each item that holds `month` in its
    // month columns, and may be called for others. Where a buffer holds no item that begins
    // with a blank or a quote and no NUL, its other items are passed over without being taken.
    template <typename Take>
    bool ForEachOfMonth(const SelectedMonth& month, Take&& take) {
        month_ = month;
        skimming_ = true;
        MarkBuffer();
        auto counted = [&](std::string_view item) {
            characters_ += item.size();
            take(item);
        };
        for (;;) {
            if (Skim()) {
                TakeHeld(take);
            } else {
                TakeWholeItems(counted);
            }
            std::string_view item;
            if (!Next(item)) {
                return error_ == 0;
            }
            if (cut_ && stopBeforeCut_) {
                return true;
            }
            counted(item);
        }
    }
    // Reads on from the source's next byte as a reader just made would, keeping its buffers: for
    // a source aimed at another stretch of a log.
    void Restart();
    // Makes what ForEachOfMonth needs besides the buffer, here and now rather than when it
    // starts: for a reader made on one thread and read on another, where memory got on its own
    // would hold up the other threads that read.
    void MakeSkimMarks();
    // Makes ForEachOfMonth stop before an item that the end of the bytes cuts short, without
    // taking or counting it, for a reader of a stretch of the log after which more may follow:
    // where that item began is then cutAt().
    void StopBeforeCutItem() { stopBeforeCut_ = true; }
    // Whether the last item read ended where the bytes did, before its end could be seen.
    bool cut() const { return cut_; }
    // Where the last item read began, counted from the source's first byte, after the line end
    // of the item before: a reader started there reads it as this one did.
    std::uint64_t cutAt() const { return itemAt_; }
    // The characters of the items that ForEachOfMonth read, taken or not.
    std::uint64_t characters() const { return characters_; }
    // Whether any byte was read: then there was an item at least.
    bool readAny() const { return readAny_; }

    // 0, or the DOS error code of the read that failed.
    int error() const { return error_; }

  private:
    // True when a byte is ready at the read position, reading the next piece if need be.
    bool Fill() { return at_ < end_ || Refill(); }
    bool Refill();
    // Clears the bytes after what was read, the first of them the NUL that ends every walk, and
    // marks the stop bytes.
    void MarkBuffer();
    void TakeLineFeedAfterReturn();
    void SkipBlanks();
    std::string_view Quoted();
    std::string_view Plain();
    // The item so far: the part of the buffer from `start` to the read position, after what
    // earlier pieces gathered.
    void Gather(std::size_t start);
    std::string_view Finish(std::size_t start);

    // Takes the items that lie whole in the buffer, without a copy: most items do. Stops with
    // nothing taken at the first of the others: over the end of the buffer, quoted, with a NUL.
    // Walks the marks from one to the next, whatever the items' lengths; the NUL after what was
    // read is the last of them, so that no test of the end is needed before it.
    template <typename Take>
    void TakeWholeItems(Take& take) {
        const char* bytes = buffer_.get();
        MarkWalk marks(marks_.get(), at_);
        std::size_t at = at_;
        if (lineFeedMayFollow_ && bytes[at] == '\n') {
            marks.Skip();
            ++at;
            lineFeedMayFollow_ = false;
        }
        const std::size_t first = at;
        for (;;) {
            std::size_t start = at;
            if ((bytes[start] | 2) == '"') {  // a blank or a quote
                while (bytes[start] == ' ') {
                    ++start;
                }
                if (bytes[start] == '"') {
                    break;
                }
            }
            const std::size_t stop = marks.Next();
            const char end = bytes[stop];
            if (end == '\0') {
                break;
            }
            at = stop + 1;
            if (end == '\r' && bytes[at] == '\n') {
                marks.Skip();
                ++at;
            }
            take(std::string_view(bytes + start, stop - start));
        }
        if (at != first) {
            lineFeedMayFollow_ = bytes[at - 1] == '\r';
        }
        at_ = at;
    }

    // The place of the first stop byte from `from` on, at most the end of what was read.
    std::size_t NextStop(std::size_t from) const;
    // The place of the last stop byte before the end of what was read, if there is one from
    // `from` on.
    bool LastStop(std::size_t from, std::size_t& stop) const;
    // Passes over the items that lie whole in the buffer, counting their characters, and notes
    // those that begin where the month is marked. False, with nothing done, where
    // the buffer has no whole item or one of them begins with a blank or a quote or holds a NUL.
    bool Skim();
    // Takes the items that Skim noted.
    template <typename Take>
    void TakeHeld(Take& take) {
        const char* bytes = buffer_.get();
        for (std::size_t i = 0; i < held_; ++i) {
            for (std::uint64_t starts = held_words_[i].starts; starts != 0; starts &= starts - 1) {
                const std::size_t start = held_words_[i].word * kStopBlock +
                                          static_cast<unsigned>(std::countr_zero(starts));
                take(std::string_view(bytes + start, NextStop(start) - start));
            }
        }
    }

    ByteSource& source_;
    std::size_t size_;
    // What was read, a NUL, and as many bytes more as the marking of the last block looks at.
    // Left as they are until read into: only the bytes after what was read are set.
    std::unique_ptr<char[]> buffer_;
    // The stop marks of the buffer up to its NUL, a word to each 64 bytes, and two words more
    // that a walk may look at; and where ForEachOfMonth reads, the marks of SkimMarks.
    std::unique_ptr<std::uint64_t[]> marks_;
    std::unique_ptr<std::uint64_t[]> slow_;
    std::unique_ptr<std::uint64_t[]> month_marks_;
    bool skimming_ = false;
    SelectedMonth month_{};
    // The items that Skim noted.
    std::unique_ptr<HeldWord[]> held_words_;
    std::size_t held_ = 0;
    std::uint64_t characters_ = 0;
    bool readAny_ = false;
    std::uint64_t base_ = 0;  // the bytes of the source before the buffer's
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    bool stopBeforeCut_ = false;
    bool cut_ = false;
    std::uint64_t itemAt_ = 0;
    int error_ = 0;
    bool lineFeedMayFollow_ = false;
    bool gathering_ = false;
    std::string gathered_;
};

}  // namespace logtot
