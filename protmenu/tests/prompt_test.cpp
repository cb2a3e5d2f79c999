/*
 * Types keys at the parameter prompt and checks both the answer returned and what the screen
 * shows. The question stands on row 12 and the answer is echoed at the start of the row below,
 * counting from 1. Enter ends the input, Backspace removes one character, Esc empties the line,
 * and other control and function keys are ignored.
 */
#include "protmenu/prompt.h"

#include <gtest/gtest.h>

#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace protmenu {
namespace {

constexpr Colours kColours{0x07, 0x03, 0x0B};

TEST(ParameterPrompt, AsksOnRow12AndEchoesTheAnswerBelow) {
    pc::Headless pc;
    pc.screen.Clear(0x03);
    pc.keyboard.Type("-s up.zip");
    // Runs after the text and before Enter, while the prompt is still up. Nine characters have
    // been typed, so the cursor stands in column 9, counted from 0.
    pc.keyboard.Then([&] {
        EXPECT_EQ(pc.screen.Text(11, 0, 50), "Enter the command line parameters for Zap Send    ");
        EXPECT_EQ(pc.screen.Text(12, 0, 10), "-s up.zip ");
        EXPECT_EQ(pc.screen.cursor().row, 12);
        EXPECT_EQ(pc.screen.cursor().column, 9);
        EXPECT_EQ(pc.Attribute(0, 0), 0x07);
    });
    pc.keyboard.Push(pc::key::kEnter);
    EXPECT_EQ(AskForParameters(pc.devices(), kColours, "Zap Send"), "-s up.zip");
}

TEST(ParameterPrompt, LineEditing) {
    struct Case {
        std::vector<std::uint16_t> keys;
        std::string answer;
        std::string echoed;
    } const cases[] = {
        {{'a', 'b', pc::key::kBackspace, 'c'}, "ac", "ac  "},
        {{pc::key::kBackspace, 'x'}, "x", "x   "},
        {{'a', 'b', pc::key::kEsc, 'z'}, "z", "z   "},
        {{'a', pc::key::Ctrl('c'), pc::key::kTab, pc::key::kLeft, pc::key::F(1), 'b'},
         "ab",
         "ab  "},
        {{0x80, 0xE1}, "\x80\xE1", "\x80\xE1  "},
    };
    for (const Case& c : cases) {
        pc::Headless pc;
        for (const std::uint16_t key : c.keys) {
            // The table holds plain characters as values below 0x100, which must be turned into
            // key codes first; the named keys are codes already.
            pc.keyboard.Push(key < 0x100 ? pc::key::ForCharacter(static_cast<std::uint8_t>(key))
                                         : key);
        }
        pc.keyboard.Push(pc::key::kEnter);
        EXPECT_EQ(AskForParameters(pc.devices(), kColours, "X"), c.answer) << c.answer;
        // The blanks after the text show that removed characters are also wiped from the screen,
        // and that ignored keys leave no trace.
        EXPECT_EQ(pc.screen.Text(12, 0, 4), c.echoed);
    }
}

TEST(ParameterPrompt, TakesAtMost80Characters) {
    pc::Headless pc;
    // After 79 times a, b is the 80th character, and c and d are dropped. Backspace then removes b
    // and makes room for e; had c and d been kept, e would not end up in place 80.
    pc.keyboard.Type(std::string(79, 'a') + "bcd");
    pc.keyboard.Push(pc::key::kBackspace);
    pc.keyboard.Type("e");
    pc.keyboard.Push(pc::key::kEnter);
    EXPECT_EQ(AskForParameters(pc.devices(), kColours, "X"), std::string(79, 'a') + "e");
    EXPECT_EQ(pc.screen.Text(12, 79, 1), "e");
    // The last character fills the row's last column without anything running over to the next
    // row.
    EXPECT_EQ(pc.screen.Text(13, 0, 1), " ");
}

}  // namespace
}  // namespace protmenu
