/*
 * Looks the typed name up in a table of device names, ignoring letter case, and takes whatever is
 * not listed there as a file name.
 */
#include "odx/core/print_destination.h"

#include <array>

#include "platform/dos/names.h"

namespace odx {
namespace {

struct Device {
    std::string_view name;
    PrintDestination destination;
};

using Kind = PrintDestination::Kind;

constexpr std::string_view kComPort = "COM PORT";

// PRN and LPT1 share port 1. The port is 0 where no printer is meant, and the texts are literals,
// so `shown` stays valid in the copy returned.
constexpr std::array<Device, 14> kDevices = {{
    {"PRN", {Kind::Printer, 1, {}}},
    {"LPT1", {Kind::Printer, 1, {}}},
    {"LPT2", {Kind::Printer, 2, {}}},
    {"LPT3", {Kind::Printer, 3, {}}},
    {"COM1", {Kind::Refused, 0, kComPort}},
    {"COM2", {Kind::Refused, 0, kComPort}},
    {"COM3", {Kind::Refused, 0, kComPort}},
    {"COM4", {Kind::Refused, 0, kComPort}},
    {"COM5", {Kind::Refused, 0, kComPort}},
    {"COM6", {Kind::Refused, 0, kComPort}},
    {"COM7", {Kind::Refused, 0, kComPort}},
    {"COM8", {Kind::Refused, 0, kComPort}},
    {"CON", {Kind::Refused, 0, "CONSOLE"}},
    {"AUX", {Kind::Refused, 0, "AUX"}},
}};

}  // namespace

PrintDestination DestinationOf(std::string_view name) {
    // The whole name has to match, so "PRN.TXT" falls through to the file case.
    for (const Device& device : kDevices) {
        if (dos::EqualNoCase(name, device.name)) {
            return device.destination;
        }
    }
    return {Kind::File, 0, {}};
}

}  // namespace odx
