#pragma once
// The terminal back end: shows pc::Screen on a real terminal through ncursesw and reads the
// keyboard from it.
//
// - Output: only cells that changed since the last showing are sent (and ncurses sends the
//   least it can for those). CP437 becomes Unicode; outside a UTF-8 locale lines, shades and blocks
//   come from the terminal's line-drawing set (line_drawing.h), the rest as ASCII stand-ins.
//   Attributes become 16 foreground and 16 background colours; on a terminal with only 8
//   colours bright foregrounds are shown bold. With no locale set at all the terminal is taken
//   to be UTF-8. The monochrome mode (asked for, NO_COLOR set,
//   or no colours) shows attributes as plain, bold, underline and reverse. A terminal larger
//   than 80 x 25 shows the screen at its top left; a smaller one shows only the size notice
//   (size_notice.h) until it is resized, and no key reaches the program meanwhile.
// - Input: raw mode, so Ctrl-C, Ctrl-S and the like arrive as keys. Bytes are decoded by
//   key_decoder.h; a lone Esc is told from Alt+key by a short wait. xterm is asked to send
//   Alt+key as Esc and the key (metaSendsEscape), and its own setting is put back whenever the
//   program leaves the terminal.
// - The screen is shown whenever the program waits for or asks about a key, sounds a tone,
//   or calls Screen::Refresh.
// - The terminal is put back at destruction, at exit, on SIGTERM, SIGHUP and crash signals
//   (terminal_guard.h). Suspend/Resume hand it to a child program and take it back, showing
//   the screen as it was; the child starts on a cleared normal screen. Mouse reporting
//   (mouse.h) is asked for while the program holds the terminal, unless KESTREL_MOUSE=0; it is
//   turned off whenever the program leaves it, so nothing is reported while a child program
//   runs. A terminal without an alternate screen (linux, vt100) is cleared whenever the program
//   leaves it, as the PC's screen was when a program set the video mode back or cleared it for a
//   shell.
// - Job control: Ctrl-Z is a key in raw mode. A stop asked for by a signal hands the terminal
//   back until the program is continued. While a child runs, the program neither draws nor
//   changes the terminal's modes; it stops and continues with the child (platform/dos/child.h).
// - Open refuses what cannot show the screen: input or output that is not a terminal, TERM
//   unset, unknown, or of a type that cannot place the cursor (dumb, hardcopy).
//
// One terminal can be open at a time.

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/pc/devices.h"

namespace pc {

struct TerminalOptions {
    int input_fd = 0;
    int output_fd = 1;
    std::string term;  // terminal type; empty: $TERM
    bool monochrome = false;
    // The black background (colour 0) is shown as the terminal's own background, and light grey
    // on it (attribute 07) in the terminal's own colours, for programs whose normal text is
    // whatever the screen showed before they started.
    bool default_colours = false;
    bool handle_signals = true;
    // Input and output must be terminals; tests and benchmarks that write into a file say no.
    bool require_terminal = true;
    std::chrono::milliseconds escape_wait{25};
};

class Terminal final : public Keyboard, public Speaker, public Display {
  public:
    // Sets the terminal up; nullptr with `error` filled when that cannot be done: input or
    // output not a terminal, no usable terminal type, or a terminal already open. The message
    // is a sentence for the user, without the program's name.
    static std::unique_ptr<Terminal> Open(const TerminalOptions& options, std::string* error);
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    Devices devices() { return {screen, *this, clock, *this, *this}; }

    // Keyboard
    bool KeyWaiting() override;
    bool WaitForKey(int ticks) override;
    uint16_t ReadKey() override;
    void Flush() override;

    // Speaker: the terminal bell, then the tone's length in silence.
    void Tone(int frequency_hz, std::chrono::milliseconds length) override;

    // Display
    int VideoMode() const override;
    void SetVideoMode(int mode) override;
    void Refresh() override { Present(); }
    void Suspend() override;
    void Resume() override;
    void SetQuiet(bool quiet) override;

    // Puts the terminal back now (the destructor does it too); the terminal is then closed
    // and only destruction may follow.
    void Close();

    // Sends what changed on the screen.
    void Present();

    Screen screen;
    SteadyClock clock;

  private:
    struct Impl;
    explicit Terminal(std::unique_ptr<Impl> impl);

    // Reads what has arrived within `timeout_ms` (-1: wait as long as it takes) and decodes it.
    void Pump(int timeout_ms);
    // Acts on the signals noted since: a stop asked for (the terminal is handed back for the
    // time of the stop), a continue after an uncatchable stop, a resize.
    void TakeSignals();
    void DecodePending();
    bool ReadInput(int timeout_ms);
    // Turns the mouse events at the front of the queue into their keys; true when a key is
    // then waiting.
    bool SettleMouse();

    // A key, or a mouse event not yet turned into keys.
    struct Input {
        uint16_t key = 0;
        std::optional<MouseEvent> mouse;
    };

    std::unique_ptr<Impl> impl_;
    std::deque<Input> keys_;
    std::string pending_;
};

}  // namespace pc
