#include "platform/pc/terminal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/pc/cp437.h"
#include "platform/pc/key_decoder.h"
#include "platform/pc/line_drawing.h"
#include "platform/pc/size_notice.h"
#include "platform/pc/terminal_guard.h"
#include "platform/pc/terminal_type.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

// From <term.h>, whose many short macros (lines, columns, bell, ...) are kept out of this file.
extern "C" int tputs(const char* string, int affected_lines, int (*put)(int));

namespace pc {
namespace {

// PC colour numbers (blue 1, green 2, cyan 3, red 4, ...) to ANSI ones (red 1, green 2, ...).
constexpr std::array<short, 8> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

struct Style {
    attr_t attributes = A_NORMAL;
    short pair = 0;
};

std::string Capability(const char* name) {
    char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) {
        return {};
    }
    return value;
}

// Where Emit writes: the open terminal's output.
FILE* emit_output = nullptr;

int EmitCharacter(int character) {
    return std::fputc(character, emit_output);
}

// Sends a capability string that ncurses does not manage itself.
void Emit(const std::string& sequence) {
    if (!sequence.empty() && emit_output != nullptr) {
        tputs(sequence.c_str(), 1, EmitCharacter);
        std::fflush(emit_output);
    }
}

// xterm's metaSendsEscape: Alt+key comes as Esc and the key, not as an 8-bit character. The
// terminal's own setting is saved (XTSAVE) and put back (XTRESTORE); terminals that do not
// know these sequences ignore them.
constexpr const char* kAltSendsEscapeOn = "\x1b[?1036s\x1b[?1036h";
constexpr const char* kAltSendsEscapeOff = "\x1b[?1036r";

Terminal* open_terminal = nullptr;

// Whether the terminal's `acsc` capability (pairs of a line-drawing name and the terminal's
// character for it) holds `name`.
bool HasLineDrawing(const std::string& acsc, char name) {
    for (size_t i = 0; i + 1 < acsc.size(); i += 2) {
        if (acsc[i] == name) {
            return true;
        }
    }
    return false;
}

bool NoLocaleSet() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return false;
        }
    }
    return true;
}

// $TERM, or empty when it is not set.
std::string TermVariable() {
    const char* value = std::getenv("TERM");
    return value == nullptr ? std::string() : std::string(value);
}

// Why the terminal cannot be opened at all, or empty.
std::string Refusal(const TerminalOptions& options, const std::string& type) {
    if (options.require_terminal && (!isatty(options.input_fd) || !isatty(options.output_fd))) {
        return "standard input and output must be a terminal";
    }
    if (type.empty()) {
        return "TERM is not set; a full-screen terminal is needed";
    }
    return TerminalTypeRefusal(type, options.output_fd);
}

}  // namespace

struct Terminal::Impl {
    TerminalOptions options;
    FILE* output = nullptr;
    FILE* input = nullptr;
    SCREEN* session = nullptr;
    termios saved_modes{};
    bool have_modes = false;

    bool unicode = false;
    int colours = 0;  // 16, 8 or 0 (no colours)
    bool monochrome = false;
    bool default_colours = false;
    std::array<Style, 256> styles{};
    std::array<bool, 256> styled{};
    // By ANSI foreground and background, each from -1 (the terminal's own) to 15.
    std::array<short, 17 * 17> pairs{};
    short next_pair = 1;

    Screen::Cells shown{};
    bool full_redraw = true;
    Cursor shown_cursor{};
    int shown_cursor_mode = -1;
    bool suspended = false;
    SizeNotice notice;
    int height = 0;
    int width = 0;

    std::string keypad_on;
    std::string keypad_off;
    std::string clear_screen;
    // Clears a terminal without an alternate screen when the program leaves it, for good or
    // for a child program.
    std::string clear_on_leave;
    // The terminal cannot hide the cursor (vt100): it is parked in the bottom left corner.
    bool cursor_hides = true;
    // Without UTF-8: the terminal's line-drawing set has a solid block (else the checkerboard
    // stands in for it).
    bool has_block = false;
    // Mouse reporting is asked for (KESTREL_MOUSE is not 0).
    bool mouse = false;

