/*
 * Plays a scripted queue of keys, mouse events, actions and pauses to a program, against a clock
 * that moves without real waiting. SettleFront works off the head of the queue, and the reading
 * methods go through it before they touch a key. When it returns false, the queue is either empty
 * or headed by a pause whose due tick is set, which tells the callers how far to move the clock.
 */
#include "platform/pc/headless.h"

#include <cstdio>
#include <cstdlib>

#include "platform/pc/keys.h"

namespace pc {

void VirtualClock::AdvanceTo(int64_t tick) {
    if (Ticks() < tick) {
        now_ = kTickLength * tick;
    }
}

void HeadlessKeyboard::Push(uint16_t key) {
    queue_.push_back({Item::Kind::Key, key, {}, 0});
}

void HeadlessKeyboard::PushMouse(const MouseEvent& event) {
    Item item{Item::Kind::Mouse, 0, {}, 0};
    item.mouse = event;
    queue_.push_back(std::move(item));
}

void HeadlessKeyboard::Type(std::string_view characters) {
    for (char c : characters) {
        Push(key::ForCharacter(static_cast<uint8_t>(c)));
    }
}

void HeadlessKeyboard::Then(std::function<void()> action) {
    queue_.push_back({Item::Kind::Action, 0, std::move(action), 0});
}

void HeadlessKeyboard::Pause(int64_t ticks) {
    queue_.push_back({Item::Kind::Pause, 0, {}, ticks});
}

bool HeadlessKeyboard::SettleFront() {
    while (!queue_.empty()) {
        Item& front = queue_.front();
        if (front.kind == Item::Kind::Key && notice_.up()) {
            queue_.pop_front();
            notice_.DropKey(speaker_);
            continue;
        }
        if (front.kind == Item::Kind::Key) {
            return true;
        }
        if (front.kind == Item::Kind::Mouse) {
            const MouseEvent event = front.mouse;
            queue_.pop_front();
            if (!notice_.up()) {
                const std::vector<uint16_t> keys = KeysFor(event);
                // Pushed in reverse so that they are read in the handler's order: for keys A and
                // B, B goes to the front first, then A before it.
                for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
                    queue_.push_front({Item::Kind::Key, *key, {}, 0});
                }
            }
            continue;
        }
        if (front.kind == Item::Kind::Action) {
            // Taken off the queue before it runs, since an action that reads the keyboard would
            // otherwise meet itself at the front.
            auto action = std::move(front.action);
            queue_.pop_front();
            action();
            continue;
        }
        // Fixed when the pause is first reached: 50 ticks met at tick 100 give 150, and later
        // calls keep that.
        if (front.due < 0) {
            front.due = clock_.Ticks() + front.ticks;
        }
        if (clock_.Ticks() < front.due) {
            return false;
        }
        queue_.pop_front();
    }
    return false;
}

bool HeadlessKeyboard::KeyWaiting() {
    return SettleFront();
}

bool HeadlessKeyboard::WaitForKey(int ticks) {
    int64_t deadline = clock_.Ticks() + ticks;
    for (;;) {
        if (SettleFront()) {
            return true;
        }
        // A pause ending exactly at the deadline still counts, as the last SettleFront finds it
        // over and can reach the key behind it.
        if (queue_.empty() || queue_.front().due >= deadline) {
            clock_.AdvanceTo(deadline);
            return SettleFront();
        }
        clock_.AdvanceTo(queue_.front().due);
    }
}

uint16_t HeadlessKeyboard::ReadKey() {
    for (;;) {
        if (SettleFront()) {
            uint16_t key = queue_.front().key;
            queue_.pop_front();
            return key;
        }
        if (queue_.empty()) {
            std::fprintf(stderr, "headless keyboard: a key was read but none is queued\n");
            std::abort();
        }
        clock_.AdvanceTo(queue_.front().due);
    }
}

void HeadlessKeyboard::Flush() {
    ++flushes_;
    // Actions on the way still run, and a pause not yet over ends the flush, so keys behind it
    // stay queued.
    while (SettleFront()) {
        queue_.pop_front();
    }
}

int HeadlessKeyboard::KeysLeft() const {
    int keys = 0;
    for (const Item& item : queue_) {
        keys += item.kind == Item::Kind::Key ? 1 : 0;
    }
    return keys;
}

void RecordingSpeaker::Tone(int frequency_hz, std::chrono::milliseconds length) {
    // Stamped before the sleep, so at_tick is the tone's start.
    tones_.push_back({frequency_hz, length, clock_.Ticks()});
    clock_.Sleep(length);
}

std::string Headless::Dump() const {
    std::string dump;
    for (int row = 0; row < kRows; ++row) {
        std::string line = screen.Row(row);
        // On a blank row npos + 1 wraps to 0 and the whole line goes.
        line.erase(line.find_last_not_of(' ') + 1);
        dump += line + "\n";
    }
    return dump;
}

}  // namespace pc
