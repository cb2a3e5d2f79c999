/*
 * Turns the command-line strings into checked arguments, printing one message and giving -1 at the
 * first fault. Names are looked up as typed and put in upper case only near the end, so the
 * message about a missing input file shows the user's own spelling. The test for one file under
 * two names comes last because it needs both finished names.
 */
#include "acswap/args.h"

#include "acswap/messages.h"
#include "platform/dos/error.h"
#include "platform/dos/file_identity.h"
#include "platform/dos/names.h"
#include "platform/dos/resolve.h"

namespace acswap {
namespace {

// Counts the name as typed, before any extension: 76 characters without a dot become 80.
constexpr std::size_t longest_name = 76;

// A dot in a folder part counts too, so TERM.V1/OLD stays as it is.
std::string with_extension(const std::string& name) {
    return name.find('.') == std::string::npos ? name + ".DIR" : name;
}

bool exists(const std::string& name) {
    return dos::ResolvePath(name, dos::Lookup::Existing).error == dos::kOk;
}

// "1-" and three decimal digits.
bool is_area(const std::string& area) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return area.size() == 5 && area[0] == '1' && area[1] == '-' && digit(area[2]) &&
           digit(area[3]) && digit(area[4]);
}

// The same name in any case, or two spellings (relative and absolute, through a link) of one
// existing file.
bool name_one_file(const std::string& old_file, const std::string& new_file) {
    return dos::EqualNoCase(old_file, new_file) || dos::SameExistingFile(old_file, new_file);
}

int fail(std::FILE* out, const char* message) {
    std::fputs(message, out);
    return -1;
}

}  // namespace

void syntax(std::FILE* out) {
    std::fputs(syntax_text, out);
}

// Needs four strings in `argv`, which run has made sure of. After -1, `args` may be partly filled.
int get_args(const std::vector<std::string>& argv, arguments& args, std::FILE* out) {
    if (argv[0].size() > longest_name) {
        return fail(out, old_name_too_long);
    }
    args.old_file = with_extension(argv[0]);
    if (!exists(args.old_file)) {
        std::fprintf(out, no_input_file, args.old_file.c_str());
        return -1;
    }
    if (argv[1].size() > longest_name) {
        return fail(out, new_name_too_long);
    }
    args.new_file = with_extension(argv[1]);
    if (!is_area(argv[2])) {
        return fail(out, bad_old_area);
    }
    if (!is_area(argv[3])) {
        return fail(out, bad_new_area);
    }
    args.old_area = argv[2];
    args.new_area = argv[3];
    args.old_file = dos::UpperCase(args.old_file);
    args.new_file = dos::UpperCase(args.new_file);
    if (name_one_file(args.old_file, args.new_file)) {
        return fail(out, same_file);
    }
    return 0;
}

}  // namespace acswap