    // The terminal's own settings that the program changes while it holds the terminal, and
    // the sequence that puts them back.
    void ModesOn();
    void ModesOff();
    std::string ModesOffSequence() const;

    bool StartSession(const std::string& type, std::string* error);
    void EndSession();
    void HandBack();
    bool TakeBack();
    short PairFor(short foreground, short background);
    Style StyleFor(uint8_t attribute);
    void DrawCell(int row, int column, Cell cell);
    void DrawNotice();
    bool ReadSize();
    void ClearStyles();
};

// Opens the ncurses session on the terminal's own streams; false with `error` filled when that
// cannot be done.
bool Terminal::Impl::StartSession(const std::string& type, std::string* error) {
    output = fdopen(dup(options.output_fd), "w");
    input = fdopen(dup(options.input_fd), "r");
    if (output == nullptr || input == nullptr) {
        *error = std::string("cannot open the terminal: ") + std::strerror(errno);
        return false;
    }
    session = newterm(type.c_str(), output, input);
    if (session == nullptr) {
        *error = "TERM=" + type + " is an unknown terminal type";
        EndSession();
        return false;
    }
    return true;
}

// Lets go of the session and the streams, and puts the terminal's modes back.
void Terminal::Impl::EndSession() {
    if (session != nullptr) {
        delscreen(session);
        session = nullptr;
    }
    for (FILE* stream : {output, input}) {
        if (stream != nullptr) {
            std::fclose(stream);
        }
    }
    output = input = nullptr;
    if (have_modes) {
        tcsetattr(options.input_fd, TCSANOW, &saved_modes);
    }
}

// The one place where the terminal is handed back as it was before the program started: for
// a child program, for a stop under job control, and at the end. What the program set up at
// the start beyond the library's own modes is put back here.
void Terminal::Impl::HandBack() {
    ModesOff();
    curs_set(1);
    endwin();
    Emit(clear_on_leave);
}

// And the one place where it is taken again; the next showing draws the whole screen. True
// when the size notice has gone up meanwhile.
bool Terminal::Impl::TakeBack() {
    reset_prog_mode();
    ModesOn();
    const bool notice_up = ReadSize();
    clearok(curscr, TRUE);
    full_redraw = true;
    shown_cursor_mode = -1;
    return notice_up;
}

short Terminal::Impl::PairFor(short foreground, short background) {
    short& pair = pairs[(foreground + 1) * 17 + background + 1];
    if (pair == 0 && next_pair < COLOR_PAIRS) {
        pair = next_pair++;
        init_pair(pair, foreground, background);
    }
    return pair;
}

Style Terminal::Impl::StyleFor(uint8_t attribute) {
    if (styled[attribute]) {
        return styles[attribute];
    }
    int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x0F;
    Style style;
    if (monochrome) {
        int back = background & 7;
        if (back == 2 || back == 3 || back == 6 || back == 7) {
            style.attributes |= A_REVERSE;
        } else if ((foreground & 7) == 1) {
            style.attributes |= A_UNDERLINE;
        } else if (foreground == 0 && back == 0) {
            style.attributes |= A_INVIS;
        }
        if (foreground == 8 && back == 0) {
            style.attributes |= A_DIM;  // dark grey, as shadows are: never brighter than text
        } else if (foreground & 8) {
            style.attributes |= A_BOLD;
        }
    } else {
        short fore = kAnsi[foreground & 7];
        short back = kAnsi[background & 7];
        if (colours >= 16) {
            fore = static_cast<short>(fore + (foreground & 8));
            back = static_cast<short>(back + (background & 8));
        } else if (foreground & 8) {
            style.attributes |= A_BOLD;
        }
        if (default_colours && background == 0) {
            back = -1;
            fore = foreground == 7 ? -1 : fore;
        }
        style.pair = PairFor(fore, back);
    }
    styles[attribute] = style;
    styled[attribute] = true;
    return style;
}

