/*
 * Checks that RecaseWords treats a text alike wherever it stands in a line and leaves the bytes
 * after it alone. Each sample is converted by itself and then behind 1 to 49 short words, which
 * moves its tokens across the 64-character blocks.
 */
#include "scrtidy/token_pass.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scrtidy/byte_blocks.h"

namespace scrtidy {
namespace {

std::string Recased(const std::string& text, const WordCases& cases) {
    const WordCaser caser(cases);
    std::vector<char> buffer(text.begin(), text.end());
    // The slack may be read and written back, so it is filled with a known character that must
    // still be there afterwards.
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
                // Both words are three characters long, so the samples stay under the 255 allowed,
                // and neither is a GOTO or GOSUB, so label mode is still off where the sample
                // begins.
                words += i % 2 ? "If=" : "n1,";
            }
            EXPECT_EQ(Recased(words + text, cases), Recased(words, cases) + alone)
                << count << ": " << text;
        }
    }
    // After 60 a filler run begins at the blank and passes over the semicolon, so no comment
    // starts and Then is converted as a variable.
    EXPECT_EQ(Recased(texts[0], cases), "Waitfor \"CONNECT\" 60 ; then");
    // Label mode lasts to the end of the line, so x.y9z is also a label, while GOTO keeps the
    // reserved-word case.
    EXPECT_EQ(Recased(texts[4], cases), "Gosub READ_MAIL X.Y9Z Goto THERE");
    EXPECT_EQ(Recased(texts[5], cases),
              "abcdefg1hijklmno2pqrstuvwxyz Backspace blockchecks backspace2");
    EXPECT_EQ(Recased(texts[6], cases),
              "If\xFFImodem s9\xFF"
              "8quote caf\x82\tx 8quote &h10 .5x $var");
}

}  // namespace
}  // namespace scrtidy
