#pragma once
// Every text that quickdir shows.

namespace quickdir {

// Status line and title box.
constexpr char kTitleStatus[] = "Alt-X Exit";
constexpr char kEditingStatus[] = " Alt-X Exit ";
constexpr char kTitleLine[] = "Kestrel 2.01 Directory Editor";
constexpr char kCompiled[] = "{ Compiled - %s, %s }";

// Choosing the directory.
constexpr char kChooseDirectory[] = "Please select the directory to edit";
constexpr char kDirectoryPattern[] = "*.DIR";

// The entry list.
constexpr char kReadingEntry[] = "Reading Entry #%3d";
constexpr char kChooseEntry[] = "Please select the Entry to edit";
constexpr char kListHeading[] = "< # >  < Entry Name >                     < Phone # >";
constexpr char kListLine[] = "#%3d   %s %s ";

// Questions.
constexpr char kAreYouSure[] = "Are You Sure (Y/N)? ";
constexpr char kIsThisCorrect[] = "Is This Correct? (Y/N) ";

// The entry form and its writing.
constexpr char kAbortKey[] = "[F9 - Abort]";
constexpr char kSaveKey[] = "[F10 - Save]";
constexpr char kWritingEntry[] = "Writing Entry";

// The fatal error box.
constexpr char kErrorLabel[] = "ERROR:";
constexpr char kFileLabel[] = "FILE:";
constexpr char kLineLabel[] = "LINE#:";
constexpr char kPressAnyKey[] = "       Press any key . . .";
constexpr char kOpenError[] = "Error opening Directory file";
constexpr char kMemoryError[] = "Error Allocating Memory for SelEntry";

// Notices for what the program will not do (each shown with kPressAnyKey below it).
constexpr char kNotVersion2[] = "Not a version-2 dialing directory (23050 bytes):";
constexpr char kIsVersion1[] = "This is a version-1 dialing directory:";
constexpr char kConvertFirst[] = "convert it with bookup first.";
constexpr char kNothingTouched[] = "Nothing has been read or written.";
constexpr char kNothingToChoose[] = "No directory file (*.DIR) and no folder to choose.";
constexpr char kCannotList[] = "The folder cannot be listed (DOS error %d).";
constexpr char kNoListMemory[] = "Not enough memory for the list of files.";
constexpr char kNoEntries[] = "The directory holds no entry that can be read.";
constexpr char kNotWritten[] = "Entry #%d was not written (DOS error %d).";
constexpr char kMayBeDamaged[] = "The entry in the file may be incomplete.";

}  // namespace quickdir
