// odx_probe ODX FOLDER [STARTS]: runs odx on FOLDER/KESTRL.DIR in a pseudo-terminal
// (xterm-256color, 80 x 25) and measures what a user of a real terminal gets:
//
//   first_screen_ms  from the start of the program to the end of its first full screen (the
//                    bottom right corner of the frame), the median of STARTS starts
//   move_bytes       bytes sent for one move of the list cursor (Down), the largest of a page
//   field_move_bytes bytes sent for one move of the text cursor in the entry form (Right)
//   resident_kb      the peak resident memory (VmHWM) after the first screen and the moves
//   steps_resident_kb the peak resident memory after 500 changes, each a step of the undo
//                    history: forms, deletes, inserts and sorts of the whole list
//
// It prints one line "first_screen_ms=... move_bytes=... field_move_bytes=... resident_kb=...
// steps_resident_kb=..." and exits 0, or names what went wrong and exits 1 (the screen was not
// the directory list, the last change could not be undone, or odx did not end with status 0
// after Esc and Y).

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kBottomRight[] = "\xE2\x95\x9D";   // the frame's last cell
constexpr char kTitle[] = "DIALING DIRECTORY: ";  // then the file name in its own colour

struct Session {
    pid_t pid = -1;
    int master = -1;
    std::string output;
};

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "odx_probe: %s\n", why.c_str());
    std::exit(1);
}

Session Start(const std::string& odx, const std::string& folder) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    Session session;
    session.pid = forkpty(&session.master, nullptr, nullptr, &size);
    if (session.pid < 0) {
        Fail("cannot open a pseudo-terminal");
    }
    if (session.pid == 0) {
        if (chdir(folder.c_str()) != 0) {
            _exit(127);
        }
        setenv("TERM", "xterm-256color", 1);
        setenv("LANG", "C.UTF-8", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("NO_COLOR");
        execl(odx.c_str(), "odx", "KESTRL.DIR", static_cast<char*>(nullptr));
        _exit(127);
    }
    return session;
}

// Reads what arrives within `wait_ms`; false when nothing did.
bool ReadSome(Session& session, int wait_ms) {
    pollfd fd{session.master, POLLIN, 0};
    if (poll(&fd, 1, wait_ms) <= 0) {
        return false;
    }
    char buffer[65536];
    const ssize_t got = read(session.master, buffer, sizeof buffer);
    if (got <= 0) {
        return false;
    }
    session.output.append(buffer, static_cast<size_t>(got));
    return true;
}

// Reads until the output holds `text`; the milliseconds from `since`.
double WaitFor(Session& session, const std::string& text, Clock::time_point since) {
    while (session.output.find(text) == std::string::npos) {
        if (!ReadSome(session, 5000)) {
            Fail("no \"" + text + "\" within 5 s; odx sent: " + session.output.substr(0, 400));
        }
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Reads until nothing more arrives for a while; the bytes read.
size_t Drain(Session& session) {
    const size_t before = session.output.size();
    while (ReadSome(session, 150)) {
    }
    return session.output.size() - before;
}

void Send(Session& session, const std::string& keys) {
    if (write(session.master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
        Fail("cannot type into the pseudo-terminal");
    }
}

long ResidentPeakKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::atol(line.c_str() + 6);
        }
    }
    Fail("no VmHWM in /proc/" + std::to_string(pid) + "/status");
}

// Esc and Y; N to "SAVE CHANGES?" after changes.
void Leave(Session& session, bool changed = false) {
    Send(session, "\x1b");
    WaitFor(session, "EXIT TO DOS?", Clock::now());
    Send(session, "y");
    if (changed) {
        WaitFor(session, "SAVE CHANGES?", Clock::now());
        Send(session, "n");
    }
    while (ReadSome(session, 1000)) {
    }
    int status = 0;
    waitpid(session.pid, &status, 0);
    close(session.master);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail("odx did not end with status 0");
    }
}

// The time to the first full screen of one start.
double FirstScreen(const std::string& odx, const std::string& folder) {
    const Clock::time_point start = Clock::now();
    Session session = Start(odx, folder);
    const double ms = WaitFor(session, kBottomRight, start);
    if (session.output.find(kTitle) == std::string::npos ||
        session.output.find("KESTRL.DIR") == std::string::npos) {
        Fail("the first screen is not the directory list");
    }
    Drain(session);
    Leave(session);
    return ms;
}

// Five changes, each one step of the undo history: entry 1 renamed in the form, deleted, a
// blank inserted in its place, and entries 1 to 191 sorted by name down and up.
std::string FiveSteps(int round) {
    const std::string home = "\x1b[H", end = "\x1b[F", f3 = "\x1bOR", del = "\x1b[3~";
    const std::string block = home + f3 + end + f3;
    return home + "\r\x19SYSTEM " + std::to_string(round) + "\nny" + del + "i" + block + "snd" +
           block + "sna";
}

// The peak resident memory after 500 steps; the last one is undone to show they were made.
long ResidentAfterSteps(const std::string& odx, const std::string& folder) {
    Session session = Start(odx, folder);
    WaitFor(session, kBottomRight, Clock::now());
    Drain(session);
    for (int round = 0; round < 100; ++round) {
        Send(session, FiveSteps(round));
        if (round % 10 == 9) {
            Drain(session);
        }
    }
    Drain(session);
    Send(session, "u");
    WaitFor(session, "UNDONE:", Clock::now());
    const long resident_kb = ResidentPeakKb(session.pid);
    Leave(session, true);
    return resident_kb;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: odx_probe ODX FOLDER [STARTS]\n");
        return 2;
    }
    const std::string odx = argv[1];
    const std::string folder = argv[2];
    const int starts = argc > 3 ? std::max(1, std::atoi(argv[3])) : 11;

    std::vector<double> times;
    for (int i = 0; i < starts; ++i) {
        times.push_back(FirstScreen(odx, folder));
    }
    std::sort(times.begin(), times.end());

    Session session = Start(odx, folder);
    WaitFor(session, kBottomRight, Clock::now());
    Drain(session);
    size_t move_bytes = 0;
    for (int i = 0; i < 9; ++i) {  // down the first page
        Send(session, "\x1bOB");
        move_bytes = std::max(move_bytes, Drain(session));
    }
    Send(session, "\r");  // the entry form, on its first field
    WaitFor(session, "Revise Entry", Clock::now());
    Drain(session);
    size_t field_move_bytes = 0;
    for (int i = 0; i < 5; ++i) {
        Send(session, "\x1bOC");
        field_move_bytes = std::max(field_move_bytes, Drain(session));
    }
    const long resident_kb = ResidentPeakKb(session.pid);
    Send(session, "\x1b");  // abandon the form
    Drain(session);
    Leave(session);
    const long steps_resident_kb = ResidentAfterSteps(odx, folder);

    std::printf(
        "first_screen_ms=%.2f move_bytes=%zu field_move_bytes=%zu resident_kb=%ld "
        "steps_resident_kb=%ld\n",
        times[times.size() / 2], move_bytes, field_move_bytes, resident_kb, steps_resident_kb);
    return 0;
}
