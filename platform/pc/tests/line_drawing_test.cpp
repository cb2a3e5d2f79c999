#include "platform/pc/line_drawing.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

// Each shape in its single, double and mixed forms gives the one line-drawing character.
TEST(LineDrawing, EveryFormOfAShapeIsItsSingleLine) {
    const struct {
        const char* characters;
        char drawn;
    } shapes[] = {
        {"\xB3\xBA", 'x'},              // vertical
        {"\xC4\xCD", 'q'},              // horizontal
        {"\xDA\xC9\xD5\xD6", 'l'},      // top left
        {"\xBF\xBB\xB8\xB7", 'k'},      // top right
        {"\xC0\xC8\xD4\xD3", 'm'},      // bottom left
        {"\xD9\xBC\xBE\xBD", 'j'},      // bottom right
        {"\xC3\xCC\xC6\xC7", 't'},      // tee to the right
        {"\xB4\xB9\xB5\xB6", 'u'},      // tee to the left
        {"\xC2\xCB\xD1\xD2", 'w'},      // tee down
        {"\xC1\xCA\xCF\xD0", 'v'},      // tee up
        {"\xC5\xCE\xD8\xD7", 'n'},      // cross
        {"\xB0\xB1\xB2", 'a'},          // shades: the checkerboard
        {"\xDB\xDC\xDD\xDE\xDF", '0'},  // blocks: the solid block
    };
    for (const auto& shape : shapes) {
        for (const char* c = shape.characters; *c != '\0'; ++c) {
            EXPECT_EQ(Cp437ToLineDrawing(static_cast<uint8_t>(*c)), shape.drawn)
                << std::hex << int(static_cast<uint8_t>(*c));
        }
    }
}

TEST(LineDrawing, OtherCharactersAreNone) {
    for (const int c : {0x00, 0x2D, 0x7C, 0x2B, 0xAF, 0xE0, 0xFE, 0xFF}) {
        EXPECT_EQ(Cp437ToLineDrawing(static_cast<uint8_t>(c)), 0) << std::hex << c;
    }
}

}  // namespace
}  // namespace pc
