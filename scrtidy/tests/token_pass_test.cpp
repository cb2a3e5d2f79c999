#include "scrtidy/token_pass.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scrtidy/byte_blocks.h"
#include "scrtidy/characters.h"
#include "scrtidy/token_bits.h"

namespace scrtidy {
namespace {

// Every byte value in every place of a 64-character run, marked by every way the processor has,
// is marked as the character classes say; the place after the text is marked in every set.
TEST(TokenBits, EveryWayMarksAsTheCharacterClasses) {
    for (const MarkWay way : MarkWays()) {
        for (int value = 0; value < 256; ++value) {
            for (std::size_t place = 0; place < 64; ++place) {
                std::vector<char> text(200 + kBlockSlack, '!');
                text[place] = static_cast<char>(value);
                text[place + 64] = static_cast<char>(value);
                const char c = static_cast<char>(value);
                TokenBits bits;
                MarkTokensWith(way, text.data(), 130, bits);
                MarkedRun run;
                MarkTokensWith(way, text.data(), 63, run);
                for (std::size_t at : {place, place + 64}) {
                    EXPECT_EQ(bits.separators[at / 64] >> (at % 64) & 1, Is(c, kSeparator))
                        << value << " at " << at;
                    EXPECT_EQ(bits.starters[at / 64] >> (at % 64) & 1,
                              Is(c, kWordStarter | kNumberStarter))
                        << value << " at " << at;
                    EXPECT_EQ(bits.quotes[at / 64] >> (at % 64) & 1, c == '"') << value;
                }
                if (place < 63) {
                    EXPECT_EQ(run.separators >> place & 1, Is(c, kSeparator)) << value;
                    EXPECT_EQ(run.starters >> place & 1, Is(c, kWordStarter | kNumberStarter));
                    EXPECT_EQ(run.quotes >> place & 1, c == '"') << value;
                }
                for (const TextBits& marks : {bits.separators, bits.starters, bits.quotes}) {
                    EXPECT_EQ(marks[2], 1u << 2) << value;
                }
                for (const std::uint64_t marks : {run.separators, run.starters, run.quotes}) {
                    EXPECT_EQ(marks >> 63, 1u) << value;
                }
            }
        }
    }
}

std::string Recased(const std::string& text, const WordCases& cases) {
    const WordCaser caser(cases);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.resize(text.size() + kBlockSlack, '?');
    RecaseWords(buffer.data(), text.size(), caser);
    EXPECT_EQ(std::string(buffer.begin() + text.size(), buffer.end()),
              std::string(kBlockSlack, '?'));
    return std::string(buffer.data(), text.size());
}

// Texts of 64 characters or more are marked another way than shorter ones: words before a text
// that end in a separator leave its tokens as they are, wherever the text then stands.
TEST(TokenPass, LongTextsAsShortOnes) {
    const WordCases cases{LetterCase::Capital, LetterCase::Lower, LetterCase::Upper};
    const std::string texts[] = {
        "waitfor \"CONNECT\" 60 ; Then",
        "transmit s1;NOTE",
        "x ; note IF",
        "'abc \"open ; string IF",
        "gosub Read_Mail x.y9z GOTO there",
        "abcdefg1hijklmno2pqrstuvwxyz BACKSPACE blockchecks backspace2",
        "IF\xFFIMODEM S9\xFF"
        "8QUOTE caf\x82\tx 8quote &h10 .5x $var",
    };
    for (const std::string& text : texts) {
        const std::string alone = Recased(text, cases);
        for (std::size_t count = 1; count < 50; ++count) {
            std::string words;
            for (std::size_t i = 0; i < count; ++i) {
                words += i % 2 ? "If=" : "n1,";
            }
            EXPECT_EQ(Recased(words + text, cases), Recased(words, cases) + alone)
                << count << ": " << text;
        }
    }
    EXPECT_EQ(Recased(texts[0], cases), "Waitfor \"CONNECT\" 60 ; then");
    EXPECT_EQ(Recased(texts[4], cases), "Gosub READ_MAIL X.Y9Z Goto THERE");
    EXPECT_EQ(Recased(texts[5], cases),
              "abcdefg1hijklmno2pqrstuvwxyz Backspace blockchecks backspace2");
    EXPECT_EQ(Recased(texts[6], cases),
              "If\xFFImodem s9\xFF"
              "8quote caf\x82\tx 8quote &h10 .5x $var");
}

}  // namespace
}  // namespace scrtidy
