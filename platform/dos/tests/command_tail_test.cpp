#include "platform/dos/command_tail.h"

#include <gtest/gtest.h>

#include "platform/dos/child.h"

namespace dos {
namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandTail, SplitsAsTheCStartUpCodeDid) {
    struct Case {
        const char* tail;
        Words words;
    } const cases[] = {
        {"a b", {"a", "b"}},
        {"\"two words\" x", {"two words", "x"}},
        {"C:\\DL\\ x", {"C:\\DL\\", "x"}},
        {"\"C:\\DL\\\\\" x", {"C:\\DL\\", "x"}},
        {"a\\\"b", {"a\"b"}},
        {"\"\"", {""}},
        {"", {}},
        {" \t ", {}},
        {"  -r\tfile.zip  now ", {"-r", "file.zip", "now"}},
        {"a\\\\\\\"b", {"a\\\"b"}},       // 3 backslashes: one, then a literal quote
        {"a\\\\\"b c\"", {"a\\b c"}},     // 2 backslashes: one, and the quote opens
        {"a\\\\b", {"a\\\\b"}},           // not before a quote: kept as they are
        {"x\"y z\"w v", {"xy zw", "v"}},  // quotes inside a word
        {"\"open to the end", {"open to the end"}},
        {"a \"\" b", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitCommandTail(c.tail), c.words) << c.tail;
    }
}

// Whatever the text, a shell given the quoted word sees that text as one argument.
TEST(QuoteForInterpreter, TheShellSeesOneWordAsItStands) {
    for (const std::string text : {"plain", "it's", "x;touch P1", "$(exit 9)", "a\nb", "'", ""}) {
        MapEnvironment environment{{"COMSPEC", "/bin/sh"}, {"EXPECTED", text}};
        const std::string tail = "/C set -- " + QuoteForInterpreter(text) +
                                 "; test $# = 1 && test \"$1\" = \"$EXPECTED\"";
        EXPECT_EQ(RunThroughInterpreter(tail, environment).exitCode, 0) << text;
    }
}

}  // namespace
}  // namespace dos
