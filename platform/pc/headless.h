#pragma once
// The headless back end for tests: the screen kept in memory, keys from a queue, a virtual
// clock that moves only when the program waits, and tones recorded instead of sounded.
//
//   pc::Headless pc;
//   pc.keyboard.Type("abc");            // keys as typed on a US keyboard
//   pc.keyboard.Push(pc::key::kEnter);
//   pc.keyboard.Then([&] { EXPECT_EQ(pc.screen.Text(14, 2, 5), "HELLO"); });
//   pc.keyboard.Pause(50);              // the next key comes 50 ticks later
//   pc.keyboard.Then([&] { pc.Resize(24, 80); });  // the size notice goes up (size_notice.h)
//   RunTheProgram(pc.devices());
//
// Reading a key when the queue holds none is a fault of the test: the back end says so on
// standard error and aborts, rather than let the test hang.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/pc/devices.h"
#include "platform/pc/size_notice.h"

namespace pc {

// Time passes only through Sleep, Advance and the waits of the headless keyboard and speaker.
class VirtualClock final : public Clock {
  public:
    int64_t Ticks() override { return now_ / kTickLength; }
    void Sleep(std::chrono::milliseconds length) override { now_ += length; }
    void Advance(int64_t ticks) { now_ += kTickLength * ticks; }
    // Moves on to the start of tick `tick` unless it has passed.
    void AdvanceTo(int64_t tick);

  private:
    std::chrono::microseconds now_{0};
};

// While the size notice is up, each key reached in the queue is dropped as the notice's rules
// say, and each mouse event is dropped silently.
class HeadlessKeyboard final : public Keyboard {
  public:
    HeadlessKeyboard(VirtualClock& clock, const SizeNotice& notice, Speaker& speaker)
        : clock_(clock), notice_(notice), speaker_(speaker) {}

    void Push(uint16_t key);
    // A mouse event, turned into keys by the program's handler (keyboard.h) when reached.
    void PushMouse(const MouseEvent& event);
    // Each character with the code of its key (key::ForCharacter).
    void Type(std::string_view characters);
    // Runs `action` when the program's reading reaches this point of the queue (for checking
    // the screen while a window is open, or for queueing more keys).
    void Then(std::function<void()> action);
    // The next item of the queue becomes available `ticks` ticks after this one is reached.
    void Pause(int64_t ticks);

    bool KeyWaiting() override;
    bool WaitForKey(int ticks) override;
    uint16_t ReadKey() override;
    void Flush() override;

    // Keys still queued (actions and pauses not counted).
    int KeysLeft() const;
    int FlushCount() const { return flushes_; }

  private:
    struct Item {
        enum class Kind { Key, Action, Pause, Mouse } kind;
        uint16_t key = 0;
        std::function<void()> action;
        int64_t ticks = 0;
        int64_t due = -1;  // set when a pause reaches the front
        MouseEvent mouse{};
    };
    // Runs the actions at the front; true when a key is at the front and due.
    bool SettleFront();

    VirtualClock& clock_;
    const SizeNotice& notice_;
    Speaker& speaker_;
    std::deque<Item> queue_;
    int flushes_ = 0;
};

struct RecordedTone {
    int frequency_hz;
    std::chrono::milliseconds length;
    int64_t at_tick;
    friend bool operator==(const RecordedTone&, const RecordedTone&) = default;
};

class RecordingSpeaker final : public Speaker {
  public:
    explicit RecordingSpeaker(VirtualClock& clock) : clock_(clock) {}
    void Tone(int frequency_hz, std::chrono::milliseconds length) override;
    const std::vector<RecordedTone>& tones() const { return tones_; }
    void Clear() { tones_.clear(); }

  private:
    VirtualClock& clock_;
    std::vector<RecordedTone> tones_;
};

class HeadlessDisplay final : public Display {
  public:
    explicit HeadlessDisplay(SizeNotice& notice) : notice_(notice) {}
    int VideoMode() const override { return mode_; }
    void SetVideoMode(int mode) override { mode_ = mode; }
    void Refresh() override { ++refreshes_; }
    void Suspend() override { ++suspends_; }
    void Resume() override { ++resumes_; }
    void SetQuiet(bool quiet) override { notice_.SetQuiet(quiet); }

    int refreshes() const { return refreshes_; }
    int suspends() const { return suspends_; }
    int resumes() const { return resumes_; }

  private:
    SizeNotice& notice_;
    int mode_ = kColourMode;
    int refreshes_ = 0;
    int suspends_ = 0;
    int resumes_ = 0;
};

class Headless {
  public:
    Headless() = default;
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    Devices devices() { return {screen, keyboard, clock, speaker, display}; }

    // The attribute of one cell.
    uint8_t Attribute(int row, int column) const { return screen.At(row, column).attribute; }
    // The screen as text, one line per row with trailing blanks cut, for failure messages.
    std::string Dump() const;
    // The terminal's size changes: below 80 x 25 the size notice is up.
    void Resize(int rows, int columns) { notice.Resize(rows, columns); }

    Screen screen;
    VirtualClock clock;
    SizeNotice notice;
    RecordingSpeaker speaker{clock};
    HeadlessKeyboard keyboard{clock, notice, speaker};
    HeadlessDisplay display{notice};
};

}  // namespace pc
