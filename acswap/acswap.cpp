/*
 * Checks the argument count and the arguments, then copies; the failure summary follows only a
 * failed copy, since argument faults print their own message.
 */
#include "acswap/acswap.h"

#include "acswap/args.h"
#include "acswap/messages.h"
#include "acswap/process.h"

namespace acswap {

int run(const std::vector<std::string>& argv, std::FILE* out) {
    if (argv.size() != 4) {
        syntax(out);
        return 1;
    }
    arguments args;
    if (get_args(argv, args, out) == -1) {
        return 1;
    }
    if (process(args, out) == -1) {
        std::fputs(failure_summary, out);
        return 1;
    }
    return 0;
}

}  // namespace acswap
