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
#include "platform/dos/signals.h"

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
        AddChildDefaults(defaults);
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
            Redirect(handle, 0);
        }
    }
    // Gives the child `fd` as its descriptor `target`.
    void Redirect(int fd, int target) { posix_spawn_file_actions_adddup2(&actions_, fd, target); }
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

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return 255;
        }
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}

// Finds the program and starts it as `setup` says.
StartFailure Spawn(const ChildSpec& spec, SpawnSetup& setup, pid_t& pid) {
    const Environment& environment = spec.environment ? *spec.environment : SystemEnvironment();
    std::string program = spec.program;
    if (program.find('/') == std::string::npos) {
        const auto found = FindProgram(program, environment);
        if (!found) {
            return StartFailure::NotFound;
        }
        program = *found;
    }
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), spec.arguments.begin(), spec.arguments.end());
    std::vector<std::string> envp = environment.Entries();
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);
    const int error = posix_spawn(&pid, program.c_str(), setup.actions(), setup.attributes(),
                                  argvPointers.data(), envpPointers.data());
    return error != 0 ? FailureFromErrno(error) : StartFailure::None;
}

}  // namespace

ChildResult RunChild(const ChildSpec& spec) {
    SpawnSetup setup;
    setup.Apply(spec);
    IgnoreInterrupts ignore;
    pid_t pid = 0;
    const StartFailure failure = Spawn(spec, setup, pid);
    if (failure != StartFailure::None) {
        return {failure, 0};
    }
    return {StartFailure::None, WaitFor(pid)};
}

PipedChild StartPipedChild(const ChildSpec& spec, int errorOutput) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return {FailureFromErrno(errno), -1, -1};
    }
    ChildSpec own = spec;
    own.standardInput.clear();
    SpawnSetup setup;
    setup.Apply(own);
    setup.Redirect(ends[0], 0);
    if (errorOutput >= 0) {
        setup.Redirect(errorOutput, 2);
    }
    pid_t pid = 0;
    const StartFailure failure = Spawn(own, setup, pid);
    close(ends[0]);
    if (failure != StartFailure::None) {
        close(ends[1]);
        return {failure, -1, -1};
    }
    return {StartFailure::None, pid, ends[1]};
}

int WaitForChild(int pid) {
    return WaitFor(pid);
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
