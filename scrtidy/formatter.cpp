#include "scrtidy/formatter.h"

#include <algorithm>
#include <cstring>

#include "scrtidy/characters.h"
#include "scrtidy/command_line.h"
#include "scrtidy/letter_case.h"

namespace scrtidy {
namespace {

constexpr std::string_view kFormattingOff = ";SCRTIDY-";
constexpr std::string_view kFormattingOn = ";SCRTIDY+";

// The length of the work copy: the text cut before the first ";" at its second character or
// later that is outside double quotes, with blanks removed at the end again. The work copy is
// the text up to there in capitals; it decides how the line is indented but is never written.
std::size_t WorkLength(std::string_view text) {
    std::size_t cut = text.size();
    std::size_t quotes = 0;
    std::size_t counted = 0;
    for (std::size_t semicolon = text.find(';', 1); semicolon != std::string_view::npos;
         semicolon = text.find(';', semicolon + 1)) {
        quotes += static_cast<std::size_t>(
            std::count(text.data() + counted, text.data() + semicolon, '"'));
        counted = semicolon;
        if (quotes % 2 == 0) {
            cut = semicolon;
            break;
        }
    }
    while (cut > 0 && text[cut - 1] == ' ') {
        --cut;
    }
    return cut;
}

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

// The first token of the work copy where it can be a block keyword: ";" for a comment line,
// a word otherwise. Other tokens match no keyword and give an empty view.
std::string_view FirstToken(std::string_view work, char* upper) {
    if (work.front() == ';') {
        return ";";
    }
    if (!Is(work.front(), kWordStarter) || work.front() == '"') {
        return {};
    }
    std::size_t end = 1;
    while (end < work.size() && !Is(work[end], kSeparator)) {
        ++end;
    }
    for (std::size_t i = 0; i < end; ++i) {
        upper[i] = UpperLetter(work[i]);
    }
    return std::string_view(upper, end);
}

// Writes `blanks` blanks and the text to `out`; returns the length written.
std::size_t Compose(int blanks, std::string_view text, char* out) {
    const auto count = static_cast<std::size_t>(blanks);
    std::memset(out, ' ', count);
    std::memcpy(out + count, text.data(), text.size());
    return count + text.size();
}

}  // namespace

BlockTable MakeBlockTable(const RunSettings& settings) {
    const int w = settings.fixedIndentWidth;
    BlockTable table = {{
        {";", "", "", 0},
        {"SWITCH", "", "ENDSWITCH", w != 0 ? w : 7},
        {"CASE", "", "ENDCASE", w != 0 ? w : 5},
        {"DEFAULT", "", "ENDCASE", w != 0 ? w : 5},
        {"IF", "ELSE", "ENDIF", w != 0 ? w : 3},
    }};
    if (!settings.commentsFlush) {
        table[0].opener = "";
    }
    return table;
}

Formatter::Formatter(const RunSettings& settings)
    : blocks_(MakeBlockTable(settings)),
      labelsFlush_(settings.labelsFlush),
      baseIndent_(settings.baseIndent),
      labelCase_(settings.labelCase),
      cases_{settings.reservedCase, settings.variableCase, settings.labelCase},
      recase_(!settings.fast &&
              (ChangesText(settings.reservedCase) || ChangesText(settings.variableCase) ||
               ChangesText(settings.labelCase))),
      indent_(settings.baseIndent) {
    for (const BlockRow& row : blocks_) {
        for (std::string_view word : {row.opener, row.middle, row.closer}) {
            if (!word.empty()) {
                blockStarts_[static_cast<unsigned char>(word.front())] = true;
            }
        }
    }
}

bool Formatter::LookUpBlock(std::string_view firstToken, Adjustments& adjustments) const {
    if (firstToken.empty() || !blockStarts_[static_cast<unsigned char>(firstToken.front())]) {
        return true;
    }
    for (const BlockRow& row : blocks_) {
        const bool opener = firstToken == row.opener;
        const bool middle = !opener && firstToken == row.middle;
        const bool closer = !opener && !middle && firstToken == row.closer;
        if (!opener && !middle && !closer) {
            continue;
        }
        if (row.width == 0) {
            return false;
        }
        adjustments.after = opener ? row.width : 0;
        adjustments.outdent = middle ? row.width : 0;
        adjustments.before = closer ? row.width : 0;
        return true;
    }
    return true;
}

int Formatter::Indent(std::size_t workLength, Adjustments adjustments) {
    const int length = static_cast<int>(workLength);
    indent_ -= adjustments.before;
    if (indent_ < baseIndent_) {
        indent_ = baseIndent_;
    } else if (length + indent_ > kRightBound) {
        // A work copy longer than the bound itself is written with no indent.
        indent_ = std::max(kRightBound - length, 0);
    }
    if (indent_ - adjustments.outdent < 1) {
        adjustments.outdent = 0;
    }
    const int blanks = std::max(indent_ - adjustments.outdent, 0);
    indent_ += adjustments.after;
    return blanks;
}

std::size_t Formatter::FormatLabel(std::string_view text, std::size_t workLength, char* out) {
    const int blanks = labelsFlush_ ? 0 : Indent(workLength, {});
    const std::size_t size = Compose(blanks, text, out);
    ApplyCase(out + blanks, text.size(), labelCase_);
    return size;
}

std::size_t Formatter::FormatInto(std::string_view raw, char* out) {
    const std::string_view text = TrimBlanks(raw);
    if (text.empty()) {
        return 0;
    }
    const std::size_t workLength = WorkLength(text);
    const std::string_view work = text.substr(0, workLength);
    if (StartsWithNoCase(work, kFormattingOff)) {
        formatting_ = false;
    } else if (StartsWithNoCase(work, kFormattingOn)) {
        formatting_ = true;
    }
    if (!formatting_) {
        std::memcpy(out, raw.data(), raw.size());
        return raw.size();
    }
    if (IsLabel(work)) {
        return FormatLabel(text, workLength, out);
    }
    char upper[kLongestLine];
    Adjustments adjustments;
    const bool indented = LookUpBlock(FirstToken(work, upper), adjustments);
    const int blanks = indented ? Indent(workLength, adjustments) : 0;
    const std::size_t size = Compose(blanks, text, out);
    if (recase_) {
        RecaseWords(out + blanks, text.size(), cases_);
    }
    return size;
}

std::string_view Formatter::Format(std::string_view raw) {
    return std::string_view(line_.data(), FormatInto(raw, line_.data()));
}

}  // namespace scrtidy