void Terminal::Impl::DrawCell(int row, int column, Cell cell) {
    Style style = StyleFor(cell.attribute);
    char line_drawing = unicode ? 0 : Cp437ToLineDrawing(cell.character);
    if (line_drawing != 0) {
        if (line_drawing == '0' && !has_block) {
            line_drawing = 'a';
        }
        mvwaddch(stdscr, row, column,
                 NCURSES_ACS(line_drawing) | style.attributes | COLOR_PAIR(style.pair));
        return;
    }
    wchar_t text[2] = {unicode ? static_cast<wchar_t>(Cp437ToUnicode(cell.character))
                               : static_cast<wchar_t>(Cp437ToAscii(cell.character)),
                       L'\0'};
    cchar_t wide;
    setcchar(&wide, text, style.attributes, style.pair, nullptr);
    mvwadd_wch(stdscr, row, column, &wide);
}

void Terminal::Impl::ModesOn() {
    Emit(keypad_on);
    Emit(kAltSendsEscapeOn);
    if (mouse) {
        Emit(kMouseOn);
    }
}

void Terminal::Impl::ModesOff() {
    Emit(ModesOffSequence());
}

std::string Terminal::Impl::ModesOffSequence() const {
    return keypad_off + kAltSendsEscapeOff + (mouse ? kMouseOff : "");
}

void Terminal::Impl::DrawNotice() {
    werase(stdscr);
    const std::vector<std::string> lines = notice.Lines();
    for (size_t row = 0; row < lines.size(); ++row) {
        mvwaddnstr(stdscr, static_cast<int>(row), 0, lines[row].c_str(), width);
    }
    curs_set(0);
    leaveok(stdscr, cursor_hides ? TRUE : FALSE);
    if (!cursor_hides) {
        wmove(stdscr, height - 1, 0);
    }
    shown_cursor_mode = 0;
    wnoutrefresh(stdscr);
    doupdate();
}

