#pragma once
// Puts the terminal back however the program ends: at exit, on SIGTERM, SIGHUP, SIGINT and
// SIGQUIT, and on a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT). The signal handlers use
// only async-signal-safe calls: they write a prepared reset string (leave the alternate
// screen, normal cursor, plain attributes, keypad off), put back the saved terminal modes and
// then let the signal take its default course. Also notes SIGWINCH, SIGTSTP and SIGCONT for
// the terminal back end, which acts on them where it is safe to (terminal.h).

#include <string>

#include <termios.h>

namespace pc::terminal_guard {

// Installs the handlers. `reset` is written to `output_fd` and `modes` set on `input_fd`.
void Install(int input_fd, int output_fd, const termios& modes, const std::string& reset);
// Puts the earlier handlers back.
void Remove();

// Runs `restore` at normal exit (std::exit, return from main) while installed.
void SetExitHook(void (*restore)());

// A descriptor that becomes readable when a signal has been noted (a resize, a stop asked for,
// a continue); -1 when not installed. Each Take reports and clears its signal.
int WakeDescriptor();
bool TakeResize();
bool TakeStop();
bool TakeContinue();

// Stops the program now, as SIGTSTP's default does, and returns when it is continued.
void StopNow();

// While a child program has the terminal, keyboard signals are the child's: SIGINT and SIGQUIT
// are ignored by this program, as the command interpreter's parent does, and SIGTSTP and
// SIGCONT are not noted (the program stops and continues with the child instead).
void IgnoreKeyboardSignals(bool ignore);

}  // namespace pc::terminal_guard
