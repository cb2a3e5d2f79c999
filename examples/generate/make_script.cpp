// Writes sample script sources for the script formatter: SAMPLE.KSC, a log-on script for a
// made-up board written without care for indentation or letter case, or, for benchmarks, a
// long script of about the given number of lines. Lines end with CR LF.
//
//   make_script OUTPUT_FOLDER
//   make_script --lines COUNT FILE

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// Labels and the jumps to them differ in letter case, as in START: with goto Start and read_mail:
// with gosub Read_Mail, so the script holds together only for a reader that ignores case in
// labels.
const std::string_view kSample[] = {
    ";  NIGHTHAWK BBS log-on script (a made-up board)",
    ";  dials, answers the log-on questions, and picks up new mail",
    "set N1 0",
    "set s1 \"Night Owl\"",
    "    DIAL \"1-212-555-0101\"",
    "START:",
    "waitfor \"CONNECT\" 60",
    "IF not found",
    "inc n1",
    "   if N1 GT 5",
    "message \"No answer after five tries\"",
    "exit",
    "   ENDIF",
    "pause 30",
    "  goto Start",
    "EndIf",
    "WaitFor \"First name?\" ; the board asks for the name first",
    "transmit s1;note: the name stays as typed",
    "Transmit \"^M\"",
    "waitfor \"Password:\"",
    "   transmit s2 ; from the dialing entry",
    "Transmit \"^M\"",
    "switch N2",
    "case 1",
    "gosub Read_Mail",
    "endcase",
    "CASE 2",
    "gosub read_files",
    "ENDCASE",
    "default",
    "message \"Nothing to do today\"",
    "endcase",
    "endswitch",
    "",
    ";SCRTIDY-",
    "    TABLE  1  2  3",
    "    TABLE  4  5  6",
    ";SCRTIDY+",
    "hangup",
    "exit",
    "",
    "read_mail:",
    "transmit \"M\"",
    "waitfor \"More?\" ; answer every prompt",
    "return",
    "Read_Files: ; new files since the last call",
    "transmit \"F\"",
    "\tpause 2",
    "RETURN",
};

// One block of the long script; NNN becomes a running number, so that labels differ.
const std::string_view kBlock[] = {
    ";  block NNN: try the board and read what is new",
    "set n1 0",
    "Try_NNN:",
    "dial \"1-212-555-0101\"",
    "waitfor \"CONNECT\" 60",
    "if not found",
    "    inc N1",
    "if n1 gt 5",
    "message \"No answer after five tries\"",
    "goto Done_NNN",
    "endif",
    "  goto try_NNN",
    "else",
    "transmit s1 ; the name as typed",
    "Transmit \"^M\"",
    "   waitfor \"Password:\"",
    "transmit S2",
    "switch n2",
    "case 1",
    "gosub Read_Mail",
    "endcase",
    "default",
    "message \"Nothing to do today\" ; STAYS AS IT IS",
    "endcase",
    "endswitch",
    "ENDIF",
    "Done_NNN:",
    "hangup",
    "",
};

// The line end is written out here, so the stream must be open in binary mode: in text mode some
// systems would turn the line feed into CR LF once more.
bool WriteLine(std::ofstream& out, std::string_view line) {
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.write("\r\n", 2);
    return static_cast<bool>(out);
}

// The folder must exist already, since opening a file does not create it. A failed open or write
// leaves the stream in its failed state, and later writes do not clear that, so the result of each
// WriteLine can go unread.
bool WriteSample(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    for (std::string_view line : kSample) {
        WriteLine(out, line);
    }
    return static_cast<bool>(out);
}

// The count is looked at only between blocks, so the file ends with a whole block and may run past
// the number asked for. A block has 29 lines: asking for 30 gives two blocks, 58 lines. Zero or
// less gives an empty file.
bool WriteLong(const std::string& path, long lines) {
    std::ofstream out(path, std::ios::binary);
    std::string line;
    for (long written = 0, block = 0; written < lines; ++block) {
        const std::string number = std::to_string(block);
        for (std::string_view model : kBlock) {
            line.assign(model);
            // Only the first NNN is replaced, so a model line may hold one at most. The number
            // goes in without padding: block 0 turns Try_NNN: into Try_0:, and block 12 into
            // Try_12:.
            if (const auto at = line.find("NNN"); at != std::string::npos) {
                line.replace(at, 3, number);
            }
            WriteLine(out, line);
            ++written;
        }
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        return WriteSample(std::string(argv[1]) + "/SAMPLE.KSC") ? 0 : 1;
    }
    if (argc == 4 && std::string_view(argv[1]) == "--lines") {
        // atol gives 0 for text that is not a number, which writes an empty file and still counts
        // as success.
        return WriteLong(argv[3], std::atol(argv[2])) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: make_script OUTPUT_FOLDER | make_script --lines COUNT FILE\n");
    return 2;
}
