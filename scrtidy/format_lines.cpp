/*
 * Reads lines, formats them straight into the output buffer and echoes the result. FormatLines
 * sets up the reader, writer, echo and formatter, lets PartRun take what it can of a large input,
 * and gives the remainder to FormatEach.
 */
#include "scrtidy/format_lines.h"

#include "platform/dos/error.h"
#include "scrtidy/part_run.h"

namespace scrtidy {

namespace {

// Returned by a line's work to end the lines before the end.
constexpr int kEnough = -1;

}  // namespace

int FormatEach(LineReader& reader, Formatter& formatter, OutputFile& writer, LineEcho& echo,
               std::size_t upTo) {
    const int error = reader.EachLine([&](std::string_view raw, const MarksFrom* marks) {
        // A line that starts at or after `upTo` is left unformatted; kEnough stops the reader and
        // is turned into dos::kOk below.
        if (reader.PlaceOf(raw) >= upTo) {
            return kEnough;
        }
        char* line = writer.LineSpace(kLongestFormatted);
        const std::size_t size = formatter.FormatInto(raw, marks, line);
        if (const int error = writer.EndLine(size)) {
            return error;
        }
        // The text is read from the output buffer after EndLine, so EndLine must leave these bytes
        // in place.
        echo.Line(std::string_view(line, size));
        return dos::kOk;
    });
    return error == kEnough ? dos::kOk : error;
}

int FormatLines(dos::File& input, dos::File& output, const RunSettings& settings, Console& console,
                const PartPlan& plan, std::size_t bufferBytes) {
    LineReader reader(input, bufferBytes);
    LineEnd lineEnd = LineEnd::CarriageReturnLineFeed;
    if (const int error = reader.FirstLineEnd(lineEnd)) {
        return error;
    }
    OutputFile writer(output, lineEnd, bufferBytes);
    LineEcho echo(console, bufferBytes / 8);
    Formatter formatter(settings);
    std::uint64_t size = 0;
    // When the length cannot be had, the script is still formatted, line after line.
    if (input.Length(size) == dos::kOk && size >= plan.smallest) {
        PartRun parts(input, settings, lineEnd, plan);
        std::uint64_t reached = 0;
        if (const int error = parts.Format(size, formatter, writer, echo, reached)) {
            return error;
        }
        // The rest, and what was added since the size was taken, line after line.
        if (reached > 0) {
            if (const int error = input.Seek(reached)) {
                return error;
            }
            // FirstLineEnd has already read from the start of the input, so the reader must begin
            // afresh at the new place.
            reader.Restart();
        }
    }
    if (const int error = FormatEach(reader, formatter, writer, echo)) {
        return error;
    }
    return writer.Flush();
}

}  // namespace scrtidy
