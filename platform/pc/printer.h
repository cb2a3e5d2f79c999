#pragma once
// The parallel printer ports LPT1 to LPT3 (PRN is LPT1). Each goes where the environment
// variable KESTREL_LPT1, KESTREL_LPT2 or KESTREL_LPT3 says: a device or file path, or
// "|command" to pipe into a spooler such as lp. With no setting, LPT1 pipes to lp when lp is
// on PATH; the other ports are then not connected.
//
// The status is that of the BIOS printer service: 90 hex (selected, not busy, no error,
// paper present) when the destination is set and can be opened (a path) or started (a
// command found on PATH); otherwise not ready.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dos/environment.h"

namespace pc {

constexpr uint8_t kPrinterReady = 0x90;
constexpr uint8_t kPrinterNotReady = 0x08;  // I/O error, not selected

// An open printer port. Bytes are written as they are (the caller writes CR LF line ends).
// A command's standard output is discarded and its standard error kept apart, so that
// neither lands on the screen.
class PrinterOutput {
  public:
    ~PrinterOutput();
    PrinterOutput(const PrinterOutput&) = delete;
    PrinterOutput& operator=(const PrinterOutput&) = delete;

    bool Write(std::string_view bytes);
    // Ends the output (for a command: waits for it); false when anything failed, a command
    // that ends with a status other than 0 included.
    bool Close();
    // After a failure: the first line that the command wrote on its standard error (empty when
    // it wrote none, or the port is a path).
    const std::string& message() const { return message_; }

  private:
    friend class PrinterPorts;
    PrinterOutput(int fd, int child, int errors) : fd_(fd), child_(child), errors_(errors) {}
    void ReadMessage();

    int fd_;
    int child_;   // the command's process, or -1 for a path
    int errors_;  // where the command's standard error goes, or -1
    bool failed_ = false;
    std::string message_;
};

class PrinterPorts {
  public:
    explicit PrinterPorts(const dos::Environment& environment) : environment_(environment) {}

    // Where port 1 to 3 prints: a path, "|command", or empty when not connected.
    std::string Destination(int port) const;
    uint8_t Status(int port) const;
    // Opens the port for writing (a file is added to); nullptr when that cannot be done.
    std::unique_ptr<PrinterOutput> Open(int port) const;

  private:
    const dos::Environment& environment_;
};

}  // namespace pc
