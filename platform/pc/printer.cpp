/*
 * Resolves a port number to a destination, judges whether it can be used, and opens it as a file
 * to append to or as a shell command fed through a pipe. Open goes ahead only when Status reports
 * ready. Write then sends the bytes and remembers a failure for good, and Close adds the results
 * of closing and of the command's exit before it fetches the error text.
 */
#include "platform/pc/printer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/dos/child.h"

namespace pc {
namespace {

// As much of a command's standard error as is looked at for its first line.
constexpr size_t kMessageLength = 512;

// Only spaces separate words, so " lp -d x" gives "lp" and a string of spaces gives an empty
// result.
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
    // A missing file is judged by its folder, since Open would create it there: "out.txt" checks
    // ".", "/out" checks "/" and "a/b" checks "a".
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
    // The signal's handling belongs to the whole process, so the former action is saved here and
    // put back when the guard goes out of scope.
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
    if (fd_ < 0) {
        return false;
    }
    IgnorePipeSignal guard;
    // A write may take only part of the bytes, so the loop goes on with the rest; an interrupted
    // one is tried again unchanged. Once failed_ is set, later calls send nothing and return
    // false.
    while (!failed_ && !bytes.empty()) {
        const ssize_t n = write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        failed_ = n <= 0;
        bytes.remove_prefix(n > 0 ? static_cast<size_t>(n) : 0);
    }
    return !failed_;
}

void PrinterOutput::ReadMessage() {
    char text[kMessageLength];
    // Reads from offset 0 whatever the file position is, since writing through a shared descriptor
    // moves that position to the end.
    const ssize_t n = pread(errors_, text, sizeof text, 0);
    const std::string_view written(text, n > 0 ? static_cast<size_t>(n) : 0);
    const size_t first = written.find_first_not_of("\r\n");
    if (first != std::string_view::npos) {
        const std::string_view line = written.substr(first);
        message_ = std::string(line.substr(0, line.find_first_of("\r\n")));
    }
}

// A second call finds fd_ at -1 and only repeats the result, so the destructor may follow an
// explicit Close.
bool PrinterOutput::Close() {
    if (fd_ < 0) {
        return !failed_;
    }
    // Closing the pipe comes before the wait: a command that reads to the end of its input would
    // otherwise never finish. The call stands left of the || so that it runs even after an earlier
    // failure.
    failed_ = close(fd_) != 0 || failed_;
    fd_ = -1;
    if (child_ >= 0) {
        failed_ = dos::WaitForChild(child_) != 0 || failed_;
        child_ = -1;
    }
    if (errors_ >= 0) {
        if (failed_) {
            ReadMessage();
        }
        close(errors_);
        errors_ = -1;
    }
    return !failed_;
}

std::string PrinterPorts::Destination(int port) const {
    if (port < 1 || port > 3) {
        return {};
    }
    std::optional<std::string> set = environment_.Get("KESTREL_LPT" + std::to_string(port));
    // A setting that is present but empty is returned as it is, which leaves LPT1 unconnected
    // instead of falling back to lp.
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
        // Only the command's first word is checked: "lp -d x" looks for lp on PATH, while a word
        // with a slash is tested as a path.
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
    const std::string destination = Destination(port);
    // A ready status implies a destination that is not empty, so its first character can be read.
    if (destination[0] != '|') {
        const int fd = open(destination.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        return fd < 0 ? nullptr : std::unique_ptr<PrinterOutput>(new PrinterOutput(fd, -1, -1));
    }
    dos::ChildSpec spec;
    spec.program = "/bin/sh";
    spec.arguments = {"-c", destination.substr(1)};
    spec.standardOutput = "/dev/null";
    spec.environment = &environment_;
    // If this fails, errors stays -1, and Close then has no message to read.
    const int errors = memfd_create("printer-errors", MFD_CLOEXEC);
    const dos::PipedChild child = dos::StartPipedChild(spec, errors);
    if (child.failure != dos::StartFailure::None) {
        if (errors >= 0) {
            close(errors);
        }
        return nullptr;
    }
    // The new object takes over the pipe's end, the process and the error file; its Close releases
    // all three.
    return std::unique_ptr<PrinterOutput>(new PrinterOutput(child.input, child.pid, errors));
}

}  // namespace pc
