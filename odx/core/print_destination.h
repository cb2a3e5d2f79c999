#pragma once
// What the name typed at "PRINT TO:" stands for: a printer port, a device that cannot take a
// listing, or a file.

#include <string_view>

namespace odx {

struct PrintDestination {
    enum class Kind { Printer, Refused, File } kind;
    int port = 0;            // Printer: 1 to 3
    std::string_view shown;  // Refused: the device's name in the message
};

// PRN and LPT1 to LPT3 are printers; COM1 to COM8, CON and AUX are refused; every other name
// (LPT1: with its colon among them) is a file. Letter case does not count.
PrintDestination DestinationOf(std::string_view name);

}  // namespace odx
