#include "platform/dos/child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/dos/names.h"
#include "platform/dos/resolve.h"

namespace dos {
namespace {

StartFailure FailureFromErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return StartFailure::NotFound;
        case EACCES:
        case EPERM:
        case ENOEXEC:
        case EISDIR:
            return StartFailure::NotExecutable;
        case ENOMEM:
        case EAGAIN:
            return StartFailure::NoMemory;
        case E2BIG:
            return StartFailure::EnvironmentTooLarge;
        default:
            return StartFailure::Other;
    }
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

// Signals that the parent ignores while the child runs, as a shell does.
class IgnoreInterrupts {
  public:
    IgnoreInterrupts() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGINT, &ignore, &interrupt_);
        sigaction(SIGQUIT, &ignore, &quit_);
    }
    ~IgnoreInterrupts() {
        sigaction(SIGINT, &interrupt_, nullptr);
        sigaction(SIGQUIT, &quit_, nullptr);
    }
    IgnoreInterrupts(const IgnoreInterrupts&) = delete;
    IgnoreInterrupts& operator=(const IgnoreInterrupts&) = delete;

  private:
    struct sigaction interrupt_ {};
    struct sigaction quit_ {};
};

class SpawnSetup {
  public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGQUIT);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes_, &defaults);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    void Apply(const ChildSpec& spec) {
        if (!spec.folder.empty()) {
            posix_spawn_file_actions_addchdir_np(&actions_, spec.folder.c_str());
        }
        if (!spec.standardInput.empty()) {
            posix_spawn_file_actions_addopen(&actions_, 0, spec.standardInput.c_str(), O_RDONLY, 0);
        }
        AddInputHandle(spec.standardInputHandle);
        if (!spec.standardOutput.empty()) {
            posix_spawn_file_actions_addopen(&actions_, 1, spec.standardOutput.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0666);
        }
    }
    // The child reads the descriptor as its standard input; the parent's copy may be close-on-exec.
    void AddInputHandle(int handle) {
        if (handle >= 0) {
            posix_spawn_file_actions_adddup2(&actions_, handle, 0);
        }
    }
    posix_spawn_file_actions_t* actions() { return &actions_; }
    posix_spawnattr_t* attributes() { return &attributes_; }

  private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

void KeepRunning(int) {}

// While the child runs, a Ctrl-Z stops this program only by way of the child: when the child
// stops, so does this program (StopWithChild). A child that takes no notice of the key, or
// one whose process group the terminal cannot stop, keeps this program waiting for it. The
// handler is not passed on: the child starts with SIGTSTP at its default.
class FollowChildStops {
  public:
    FollowChildStops() {
        sigaction(SIGTSTP, nullptr, &previous_);
        if (previous_.sa_handler != SIG_IGN) {
            struct sigaction caught {};
            caught.sa_handler = KeepRunning;
            caught.sa_flags = SA_RESTART;
            sigemptyset(&caught.sa_mask);
            sigaction(SIGTSTP, &caught, nullptr);
        }
    }
    ~FollowChildStops() { sigaction(SIGTSTP, &previous_, nullptr); }
    FollowChildStops(const FollowChildStops&) = delete;
    FollowChildStops& operator=(const FollowChildStops&) = delete;

  private:
    struct sigaction previous_ {};
};

// The process group that has the terminal, or -1 when there is no terminal.
pid_t ForegroundGroup() {
    return isatty(STDIN_FILENO) ? tcgetpgrp(STDIN_FILENO) : -1;
}

// Gives the terminal back to `group` (a child with a process group of its own that had it).
void GiveTerminalTo(pid_t group) {
    if (group <= 0 || group == tcgetpgrp(STDIN_FILENO)) {
        return;
    }
    sigset_t ttou;
    sigset_t previous;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &previous);
    tcsetpgrp(STDIN_FILENO, group);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

