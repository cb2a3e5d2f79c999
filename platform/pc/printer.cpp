#include "platform/pc/printer.h"

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos/child.h"

namespace pc {
namespace {

std::string FirstWord(std::string_view command) {
    size_t start = command.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return {};
    }
    size_t end = command.find(' ', start);
    return std::string(command.substr(start, end == std::string_view::npos ? end : end - start));
}

bool PathWritable(const std::string& path) {
    if (access(path.c_str(), W_OK) == 0) {
        return true;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        return false;  // there, but not for us
    }
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "."
                         : slash == 0               ? "/"
                                                    : path.substr(0, slash);
    return access(folder.c_str(), W_OK) == 0;
}

// Writing to a spooler that has gone away must fail, not end the program.
class IgnorePipeSignal {
  public:
    IgnorePipeSignal() {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &previous_);
    }
    ~IgnorePipeSignal() { sigaction(SIGPIPE, &previous_, nullptr); }

  private:
    struct sigaction previous_ = {};
};

}  // namespace

PrinterOutput::~PrinterOutput() {
    Close();
}

bool PrinterOutput::Write(std::string_view bytes) {
    if (stream_ == nullptr) {
        return false;
    }
    IgnorePipeSignal guard;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) {
        failed_ = true;
    }
    return !failed_;
}

bool PrinterOutput::Close() {
    if (stream_ == nullptr) {
        return !failed_;
    }
    IgnorePipeSignal guard;
    int status = piped_ ? pclose(stream_) : std::fclose(stream_);
    stream_ = nullptr;
    failed_ = failed_ || status != 0;
    return !failed_;
}

std::string PrinterPorts::Destination(int port) const {
    if (port < 1 || port > 3) {
        return {};
    }
    std::optional<std::string> set = environment_.Get("KESTREL_LPT" + std::to_string(port));
    if (set) {
        return *set;
    }
    if (port == 1 && dos::FindProgram("lp", environment_)) {
        return "|lp";
    }
    return {};
}

uint8_t PrinterPorts::Status(int port) const {
    std::string destination = Destination(port);
    if (destination.empty()) {
        return kPrinterNotReady;
    }
    if (destination[0] == '|') {
        std::string program = FirstWord(destination.substr(1));
        bool found =
            !program.empty() && (program.find('/') != std::string::npos
                                     ? access(program.c_str(), X_OK) == 0
                                     : dos::FindProgram(program, environment_).has_value());
        return found ? kPrinterReady : kPrinterNotReady;
    }
    return PathWritable(destination) ? kPrinterReady : kPrinterNotReady;
}

std::unique_ptr<PrinterOutput> PrinterPorts::Open(int port) const {
    if (Status(port) != kPrinterReady) {
        return nullptr;
    }
    std::string destination = Destination(port);
    bool piped = destination[0] == '|';
    FILE* stream =
        piped ? popen(destination.c_str() + 1, "w") : std::fopen(destination.c_str(), "ab");
    if (stream == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<PrinterOutput>(new PrinterOutput(stream, piped));
}

}  // namespace pc
