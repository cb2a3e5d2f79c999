/*
 * Holds the converter's banner, syntax help, success lines and error lines as complete strings, so
 * that a comparison against them also covers the blanks, line breaks and empty lines.
 */
#pragma once
// What bookup prints, as the tests expect it.

#include <string>

namespace bookup::testing {

inline const std::string kBanner =
    "\n\n\nKESTRL 1.x to 2.x Dialing Directory Converter - Release 1.0\n\n";
inline const std::string kSyntax =
    " Syntax: bookup inputfile [outputfile]\n"
    "\n  NOTE: If an output file is not specified or the input and output files\n"
    "        have the same name, the input file will be renamed with a .$IR\n"
    "        extension.  The output file will inherit the name of the input file.\n"
    "\n        Example: bookup KESTRL.DIR\n\n"
    "        would result in an input file called KESTRL.$IR and an\n"
    "        output file called KESTRL.DIR.\n";
inline const std::string kConverted = "\nDialing directory successfully converted!\n";
// The file name is part of the text, here and in kNotRenamed, so both fit only a run whose input
// file has the base name KESTRL.
inline const std::string kRenamed = "\nInput file renamed to: KESTRL.$IR\n";
inline const std::string kNotVersion1 = "Error: Input file is not a valid KESTRL 1.x directory.\n";
inline const std::string kOutputNotOpened = "Error: Output file could not be opened.\n";
inline const std::string kNotConverted = "Error: Dialing directory could not be converted.\n";
inline const std::string kNotRenamed = "Error: Input file could not be renamed to KESTRL.$IR.\n";

}  // namespace bookup::testing
