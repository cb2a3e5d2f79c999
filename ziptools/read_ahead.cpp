#include "ziptools/read_ahead.h"

namespace ziptools {

ReadAhead::ReadAhead(const dos::File& file, std::size_t blockSize, unsigned slots,
                     std::uint64_t end)
    : file_(file), blockSize_(blockSize), end_(end), slots_(slots) {
    for (Slot& slot : slots_) {
        slot.buffer = MakePageBuffer(blockSize);
    }
}

int ReadAhead::Take(std::uint64_t offset, bool askAhead, unsigned char* own,
                    const unsigned char*& data, std::size_t& got) {
    std::unique_lock lock(mutex_);
    for (Slot& slot : slots_) {
        if (slot.state == State::Taken) {
            slot.state = State::Free;
        }
    }
    Slot* slot = Keep(offset);
    if (askAhead && !stopped_) {
        AskAfter(offset);
    }
    if (slot) {
        read_.wait(lock, [slot] { return slot->state != State::Reading; });
        if (slot->state == State::Read && slot->got == blockSize_ && slot->error == 0) {
            slot->state = State::Taken;
            data = slot->buffer.get();
            got = slot->got;
            return 0;
        }
        slot->state = State::Free;  // no reader came to it, or its read came short or failed
    }
    lock.unlock();
    data = own;
    return file_.ReadAt(offset, own, blockSize_, got);
}

// Drops the blocks that the walk, now at `offset`, will not take as they are: those before it
// and those out of step with it after a seek. Gives the slot of the block at `offset`, if any.
ReadAhead::Slot* ReadAhead::Keep(std::uint64_t offset) {
    Slot* found = nullptr;
    for (Slot& slot : slots_) {
        if (slot.state == State::Free || slot.dropped) {
            continue;
        }
        if (slot.offset < offset || (slot.offset - offset) % blockSize_ != 0) {
            Drop(slot);
        } else if (slot.offset == offset) {
            found = &slot;
        }
    }
    return found;
}

void ReadAhead::Drop(Slot& slot) {
    if (slot.state == State::Reading) {
        slot.dropped = true;
    } else {
        slot.state = State::Free;
    }
}

// Asks for the whole blocks after the one at `offset` and after those asked for already, as
// far as the free slots and the file's length at the start allow. They are asked for once half
// the slots are free, so that a reader woken reads several blocks in a row: waking one for
// every block would cost more than the reading.
void ReadAhead::AskAfter(std::uint64_t offset) {
    std::uint64_t next = offset + blockSize_;
    std::size_t free = 0;
    for (const Slot& slot : slots_) {
        if (slot.state == State::Free) {
            ++free;
        } else if (!slot.dropped && slot.offset >= next) {
            next = slot.offset + blockSize_;
        }
    }
    if (free < (slots_.size() + 1) / 2) {
        return;
    }
    bool asked = false;
    for (Slot& slot : slots_) {
        if (next > end_ || end_ - next < blockSize_) {
            break;
        }
        if (slot.state == State::Free) {
            slot.offset = next;
            slot.state = State::Asked;
            next += blockSize_;
            asked = true;
        }
    }
    if (asked) {
        asked_.notify_all();
    }
}

ReadAhead::Slot* ReadAhead::FirstAsked() {
    Slot* first = nullptr;
    for (Slot& slot : slots_) {
        if (slot.state == State::Asked && (!first || slot.offset < first->offset)) {
            first = &slot;
        }
    }
    return first;
}

void ReadAhead::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        asked_.wait(lock, [this] { return stopped_ || FirstAsked(); });
        if (stopped_) {
            return;
        }
        ReadFirstAsked(lock);
    }
}

void ReadAhead::ReadAsked() {
    std::unique_lock lock(mutex_);
    while (!stopped_ && FirstAsked()) {
        ReadFirstAsked(lock);
    }
}

// Reads the first block asked for with the lock let go meanwhile.
void ReadAhead::ReadFirstAsked(std::unique_lock<std::mutex>& lock) {
    Slot& slot = *FirstAsked();
    slot.state = State::Reading;
    ++reading_;
    lock.unlock();
    std::size_t got = 0;
    const int error = file_.ReadAt(slot.offset, slot.buffer.get(), blockSize_, got);
    lock.lock();
    --reading_;
    slot.got = got;
    slot.error = error;
    slot.state = slot.dropped ? State::Free : State::Read;
    slot.dropped = false;
    read_.notify_all();
}

void ReadAhead::Stop() {
    std::unique_lock lock(mutex_);
    stopped_ = true;
    asked_.notify_all();
    read_.wait(lock, [this] { return reading_ == 0; });
}

}  // namespace ziptools
