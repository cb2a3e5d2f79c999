/*
 * Turns script lines into their formatted form, one call for each line. Each public way in ends in
 * FormatMarked, which finds where the line's text begins and ends, and FormatShaped then settles
 * the directive, the label test, the keyword adjustments, the blanks and the letter case, in that
 * order. The current indent and the on/off switch stay in the object from call to call, so lines
 * must come in script order unless SetState is called first.
 */
#include "scrtidy/formatter.h"

#include <algorithm>
#include <bit>

#include "scrtidy/characters.h"
#include "scrtidy/letter_case.h"
#include "scrtidy/line_shape.h"

namespace scrtidy {
namespace {

constexpr std::string_view kFormattingOff = ";SCRTIDY-";
constexpr std::string_view kFormattingOn = ";SCRTIDY+";

// Only `work` is turned to capitals, so a prefix holding a small letter would never match it.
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

// Whether the first character of `work` that is neither a letter, a digit nor "_" is a ":".
bool FirstOtherIsColon(std::string_view work) {
    for (char c : work) {
        if (!Is(c, kLetter | kDigit) && c != '_') {
            return c == ':';
        }
    }
    // A text made up of nothing but letters, digits and "_" holds no colon to find.
    return false;
}

// Whether the work copy `work` is one of the directives that switch formatting off and on.
[[gnu::always_inline]] inline LineEffect::Switch DirectiveOf(std::string_view work) {
    if (work.front() != ';') {
        return LineEffect::Switch::None;
    }
    // Only the beginning is compared, so whatever follows the directive on its line is ignored.
    if (StartsWithNoCase(work, kFormattingOff)) {
        return LineEffect::Switch::Off;
    }
    return StartsWithNoCase(work, kFormattingOn) ? LineEffect::Switch::On
                                                 : LineEffect::Switch::None;
}

// A label line: at least two characters, the last a ":", the first a letter, and the first
// character that is neither a letter, a digit nor "_" a ":".
[[gnu::always_inline]] inline bool IsLabel(std::string_view work) {
    // "LOOP1:" passes and "A B:" fails at its blank; "A:B:" passes too, since only the first other
    // character and the last one are looked at.
    return work.size() >= 2 && work.back() == ':' && Is(work.front(), kLetter) &&
           FirstOtherIsColon(work);
}

// Writes `blanks` blanks and the text to `out`; returns the length written.
[[gnu::always_inline]] inline std::size_t Compose(int blanks, std::string_view text, char* out) {
    // `blanks` must not be negative, or the unsigned count would be huge; Indent holds its result
    // at 0 or more for this.
    const auto count = static_cast<std::size_t>(blanks);
    FillBlanks(out, count);
    CopyBlocks(out + count, text.data(), text.size());
    return count + text.size();
}

// The blanks before a line by its work copy's length and its adjustments; brings `indent`, the
// current indent, up to date.
[[gnu::always_inline]] inline int Indent(int& indent, int baseIndent, std::size_t workLength,
                                         Adjustments adjustments) {
    const int length = static_cast<int>(workLength);
    indent -= adjustments.before;
    // Both limits change the indent carried on to later lines, not just this line's blanks. With
    // 238 characters and an indent of 10, the indent drops to 2.
    if (indent < baseIndent) {
        indent = baseIndent;
    } else if (length + indent > kRightBound) {
        // A work copy longer than the bound itself is written with no indent.
        indent = std::max(kRightBound - length, 0);
    }
    // An outdent that would leave no blank is dropped whole, not shortened: indent 3 with outdent
    // 2 gives 1 blank, but indent 2 with outdent 2 gives 2. The outdent never reaches the carried
    // indent.
    if (indent - adjustments.outdent < 1) {
        adjustments.outdent = 0;
    }
    const int blanks = std::max(indent - adjustments.outdent, 0);
    // Added after the blanks are fixed, so it counts from the next line on. From indent 6 with
    // base 3, `before` 3 and `after` 3 put this line at 3 and the next at 6 again.
    indent += adjustments.after;
    return blanks;
}

// The length of the first token of `work`, which begins at `text` in a line so marked, if it is.
[[gnu::always_inline]] inline std::size_t FirstTokenLength(std::string_view work,
                                                           const MarksFrom* marks,
                                                           std::size_t text) {
    if (marks == nullptr || work.front() == ';') {
        return BlockKeywords::FirstTokenLength(work);
    }
    // The shift puts the text's first character at bit 0, which is cleared so that a separator
    // standing there cannot give a length of zero. For "IF X" at offset 4 the blank is bit 6, then
    // bit 2, so the length is 2. With no separator left the count is 64, and the minimum cuts it
    // to the work copy.
    const std::uint64_t after = (marks->Get(&BlockMarks::separators) >> text) & ~std::uint64_t{1};
    return std::min(static_cast<std::size_t>(std::countr_zero(after)), work.size());
}

}  // namespace

// `recase_` is settled once here, so a fast run, or one whose three cases all leave the text
// alone, skips the word pass on its lines.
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

[[gnu::always_inline]] inline bool Formatter::Indented(std::string_view work, bool label,
                                                       const MarksFrom* marks, std::size_t text,
                                                       Adjustments& adjustments) const {
    // A label is not looked up as a keyword, so its adjustments stay as the caller set them up.
    if (label) {
        return !labelsFlush_;
    }
    return blocks_.LookUp(work, FirstTokenLength(work, marks, text), adjustments);
}

[[gnu::always_inline]] inline std::size_t Formatter::FormatShaped(std::string_view raw,
                                                                  const LineShape& shape,
                                                                  const MarksFrom* marks, char* out,
                                                                  LineEffect* effect) {
    // A line without text comes out empty before the state is looked at, so it moves neither the
    // indent nor the switch.
    if (shape.text == shape.textEnd) {
        if (effect != nullptr) {
            *effect = {};
        }
        return 0;
    }
    const std::string_view text(raw.data() + shape.text, shape.textEnd - shape.text);
    const std::size_t workLength = shape.workEnd - shape.text;
    const std::string_view work(text.data(), workLength);
    const LineEffect::Switch directive = DirectiveOf(work);
    // Switched before the line itself is handled: the line that turns formatting off is already
    // copied as it was read, and the one that turns it on is already formatted.
    if (directive != LineEffect::Switch::None) {
        formatting_ = directive == LineEffect::Switch::On;
    }
    // An effect has to hold whatever the state is, so when one is asked for, the label and the
    // keyword are worked out even while formatting is off.
    const bool label = (formatting_ || effect != nullptr) && IsLabel(work);
    Adjustments adjustments;
    const bool indented =
        (formatting_ || effect != nullptr) && Indented(work, label, marks, shape.text, adjustments);
    if (effect != nullptr) {
        *effect = {directive, indented, adjustments, static_cast<int>(workLength)};
    }
    if (!formatting_) {
        CopyBlocks(out, raw.data(), raw.size());
        return raw.size();
    }
    // A line that is not indented skips Indent altogether, so the carried indent passes it
    // unchanged.
    const int blanks = indented ? Indent(indent_, baseIndent_, workLength, adjustments) : 0;
    const std::size_t size = Compose(blanks, text, out);
    if (label) {
        ApplyCase(out + blanks, text.size(), labelCase_);
    } else if (recase_ && marks != nullptr) {
        // The marks count from the start of the raw line, so the token bits are taken from
        // shape.text on, while the letters are changed in the output after its blanks.
        RecaseMarked(out + blanks, text.size(), TokenBitsOf(*marks, shape.text, text.size()),
                     caser_);
    } else if (recase_) {
        RecaseWords(out + blanks, text.size(), caser_);
    }
    return size;
}

[[gnu::always_inline]] inline std::size_t Formatter::FormatMarked(std::string_view raw,
                                                                  const MarksFrom* marks, char* out,
                                                                  LineEffect* effect) {
    if (marks != nullptr) {
        return FormatShaped(raw, ShortShape(*marks, raw.size()), marks, out, effect);
    }
    if (raw.size() < kShortLine) {
        BlockMarks blocks[2];  // the second only joined to the first
        kMarkBlocks(raw.data(), 1, blocks);
        const MarksFrom own(blocks, 0);
        return FormatShaped(raw, ShortShape(own, raw.size()), &own, out, effect);
    }
    // A line of 64 characters or more does not fit one set of marks; the null makes the later
    // steps read the text itself.
    return FormatShaped(raw, LongShape(raw), nullptr, out, effect);
}

std::size_t Formatter::FormatInto(std::string_view raw, char* out) {
    return FormatMarked(raw, nullptr, out, nullptr);
}

std::size_t Formatter::FormatInto(std::string_view raw, const MarksFrom* marks, char* out) {
    return FormatMarked(raw, marks, out, nullptr);
}

std::size_t Formatter::FormatInto(std::string_view raw, const MarksFrom* marks, char* out,
                                  LineEffect& effect) {
    return FormatMarked(raw, marks, out, &effect);
}

std::string_view Formatter::Format(std::string_view raw) {
    // The copy puts the line in front of the readable slack bytes that FormatInto asks for and the
    // caller's text may lack. A line longer than kLongestLine would overrun the buffer.
    std::copy(raw.begin(), raw.end(), raw_.begin());
    const std::size_t size = FormatInto(std::string_view(raw_.data(), raw.size()), line_.data());
    return std::string_view(line_.data(), size);
}

}  // namespace scrtidy
