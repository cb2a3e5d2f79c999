/*
 * Feeds single key codes to a field editor built from a parsed mask and a starting text, then
 * checks the text, the cursor and the result of each key. No screen or keyboard device is
 * involved. The caller owns the insert flag and passes it with each key, so the mode can outlive
 * one editor. A key ends as Changed, Refused or NotMine, and the last of these leaves it to the
 * surrounding code.
 */
#include "platform/kit/field_editor.h"

#include <gtest/gtest.h>

#include "platform/pc/keys.h"

namespace kit {
namespace {

using pc::key::ForCharacter;
using Result = FieldEditor::Result;

// The flag is a by-value copy, so a mode change made while typing would not reach the caller. The
// cast to uint8_t keeps characters above 0x7F from turning negative before they become key codes.
void TypeText(FieldEditor& editor, std::string_view text, bool insert = false) {
    for (char c : text) {
        editor.HandleKey(ForCharacter(static_cast<uint8_t>(c)), insert);
    }
}

TEST(FieldEditor, TypingFillsTheFieldUpToItsWidth) {
    FieldEditor editor(Mask::Parse("****"), "");
    bool insert = false;
    TypeText(editor, "abcd");
    EXPECT_EQ(editor.text(), "abcd");
    EXPECT_EQ(editor.cursor(), 4);
    // With four positions filled the cursor stands at 4, one past the last position, so there is
    // nothing left to overwrite.
    EXPECT_EQ(editor.HandleKey(ForCharacter('e'), insert), Result::Refused);
    EXPECT_EQ(editor.text(), "abcd");
}

// Home puts the cursor on a, so X replaces it and moves on to b. Inserting Y there pushes bcd
// right and fills all five positions.
TEST(FieldEditor, OverwriteReplacesAndInsertPushesIn) {
    FieldEditor editor(Mask::Parse("*****"), "abcd");
    bool insert = false;
    editor.HandleKey(pc::key::kHome, insert);
    TypeText(editor, "X");
    EXPECT_EQ(editor.text(), "Xbcd");
    TypeText(editor, "Y", /*insert=*/true);
    EXPECT_EQ(editor.text(), "XYbcd");
    EXPECT_EQ(editor.HandleKey(ForCharacter('Z'), insert = true), Result::Refused);  // full
}

// The cursor starts on the 8. The refused 9 must not move it, or the 7 would have no position to
// go into.
TEST(FieldEditor, RefusedCharactersLeaveTheTextAsItWas) {
    FieldEditor editor(Mask::Parse("<78>"), "8");
    bool insert = false;
    EXPECT_EQ(editor.HandleKey(ForCharacter('9'), insert), Result::Refused);
    EXPECT_EQ(editor.HandleKey(ForCharacter('7'), insert), Result::Changed);
    EXPECT_EQ(editor.text(), "7");
}

TEST(FieldEditor, MovingAndDeleting) {
    FieldEditor editor(Mask::Parse("********"), "abcdef");
    bool insert = false;
    EXPECT_EQ(editor.cursor(), 0);
    // A move that cannot be made is reported as Refused, not NotMine, so the key still belongs to
    // the editor.
    EXPECT_EQ(editor.HandleKey(pc::key::kLeft, insert), Result::Refused);
    editor.HandleKey(pc::key::kEnd, insert);
    // End goes behind the last character, 6 here, and not to the mask's width of 8.
    EXPECT_EQ(editor.cursor(), 6);
    EXPECT_EQ(editor.HandleKey(pc::key::kRight, insert), Result::Refused);
    editor.HandleKey(pc::key::kBackspace, insert);
    EXPECT_EQ(editor.text(), "abcde");
    editor.HandleKey(pc::key::kHome, insert);
    editor.HandleKey(pc::key::kRight, insert);
    // Del takes the character under the cursor, b at 1, and leaves the cursor where it is.
    // Backspace above took the one before it.
    editor.HandleKey(pc::key::kDel, insert);
    EXPECT_EQ(editor.text(), "acde");
    EXPECT_EQ(editor.cursor(), 1);
    editor.HandleKey(pc::key::Ctrl('y'), insert);
    EXPECT_EQ(editor.text(), "");
    EXPECT_EQ(editor.HandleKey(pc::key::kBackspace, insert), Result::Refused);
    EXPECT_EQ(editor.HandleKey(pc::key::kDel, insert), Result::Refused);
}

TEST(FieldEditor, InsSwitchesTheMode) {
    FieldEditor editor(Mask::Parse("**"), "");
    bool insert = false;
    EXPECT_EQ(editor.HandleKey(pc::key::kIns, insert), Result::Changed);
    EXPECT_TRUE(insert);
}

TEST(FieldEditor, StartingTextIsCutToTheWidth) {
    FieldEditor editor(Mask::Parse("***"), "abcdef");
    EXPECT_EQ(editor.text(), "abc");
}

// Up, Tab, Enter and Esc have to come back as NotMine so that a form can use them for moving
// between fields and ending.
TEST(FieldEditor, NonEditingKeysAreNotItsOwn) {
    FieldEditor editor(Mask::Parse("***"), "");
    bool insert = false;
    for (uint16_t key : {pc::key::kEnter, pc::key::kEsc, pc::key::kTab, pc::key::kUp, pc::key::F(1),
                         pc::key::Alt('x'), pc::key::Ctrl('c')}) {
        EXPECT_EQ(editor.HandleKey(key, insert), Result::NotMine) << std::hex << key;
    }
}

// The switch takes up no position, so all four characters fit, and the hyphen passes unchanged.
TEST(FieldEditor, UpperCaseMaskStoresCapitals) {
    FieldEditor editor(Mask::Parse("!U!****"), "");
    TypeText(editor, "ab-c");
    EXPECT_EQ(editor.text(), "AB-C");
}

}  // namespace
}  // namespace kit
