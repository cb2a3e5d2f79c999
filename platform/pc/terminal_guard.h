#pragma once
// Puts the terminal back however the program ends: at exit, on SIGTERM, SIGHUP, SIGINT and
// SIGQUIT, and on a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT). The signal handlers use
// only async-signal-safe calls: they write a prepared reset string (leave the alternate
// screen, normal cursor, plain attributes, keypad off), put back the saved terminal modes and
// then let the signal take its default course. Also notes SIGWINCH for the terminal back end.

#include <string>

#include <termios.h>

namespace pc::terminal_guard {

// Installs the handlers. `reset` is written to `output_fd` and `modes` set on `input_fd`.
void Install(int input_fd, int output_fd, const termios& modes, const std::string& reset);
// Puts the earlier handlers back.
void Remove();

// Runs `restore` at normal exit (std::exit, return from main) while installed.
void SetExitHook(void (*restore)());

// A descriptor that becomes readable when the terminal has been resized; -1 when not
// installed. TakeResize() reports and clears a pending resize.
int ResizeDescriptor();
bool TakeResize();

// While a child program runs, keyboard signals (SIGINT, SIGQUIT) are ignored by this program,
// as the command interpreter's parent does.
void IgnoreKeyboardSignals(bool ignore);

}  // namespace pc::terminal_guard
