/*
 * Plain texts and printf-style formats for the converter's output, each carrying its own line
 * breaks.
 */
#pragma once
// Everything the converter prints.

#include <array>

namespace bookup {

constexpr char kBanner[] = "\n\n\nKESTRL 1.x to 2.x Dialing Directory Converter - Release 1.0\n";

// The pieces are printed in order as one text. The size must equal the number of strings: a larger
// one would leave null pointers at the end.
constexpr std::array<const char*, 7> kSyntax = {
    " Syntax: bookup inputfile [outputfile]\n",
    "\n  NOTE: If an output file is not specified or the input and output files\n",
    "        have the same name, the input file will be renamed with a .$IR\n",
    "        extension.  The output file will inherit the name of the input file.\n",
    "\n        Example: bookup KESTRL.DIR\n\n",
    "        would result in an input file called KESTRL.$IR and an\n",
    "        output file called KESTRL.DIR.\n",
};

// The empty line that ends this text and the next sets them apart from the usage text printed
// after them.
constexpr char kInvalidArguments[] = "Error: Invalid number of arguments.\n\n";
constexpr char kInputNotOpened[] = "Error: Input file could not be opened.\n\n";
constexpr char kNotVersion1[] = "Error: Input file is not a valid KESTRL 1.x directory.\n";
constexpr char kOutputNotOpened[] = "Error: Output file could not be opened.\n";
// A format, like kRenamed: its %s takes the backup name.
constexpr char kNotRenamed[] = "Error: Input file could not be renamed to %s.\n";
constexpr char kNotConverted[] = "Error: Dialing directory could not be converted.\n";

constexpr char kRenamed[] = "\nInput file renamed to: %s\n";
constexpr char kConverted[] = "\nDialing directory successfully converted!\n";

}  // namespace bookup
