// scrtidy's formatter from any bytes: the first 14 bytes are the values of the settings record,
// the rest is a script. Lines are read as the line rules say whatever the reader's buffer size,
// and the first line end is the one the file is written back with;
// each line comes out as its own text, only re-cased, after an indent that keeps within the
// right bound; lines between ";SCRTIDY-" and ";SCRTIDY+" come out as they went in; a line
// formatted where the reader holds it comes out as a copy of it does; and the script formatted
// in small parts on other threads comes out, in the file and on the console, as it does line
// after line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/scratch_folder.h"
#include "platform/dos/file.h"
#include "scrtidy/command_line.h"
#include "scrtidy/console.h"
#include "scrtidy/format_lines.h"
#include "scrtidy/formatter.h"
#include "scrtidy/line_reader.h"
#include "scrtidy/settings.h"
#include "scrtidy/tests/byte_console.h"

namespace {

using fuzz::Check;
using Lines = std::vector<std::string>;

// The line rules, one byte at a time.
Lines ReferenceLines(std::string_view bytes) {
    Lines lines;
    std::string line;
    std::size_t i = 0;
    const auto endOfLine = [&] {
        if (bytes[i++] == '\r' && i < bytes.size() && bytes[i] == '\n') {
            ++i;
        }
    };
    while (i < bytes.size()) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.push_back(line);
            line.clear();
            endOfLine();
            continue;
        }
        line += bytes[i++];
        if (line.size() == scrtidy::kLongestLine) {
            lines.push_back(line);
            line.clear();
            if (i < bytes.size() && (bytes[i] == '\r' || bytes[i] == '\n')) {
                endOfLine();
            }
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

Lines ReadLines(const std::string& path, std::size_t bufferSize) {
    dos::File file;
    Check(file.Open(path, dos::OpenMode::Read) == 0, "the script opens");
    scrtidy::LineReader reader(file, bufferSize);
    Lines lines;
    for (;;) {
        std::string_view line;
        bool got = false;
        Check(reader.Next(line, got) == 0, "a readable script reads without fault");
        if (!got) {
            return lines;
        }
        Check(line.size() <= scrtidy::kLongestLine, "a line holds 255 characters at most");
        lines.emplace_back(line);
    }
}

void CheckFirstLineEnd(const std::string& path, std::string_view bytes) {
    dos::File file;
    Check(file.Open(path, dos::OpenMode::Read) == 0, "the script opens");
    scrtidy::LineReader reader(file, 1 << 16);
    scrtidy::LineEnd end = scrtidy::LineEnd::CarriageReturnLineFeed;
    Check(reader.FirstLineEnd(end) == 0, "a readable script reads without fault");
    const std::size_t first = bytes.find_first_of(std::string_view("\r\n", 2));
    const bool lineFeed = first != std::string_view::npos && bytes[first] == '\n';
    Check((end == scrtidy::LineEnd::LineFeed) == lineFeed, "the first line end is the first found");
}

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto upper = [](char c) {
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        };
        if (upper(a[i]) != upper(b[i])) {
            return false;
        }
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameLetters(text.substr(0, prefix.size()), prefix);
}

void CheckFormatting(const Lines& lines, const scrtidy::RunSettings& settings) {
    scrtidy::Formatter formatter(settings);
    bool formatting = true;
    for (const std::string& raw : lines) {
        const std::string_view text = scrtidy::TrimBlanks(raw);
        const std::string_view out = formatter.Format(raw);
        if (StartsWithNoCase(text, ";SCRTIDY-")) {
            formatting = false;
        } else if (StartsWithNoCase(text, ";SCRTIDY+")) {
            formatting = true;
        }
        if (!formatting && !text.empty()) {
            Check(out == raw, "lines that are not formatted stay as they are");
            continue;
        }
        Check(out.size() >= text.size(), "a line keeps its text");
        const std::size_t blanks = out.size() - text.size();
        Check(out.substr(0, blanks).find_first_not_of(' ') == std::string_view::npos,
              "the indent is blanks");
        Check(SameLetters(out.substr(blanks), text), "a line keeps its text but for case");
        Check(blanks <= static_cast<std::size_t>(scrtidy::kRightBound),
              "no indent reaches past the right bound");
    }
}

// The lines as read, formatted where the reader holds them, come out as copies of them do.
void CheckFormattingInPlace(const std::string& path, const scrtidy::RunSettings& settings) {
    dos::File file;
    Check(file.Open(path, dos::OpenMode::Read) == 0, "the script opens");
    scrtidy::LineReader reader(file, 1 << 16);
    scrtidy::Formatter inPlace(settings);
    scrtidy::Formatter copies(settings);
    std::vector<char> out(scrtidy::kLongestFormatted + scrtidy::kBlockSlack);
    for (;;) {
        std::string_view line;
        bool got = false;
        Check(reader.Next(line, got) == 0, "a readable script reads without fault");
        if (!got) {
            return;
        }
        const std::size_t size = inPlace.FormatInto(line, reader.LineMarks(), out.data());
        const std::string copy(line);
        Check(std::string_view(out.data(), size) == copies.Format(copy),
              "a line formatted in place comes out as its copy does");
    }
}

using scrtidy::testing::ByteConsole;

struct Formatted {
    int error = 0;
    std::string file;
    std::string console;

