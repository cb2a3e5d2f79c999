/*
 * Answers the two standard options and builds their texts. Each answer is made as a string, given
 * a line end if it lacks one and written to standard output, and the outcome of the write becomes
 * the exit status.
 */
#include "platform/cli/standard_options.h"

#include <cstdio>

namespace cli {
namespace {

int Print(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // Buffered output may fail only when it is flushed, for instance on a full disk, so the flush
    // counts towards the status.
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

std::string WithLineEnd(std::string_view text) {
    std::string line(text);
    if (!line.ends_with('\n')) {
        line += '\n';
    }
    return line;
}

}  // namespace

std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv, std::string_view program,
                                       std::string_view help) {
    // With argc 1, argv[1] is a null pointer, from which no string_view may be built.
    if (argc < 2) {
        return std::nullopt;
    }
    const std::string_view first = argv[1];
    if (first == "--help") {
        return Print(WithLineEnd(help));
    }
    if (first == "--version") {
        return Print(WithLineEnd(VersionLine(program)));
    }
    return std::nullopt;
}

std::string Synopsis(std::string_view program, std::string_view arguments) {
    std::string text = "Usage: ";
    text.append(program);
    if (!arguments.empty()) {
        text.append(" ").append(arguments);
    }
    text.append("\n");
    text.append("See the manual page ").append(program).append("(1) for more.\n");
    return text;
}

std::string VersionLine(std::string_view program) {
    return std::string(program) + " (Kestrel tools) " KESTREL_VERSION;
}

}  // namespace cli
