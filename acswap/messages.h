/*
 * Holds fixed texts and printf formats side by side. The conversions in a format must match the
 * arguments at its call in number, order and type, so a change here may need one there.
 */
#pragma once
// Everything the area code changer prints.

namespace acswap {

constexpr char syntax_text[] =
    "Syntax:  ACSWAP old-file new-file old-area new-area\n"
    "   File names default to a .DIR extension if not specified\n"
    "   Area codes must be in the form 1-nnn\n";

constexpr char old_name_too_long[] = "Input (old) filename to long\n";
constexpr char no_input_file[] = "Unable to access input file '%s'\n";
constexpr char new_name_too_long[] = "Output (new) filename to long\n";
constexpr char bad_old_area[] = "Old area code not in '1-nnn' format\n";
constexpr char bad_new_area[] = "New area code not in '1-nnn' format\n";
constexpr char same_file[] = "Input (old) and output (new) files are the same\n";

constexpr char old_open_failure[] = "Open failure for old file '%s'\n";
constexpr char new_open_failure[] = "Open failure for new file '%s'\n";
constexpr char bad_header_read[] = "Bad read of header\n";
constexpr char bad_header_write[] = "Bad write of header\n";
// The number counts from 1: a fault in the first entry after the header prints 1.
constexpr char bad_entry_read[] = "Bad read of entry %d\n";
constexpr char bad_entry_write[] = "Bad write of entry %d\n";

constexpr char failure_summary[] = "Original file ok, no new file created!";
// Takes, in this order, the records copied, the numbers that lost the old area, that area, the
// numbers that gained the new one, and that area.
constexpr char success_summary[] =
    "Successfully updated %d records\n"
    "%d %s entries changed to nulls\n"
    "%d null entries changed to %s\n";

}  // namespace acswap