    bool operator==(const Formatted&) const = default;
};

Formatted FormatWith(const std::string& path, const scrtidy::RunSettings& settings,
                     const scrtidy::PartPlan& plan) {
    dos::File input;
    Check(input.Open(path, dos::OpenMode::ReadRegular) == 0, "the script opens");
    const std::string outPath = fuzz::WriteScratchFile("OUT.KSC", "");
    Formatted formatted;
    {
        dos::File output;
        Check(output.Open(outPath, dos::OpenMode::Create) == 0, "the output opens");
        ByteConsole console;
        { formatted.error = scrtidy::FormatLines(input, output, settings, console, plan, 1 << 16); }
        formatted.console = console.bytes;
    }
    formatted.file = fuzz::ReadScratchFile("OUT.KSC");
    return formatted;
}

// Parts of 1 to 63 bytes on one or two workers, part ends looked for 1 or 8 bytes far.
void CheckInParts(const std::string& path, const scrtidy::RunSettings& settings,
                  std::uint8_t choice) {
    const scrtidy::PartPlan lineAfterLine = {UINT64_MAX, 1, 1, 1};
    const scrtidy::PartPlan parts = {0, 1u + (choice >> 1 & 31u) * 2u, 1u + (choice >> 6 & 1u),
                                     1u + (choice >> 7) * 7u};
    Check(FormatWith(path, settings, parts) == FormatWith(path, settings, lineAfterLine),
          "a script formatted in parts comes out as it does line after line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < scrtidy::kValuesSize + 1) {
        return 0;
    }
    scrtidy::SettingsValues values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<char>(data[i]);
    }
    scrtidy::RunSettings settings =
        scrtidy::DecodeSettings(scrtidy::WithValues(scrtidy::EmbeddedRecord(), values));
    const std::uint8_t choice = data[scrtidy::kValuesSize];
    settings.fast = choice & 1;
    const std::string_view script(reinterpret_cast<const char*>(data) + scrtidy::kValuesSize + 1,
                                  size - scrtidy::kValuesSize - 1);
    const std::string path = fuzz::WriteScratchFile("SCRIPT.KSC", script);
    const Lines lines = ReadLines(path, 1 << 16);
    Check(ReadLines(path, 1 + choice * 4) == lines, "the buffer size does not change the lines");
    Check(ReferenceLines(script) == lines, "lines follow the line rules");
    CheckFirstLineEnd(path, script);
    CheckFormatting(lines, settings);
    CheckFormattingInPlace(path, settings);
    CheckInParts(path, settings, choice);
    return 0;
}
