/*
 * Works out from a record how its program is run and builds the command once the prompt's answer
 * is known.
 */
#include "protmenu/run_plan.h"

namespace protmenu {

RunPlan PlanRun(const MenuRecord& record) {
    const std::string& parameters = record.parameters;
    if (parameters == "#") {
        return {true, std::nullopt, ""};
    }
    if (parameters == "#?") {
        return {true, record.program, ""};
    }
    // Tested after "#?", which also ends in "?" and would otherwise run directly.
    if (!parameters.empty() && parameters.back() == '?') {
        return {false, record.name, parameters.substr(0, parameters.size() - 1)};
    }
    return {false, std::nullopt, parameters};
}

// The cut comes after joining: 50 characters and an answer of 40 keep the answer's first 30.
Command MakeCommand(const MenuRecord& record, const RunPlan& plan, std::string_view answer) {
    return {plan.throughInterpreter, record.program,
            (plan.before + std::string(answer)).substr(0, kTailLength)};
}

}  // namespace protmenu
