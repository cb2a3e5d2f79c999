/*
 * Checks how a record's parameter text decides what to ask the user and how the answer then
 * becomes a command. The tests run PlanRun and MakeCommand in the order they depend on, since the
 * plan from the first is an input of the second.
 */
#include "protmenu/run_plan.h"

#include <gtest/gtest.h>

namespace protmenu {
namespace {

TEST(RunPlan, EachParameterRuleGivesItsPromptAndCommand) {
    // A lone "#" or "#?" marks the command for the interpreter, while "#x" and "##" stay ordinary
    // text. A closing "?" gives way to the answer.
    struct Case {
        const char* parameters;
        const char* answer;
        std::optional<std::string> asks;
        Command command;
    } const cases[] = {
        {"#", "", std::nullopt, {true, "XFER.BAT", ""}},
        {"#?", "-s file.zip", "XFER.BAT", {true, "XFER.BAT", "-s file.zip"}},
        {"?", "rz -b", "Zmodem Batch", {false, "XFER.BAT", "rz -b"}},
        {"-r ?", "upload.zip", "Zmodem Batch", {false, "XFER.BAT", "-r upload.zip"}},
        {"/port2?", "x", "Zmodem Batch", {false, "XFER.BAT", "/port2x"}},
        {"-s *.zip", "", std::nullopt, {false, "XFER.BAT", "-s *.zip"}},
        {"", "", std::nullopt, {false, "XFER.BAT", ""}},
        {"#x", "", std::nullopt, {false, "XFER.BAT", "#x"}},
        {"##", "", std::nullopt, {false, "XFER.BAT", "##"}},
        // The interpreter receives what the user typed as it stands.
        {"#?", "a; b > c", "XFER.BAT", {true, "XFER.BAT", "a; b > c"}},
    };
    for (const Case& c : cases) {
        const MenuRecord record{'a', "Zmodem Batch", "C:\\PROTO", "XFER.BAT", c.parameters};
        const RunPlan plan = PlanRun(record);
        EXPECT_EQ(plan.askFor, c.asks) << c.parameters;
        EXPECT_EQ(MakeCommand(record, plan, c.answer), c.command) << c.parameters;
    }
}

TEST(RunPlan, FixedTextAndAnswerAreCutTo80Characters) {
    // The 60 fixed characters leave room for 20 of the 40 answered, so the end of the answer is
    // what gets cut.
    const MenuRecord record{'a', "Name", "", "P.EXE", std::string(60, 'f') + "?"};
    const Command command = MakeCommand(record, PlanRun(record), std::string(40, 'a'));
    EXPECT_EQ(command.tail, std::string(60, 'f') + std::string(20, 'a'));
}

}  // namespace
}  // namespace protmenu
