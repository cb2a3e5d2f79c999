/*
 * Starts a program with fork and exec, its standard streams tied to two pipes. The parent feeds
 * the input, closes it, reads the output to its end and only then collects the exit status. The
 * argument list is built before the fork, so the child need not allocate memory for it.
 */
#include "platform/dos/testing/program_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace dos::testing {
namespace {

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void StartChild(const ProgramRun& run, const std::string& path, char** argv, int input,
                             int output) {
    // The copies made by dup2 stay open across exec, while the pipe ends themselves are closed by
    // O_CLOEXEC.
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // Ignored signals would stay ignored in the new program, and the test process may ignore
    // these.
    signal(SIGXFSZ, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    if (run.fileSizeLimit) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(*run.fileSizeLimit);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (!run.folder.empty() && chdir(run.folder.c_str()) != 0) {
        _exit(126);
    }
    execv(path.c_str(), argv);
    _exit(127);
}

int WaitFor(pid_t pid) {
    int status = 0;
    // A signal handled in the parent can interrupt the wait, which is then simply repeated.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    // A program ended by signal 9 gives 137, as in a shell.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace

std::string BuiltProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return name;
    }
    const char* bin = std::getenv("KESTREL_BIN_DIR");
    return std::string(bin != nullptr ? bin : "build/bin") + "/" + name;
}

ProgramEnd RunProgram(const ProgramRun& run) {
    const std::string path = BuiltProgram(run.program);
    std::vector<std::string> words{path};
    words.insert(words.end(), run.arguments.begin(), run.arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, which must not change or move from here on.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        StartChild(run, path, argv.data(), input[0], output[1]);
    }
    close(input[0]);
    // While the parent held this end open, ReadAll would never see the end of the output.
    close(output[1]);
    // The inputs of the tables are far smaller than a pipe holds.
    [[maybe_unused]] const ssize_t written = write(input[1], run.input.data(), run.input.size());
    close(input[1]);
    ProgramEnd end;
    // Read before waiting: a child that fills the pipe would otherwise block, and the wait would
    // never end.
    end.output = ReadAll(output[0]);
    close(output[0]);
    end.status = pid < 0 ? -1 : WaitFor(pid);
    return end;
}

}  // namespace dos::testing
