/*
 * Collects the listing with plain line feeds, counting lines as it goes, and turns them into CR LF
 * in one last pass. The heading is put in when the first entry that is not blank turns up, which
 * leaves an all-blank directory with an empty text. Page breaks depend on the line count, so the
 * two line constants must agree with the line feeds actually written.
 */
#include "odx/core/listing.h"

#include "odx/core/code_texts.h"

namespace odx {
namespace {

// The line feeds in Heading: 6 above the title, 1 after it, 3 after the underline and 2 after the
// column names.
constexpr int kHeadingLines = 12;
constexpr int kLinesAfterFormFeed = 6;

std::string RightAligned(std::string_view text, std::size_t width) {
    // Sizes are unsigned, so a text wider than the column must not reach the subtraction; it is
    // returned uncut.
    std::string aligned(text.size() < width ? width - text.size() : 0, ' ');
    return aligned.append(text);
}

std::string LeftAligned(std::string_view text, std::size_t width) {
    std::string aligned(text);
    if (aligned.size() < width) {
        aligned.resize(width, ' ');
    }
    return aligned;
}

std::string Heading() {
    const std::string indent(29, ' ');
    return std::string(6, '\n') + indent + "Dialing Directory\n" + indent +
           "------- ---------\n\n\n" + "     NAME" + std::string(36, ' ') +
           "NUMBER   BAUD PDS D P SCRIPT\n\n";
}

// DOS text mode: each line feed goes out as CR LF.
std::string InTextMode(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

}  // namespace

std::string ListingLine(const dirfile::DirectoryEntry& entry, int index) {
    std::string line = RightAligned(std::to_string(index + 1), 3) + "- ";
    line += LeftAligned(entry.Name.Text(), 25);
    line += RightAligned(entry.PhoneNumber.Text(), 21);
    line += ' ';
    // The rate is not padded here, so the columns after it line up only as far as BaudText gives
    // texts of equal width.
    line += BaudText(entry.BaudRate);
    line += ' ';
    line += ParityLetter(entry.Parity);
    line += DigitOf(entry.DataBits);
    line += DigitOf(entry.StopBits);
    line += ' ';
    line += DuplexLetter(entry.Duplex);
    line += ' ';
    line += PortCharacter(entry.Port);
    line += ' ';
    line += entry.Script.Text();
    return line;
}

std::string DirectoryListing(const DirectoryImage& image, ListingTarget target) {
    std::string text;
    int lines = 0;
    for (int index = 0; index < kEntryCount; ++index) {
        const dirfile::DirectoryEntry& entry = image.Entry(index);
        if (dirfile::IsBlank(entry)) {
            continue;
        }
        // Checked before a line is added, not after: 46 entries fill the first page without
        // starting a second, and the 47th finds lines at 58 and brings the break.
        if (target == ListingTarget::Printer && lines >= kPageLines) {
            text += '\f' + std::string(kLinesAfterFormFeed, '\n');
            lines = kLinesAfterFormFeed;
        }
        if (text.empty()) {
            text = Heading();
            lines = kHeadingLines;
        }
        text += ListingLine(entry, index) + '\n';
        ++lines;
    }
    if (target == ListingTarget::Printer && !text.empty()) {
        text += '\f';
    }
    return InTextMode(text);
}

}  // namespace odx
