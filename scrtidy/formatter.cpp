#include "scrtidy/formatter.h"

#include <algorithm>

#include "scrtidy/characters.h"
#include "scrtidy/letter_case.h"
#include "scrtidy/line_shape.h"

namespace scrtidy {
namespace {

constexpr std::string_view kFormattingOff = ";SCRTIDY-";
constexpr std::string_view kFormattingOn = ";SCRTIDY+";

bool StartsWithNoCase(std::string_view work, std::string_view upperPrefix) {
    if (work.size() < upperPrefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
        if (UpperLetter(work[i]) != upperPrefix[i]) {
            return false;
        }
    }
    return true;
}

// A label line: at least two characters, the last a ":", the first a letter, and the first
// character that is neither a letter, a digit nor "_" a ":".
bool IsLabel(std::string_view work) {
    if (work.size() < 2 || work.back() != ':' || !Is(work.front(), kLetter)) {
        return false;
    }
    for (char c : work) {
        if (!Is(c, kLetter | kDigit) && c != '_') {
            return c == ':';
        }
    }
    return false;
}

// Writes `blanks` blanks and the text to `out`; returns the length written.
std::size_t Compose(int blanks, std::string_view text, char* out) {
    const auto count = static_cast<std::size_t>(blanks);
    FillBlanks(out, count);
    CopyBlocks(out + count, text.data(), text.size());
    return count + text.size();
}

// The blanks before a line by its work copy's length and its adjustments; brings `indent`, the
// current indent, up to date.
int Indent(int& indent, int baseIndent, std::size_t workLength, Adjustments adjustments) {
    const int length = static_cast<int>(workLength);
    indent -= adjustments.before;
    if (indent < baseIndent) {
        indent = baseIndent;
    } else if (length + indent > kRightBound) {
        // A work copy longer than the bound itself is written with no indent.
        indent = std::max(kRightBound - length, 0);
    }
    if (indent - adjustments.outdent < 1) {
        adjustments.outdent = 0;
    }
    const int blanks = std::max(indent - adjustments.outdent, 0);
    indent += adjustments.after;
    return blanks;
}

}  // namespace

Formatter::Formatter(const RunSettings& settings)
    : blocks_(MakeBlockTable(settings)),
      labelsFlush_(settings.labelsFlush),
      baseIndent_(settings.baseIndent),
      labelCase_(settings.labelCase),
      caser_(WordCases{settings.reservedCase, settings.variableCase, settings.labelCase}),
      recase_(!settings.fast &&
              (ChangesText(settings.reservedCase) || ChangesText(settings.variableCase) ||
               ChangesText(settings.labelCase))),
      indent_(settings.baseIndent) {}

std::size_t Formatter::FormatInto(std::string_view raw, char* out) {
    const LineShape shape = ShapeOf(raw);
    if (shape.text == shape.textEnd) {
        return 0;
    }
    const std::string_view text = raw.substr(shape.text, shape.textEnd - shape.text);
    const std::size_t workLength = shape.workEnd - shape.text;
    const std::string_view work = text.substr(0, workLength);
    if (work.front() == ';') {
        if (StartsWithNoCase(work, kFormattingOff)) {
            formatting_ = false;
        } else if (StartsWithNoCase(work, kFormattingOn)) {
            formatting_ = true;
        }
    }
    if (!formatting_) {
        CopyBlocks(out, raw.data(), raw.size());
        return raw.size();
    }
    const bool label = IsLabel(work);
    Adjustments adjustments;
    const bool indented = label ? !labelsFlush_ : blocks_.LookUp(work, adjustments);
    const int blanks = indented ? Indent(indent_, baseIndent_, workLength, adjustments) : 0;
    const std::size_t size = Compose(blanks, text, out);
    if (label) {
        ApplyCase(out + blanks, text.size(), labelCase_);
    } else if (recase_) {
        RecaseWords(out + blanks, text.size(), caser_);
    }
    return size;
}

std::string_view Formatter::Format(std::string_view raw) {
    std::copy(raw.begin(), raw.end(), raw_.begin());
    const std::size_t size = FormatInto(std::string_view(raw_.data(), raw.size()), line_.data());
    return std::string_view(line_.data(), size);
}

}  // namespace scrtidy