// Reads the terminal's size; true when the size notice has just gone up.
bool Terminal::Impl::ReadSize() {
    winsize size{};
    if (ioctl(fileno(output), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        height = size.ws_row;
        width = size.ws_col;
        resize_term(height, width);
    } else {
        height = LINES;
        width = COLS;
    }
    return notice.Resize(height, width);
}

void Terminal::Impl::ClearStyles() {
    styled.fill(false);
}

namespace {

void RestoreAtExit() {
    if (open_terminal != nullptr) {
        open_terminal->Close();
    }
}

}  // namespace

Terminal::Terminal(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<Terminal> Terminal::Open(const TerminalOptions& options, std::string* error) {
    if (open_terminal != nullptr) {
        *error = "a terminal is already open";
        return nullptr;
    }
    const std::string type = options.term.empty() ? TermVariable() : options.term;
    if (std::string refusal = Refusal(options, type); !refusal.empty()) {
        *error = std::move(refusal);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    impl->have_modes = tcgetattr(options.input_fd, &impl->saved_modes) == 0;

    std::setlocale(LC_CTYPE, "");
    if (NoLocaleSet()) {
        std::setlocale(LC_CTYPE, "C.UTF-8");  // terminals are UTF-8 unless told otherwise
    }
    impl->unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    if (!impl->StartSession(type, error)) {
        return nullptr;
    }
    set_term(impl->session);
    raw();
    noecho();
    nonl();
    typeahead(-1);
    intrflush(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    idlok(stdscr, FALSE);

    const char* no_colour = std::getenv("NO_COLOR");
    bool colour_refused = no_colour != nullptr && no_colour[0] != '\0';
    if (!colour_refused && has_colors() && start_color() == OK) {
        impl->colours = COLORS >= 16 ? 16 : COLORS >= 8 ? 8 : 0;
    }
    impl->monochrome = options.monochrome || impl->colours == 0;
    impl->default_colours =
        options.default_colours && impl->colours > 0 && use_default_colors() == OK;

    emit_output = impl->output;
    impl->keypad_on = Capability("smkx");
    impl->keypad_off = Capability("rmkx");
    impl->cursor_hides = !Capability("civis").empty();
    impl->has_block = HasLineDrawing(Capability("acsc"), '0');
    impl->clear_screen = Capability("clear");
    if (Capability("smcup").empty()) {
        impl->clear_on_leave = impl->clear_screen;
    }
    impl->mouse = MouseWanted();
    impl->ModesOn();
    impl->ReadSize();

    std::unique_ptr<Terminal> terminal(new Terminal(std::move(impl)));
    open_terminal = terminal.get();
    if (options.handle_signals && terminal->impl_->have_modes) {
        std::string reset = Capability("rmcup") + Capability("cnorm") + Capability("sgr0") +
                            terminal->impl_->ModesOffSequence() + terminal->impl_->clear_on_leave;
        terminal_guard::Install(options.input_fd, options.output_fd, terminal->impl_->saved_modes,
                                reset);
        terminal_guard::SetExitHook(RestoreAtExit);
    }
    terminal->screen.AttachPresenter([t = terminal.get()] { t->Present(); });
    return terminal;
}

Terminal::~Terminal() {
    Close();
}

void Terminal::Close() {
    if (!impl_) {
        return;
    }
    std::unique_ptr<Impl> impl = std::move(impl_);
    open_terminal = nullptr;
    if (!impl->suspended) {
        impl->HandBack();
    }
    terminal_guard::Remove();
    emit_output = nullptr;
    impl->EndSession();
}

void Terminal::TakeSignals() {
    Impl& t = *impl_;
    bool notice_up = false;
    if (terminal_guard::TakeStop()) {
        t.HandBack();
        terminal_guard::StopNow();
        notice_up = t.TakeBack();
    }
    if (terminal_guard::TakeContinue()) {
        notice_up = t.TakeBack() || notice_up;
    }
    if (terminal_guard::TakeResize()) {
        notice_up = t.ReadSize() || notice_up;
        clearok(curscr, TRUE);
        t.full_redraw = true;
    }
    if (notice_up) {
        keys_.clear();  // typed ahead for a screen that is no longer shown
    }
}

void Terminal::Present() {
    Impl& t = *impl_;
    if (t.suspended) {
        return;
    }
    TakeSignals();
    if (t.notice.up()) {
        t.DrawNotice();
        t.full_redraw = true;
        return;
    }
    if (t.full_redraw) {
        werase(stdscr);
    }
    const Screen::Cells& cells = screen.cells();
    for (int i = 0; i < kRows * kColumns; ++i) {
        if (t.full_redraw || cells[i] != t.shown[i]) {
            t.DrawCell(i / kColumns, i % kColumns, cells[i]);
            t.shown[i] = cells[i];
        }
    }
    t.full_redraw = false;

    const Cursor& cursor = screen.cursor();
    bool on_screen = cursor.visible && cursor.row >= 0 && cursor.row < kRows &&
                     cursor.column >= 0 && cursor.column < kColumns;
    int mode = !on_screen ? 0 : cursor.end_line - cursor.start_line >= 4 ? 2 : 1;
    if (mode != t.shown_cursor_mode) {
        curs_set(mode);
        t.shown_cursor_mode = mode;
    }
    const bool park = !on_screen && !t.cursor_hides;
    leaveok(stdscr, on_screen || park ? FALSE : TRUE);
    if (on_screen) {
        wmove(stdscr, cursor.row, cursor.column);
    } else if (park) {
        wmove(stdscr, kRows - 1, 0);
    }
    wnoutrefresh(stdscr);
    doupdate();
}

bool Terminal::ReadInput(int timeout_ms) {
    pollfd fds[2] = {{impl_->options.input_fd, POLLIN, 0},
                     {terminal_guard::WakeDescriptor(), POLLIN, 0}};
    int count = fds[1].fd >= 0 ? 2 : 1;
    int ready = poll(fds, count, timeout_ms);
    if (ready <= 0) {
        return false;
    }
    if (count == 2 && (fds[1].revents & POLLIN)) {
        Present();
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        char buffer[256];
        ssize_t got = read(impl_->options.input_fd, buffer, sizeof(buffer));
        if (got > 0) {
            pending_.append(buffer, static_cast<size_t>(got));
            return true;
        }
        if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            // The terminal has gone: end as a hang-up does.
            raise(SIGHUP);
        }
    }
    return false;
}

void Terminal::DecodePending() {
    while (!pending_.empty()) {
        DecodedKey decoded = DecodeKey(pending_, false);
        if (decoded.kind == DecodedKey::Kind::Partial) {
            if (ReadInput(static_cast<int>(impl_->options.escape_wait.count()))) {
                continue;
            }
            decoded = DecodeKey(pending_, true);
        }
        if (decoded.kind == DecodedKey::Kind::Key && impl_->notice.up()) {
            impl_->notice.DropKey(*this);
        } else if (decoded.kind == DecodedKey::Kind::Key) {
            keys_.push_back({decoded.key, std::nullopt});
        } else if (decoded.kind == DecodedKey::Kind::Mouse && !impl_->notice.up()) {
            keys_.push_back({0, decoded.mouse});
        }
        pending_.erase(0, std::max<size_t>(decoded.length, 1));
    }
}

bool Terminal::SettleMouse() {
    while (!keys_.empty() && keys_.front().mouse) {
        const MouseEvent event = *keys_.front().mouse;
        keys_.pop_front();
        const std::vector<uint16_t> keys = KeysFor(event);
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            keys_.push_front({*key, std::nullopt});
        }
    }
    return !keys_.empty();
}

void Terminal::Pump(int timeout_ms) {
    if (ReadInput(timeout_ms)) {
        DecodePending();
    }
}

bool Terminal::KeyWaiting() {
    Present();
    if (!SettleMouse()) {
        Pump(0);
    }
    return SettleMouse();
}

bool Terminal::WaitForKey(int ticks) {
    Present();
    auto deadline = std::chrono::steady_clock::now() + TicksToMilliseconds(ticks);
    while (!SettleMouse()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) {
            return false;
        }
        Pump(static_cast<int>(left.count()));
    }
    return true;
}

uint16_t Terminal::ReadKey() {
    Present();
    while (!SettleMouse()) {
        Pump(-1);
    }
    uint16_t key = keys_.front().key;
    keys_.pop_front();
    return key;
}

void Terminal::Flush() {
    Pump(0);
    keys_.clear();
}

void Terminal::SetQuiet(bool quiet) {
    impl_->notice.SetQuiet(quiet);
}

void Terminal::Tone(int, std::chrono::milliseconds length) {
    Present();
    beep();
    clock.Sleep(length);
}

int Terminal::VideoMode() const {
    return impl_->monochrome ? kMonochromeMode : kColourMode;
}

void Terminal::SetVideoMode(int mode) {
    bool monochrome = mode == kMonochromeMode || impl_->colours == 0;
    if (monochrome != impl_->monochrome) {
        impl_->monochrome = monochrome;
        impl_->ClearStyles();
        impl_->full_redraw = true;
    }
}

// The child starts on a cleared normal screen with the cursor at its top left, whatever the
// terminal showed before the program started.
void Terminal::Suspend() {
    if (impl_->suspended) {
        return;
    }
    impl_->HandBack();
    Emit(impl_->clear_screen);
    impl_->suspended = true;
    terminal_guard::IgnoreKeyboardSignals(true);
}

void Terminal::Resume() {
    if (!impl_->suspended) {
        return;
    }
    terminal_guard::IgnoreKeyboardSignals(false);
    impl_->suspended = false;
    impl_->TakeBack();
    terminal_guard::TakeStop();
    terminal_guard::TakeContinue();
    pending_.clear();
    keys_.clear();
    Present();
}

}  // namespace pc
