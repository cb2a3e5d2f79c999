#pragma once
// Line-mode output that does not go through a Console: the programs that print with stdio or
// iostreams (zipdate, zipnote, bookup, acswap, the notices protmenu prints for its shell).
// Once ShowCp437OnTerminals has run, text written to standard output or standard error, where
// that is a terminal, is shown as the console shows it: code page 437 as Unicode, and control
// characters other than CR, LF, TAB, BS and the bell as their CP437 glyphs, so that an escape
// sequence in an archive name or a download log is shown, not carried out. Output to a file or
// a pipe stays byte for byte as written.

namespace console {

// Call once, first thing in main, before anything is written.
void ShowCp437OnTerminals();

}  // namespace console