// The child has stopped: this program stops too, leaving the terminal as the child left it,
// so that the user's shell sees the job stopped. Continued, it gives the terminal back to the
// child if the child had it, and continues the child. Where job control is off (the process
// group is orphaned) the stop does not take, and the child is continued at once.
void StopWithChild(pid_t pid) {
    const pid_t foreground = ForegroundGroup();
    struct sigaction standard {};
    struct sigaction following {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGTSTP, &standard, &following);
    raise(SIGTSTP);
    sigaction(SIGTSTP, &following, nullptr);
    if (foreground != getpgrp()) {
        GiveTerminalTo(foreground);
    }
    kill(pid, SIGCONT);
}

int WaitFor(pid_t pid) {
    FollowChildStops follow;
    int status = 0;
    for (;;) {
        if (waitpid(pid, &status, WUNTRACED) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return 255;
        }
        if (!WIFSTOPPED(status)) {
            break;
        }
        StopWithChild(pid);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}

}  // namespace

ChildResult RunChild(const ChildSpec& spec) {
    const Environment& environment = spec.environment ? *spec.environment : SystemEnvironment();
    std::string program = spec.program;
    if (program.find('/') == std::string::npos) {
        const auto found = FindProgram(program, environment);
        if (!found) {
            return {StartFailure::NotFound, 0};
        }
        program = *found;
    }
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), spec.arguments.begin(), spec.arguments.end());
    std::vector<std::string> envp = environment.Entries();
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);

    SpawnSetup setup;
    setup.Apply(spec);
    IgnoreInterrupts ignore;
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), setup.actions(), setup.attributes(),
                                  argvPointers.data(), envpPointers.data());
    if (error != 0) {
        return {FailureFromErrno(error), 0};
    }
    return {StartFailure::None, WaitFor(pid)};
}

std::string CommandInterpreter(const Environment& environment) {
    for (const char* name : {"COMSPEC", "SHELL"}) {
        const auto value = environment.Get(name);
        if (value && !value->empty()) {
            return *value;
        }
    }
    return "/bin/sh";
}

std::vector<std::string> InterpreterArguments(std::string_view tail) {
    while (!tail.empty() && tail.front() == ' ') {
        tail.remove_prefix(1);
    }
    if (tail.empty()) {
        return {};
    }
    if (tail.size() >= 2 && tail[0] == '/' && UpperChar(tail[1]) == 'C') {
        tail.remove_prefix(2);
        while (!tail.empty() && tail.front() == ' ') {
            tail.remove_prefix(1);
        }
    }
    return {"-c", std::string(tail)};
}

ChildResult RunThroughInterpreter(std::string_view tail, const Environment& environment,
                                  const std::string& folder) {
    std::string interpreter = CommandInterpreter(environment);
    if (interpreter.find_first_of("/\\:") != std::string::npos) {
        const Resolved resolved = ResolvePath(interpreter, Lookup::Existing, environment);
        if (resolved.error != 0) {
            return {StartFailure::NotFound, 0};
        }
        interpreter = resolved.path;
    }
    ChildSpec spec;
    spec.program = interpreter;
    spec.arguments = InterpreterArguments(tail);
    spec.folder = folder;
    spec.environment = &environment;
    return RunChild(spec);
}

std::optional<std::string> FindProgram(std::string_view name, const Environment& environment,
                                       const std::string& firstFolder) {
    std::vector<std::string> folders;
    if (!firstFolder.empty()) {
        folders.push_back(firstFolder);
    }
    const std::string path = environment.Get("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto colon = path.find(':', start);
        const std::string folder =
            path.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        folders.push_back(folder.empty() ? "." : folder);
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    for (const std::string& folder : folders) {
        const Resolved resolved =
            ResolvePath(folder + "/" + std::string(name), Lookup::Existing, environment);
        if (resolved.error == 0 && IsExecutableFile(resolved.path)) {
            return resolved.path;
        }
    }
    return std::nullopt;
}

}  // namespace dos
