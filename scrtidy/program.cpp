/*
 * Takes a command through to an exit status. RunScrtidy writes the title and leaves its line open,
 * and the branch it picks finishes that line with the usage mark, the sign-on text or a bare line
 * end before an error. Install can lead on into Format when the screen asks for a run, so both
 * commands share that path. The branches hand their status back instead of leaving the program, so
 * that the console is flushed after them.
 */
#include "scrtidy/program.h"

#include "platform/dos/runtime_error.h"
#include "scrtidy/format_run.h"
#include "scrtidy/settings_file.h"
#include "scrtidy/sign_on.h"

namespace scrtidy {
namespace {

void CompleteSignOn(Console& console) {
    console.Write("- ");
    console.Write(kSignOn);
    console.EndLine();
}

// Goes back to the default colours after the message, so that later lines do not come out red.
void UserError(Console& console, const std::string& message) {
    console.SetForeground(kLightRed);
    console.Line(message);
    console.DefaultColours();
}

int ShowUsage(Console& console) {
    console.Write("- usage");
    console.EndLine();
    console.Line(kUsageInstall);
    console.Line(kUsageFormat);
    return kExitDone;
}

int Format(const std::string& name, bool fast, const SettingsRecord& record,
           ProgramContext& context) {
    CompleteSignOn(context.console);
    RunSettings settings = DecodeSettings(record);
    settings.fast = fast;
    const RunResult result = FormatScript(name, settings, context.console, context.environment);
    switch (result.end) {
        case RunEnd::Done:
            return kExitDone;
        case RunEnd::BackupIsTheFile:
            UserError(context.console, " * USER ERROR * Backup Name Is The File's Own Name");
            return kExitUserError;
        case RunEnd::Fault:
            break;
    }
    // Only a fault gets here, as the other ends have returned above.
    return EndWithFault(context.console, result.error);
}

int FormatNamed(const Command& command, ProgramContext& context) {
    const auto found = FindScript(command.name, true, context.environment);
    if (!found) {
        // The title's line is still open, because the sign-on that would end it is written only in
        // Format.
        context.console.EndLine();
        UserError(context.console, " * USER ERROR * File Not Found");
        return kExitUserError;
    }
    return Format(*found, command.fast, context.record, context);
}

int Install(ProgramContext& context) {
    context.console.Write("Install ");
    CompleteSignOn(context.console);
    const auto programFile = FindProgramFile(context.programPath, context.environment);
    if (!programFile) {
        context.console.Line("must be in current default directory");
        return kExitDone;
    }
    context.console.Flush();
    const InstallOutcome outcome = context.install.Run(context.record, *programFile);
    switch (outcome.next) {
        case InstallOutcome::Next::End:
            return kExitDone;
        case InstallOutcome::Next::Fault:
            return EndWithFault(context.console, outcome.error);
        case InstallOutcome::Next::NotSaveable:
            UserError(
                context.console,
                " * USER ERROR * Defaults Not Saved: No Single Settings Record In " + *programFile);
            return kExitUserError;
        case InstallOutcome::Next::NoScreen:
            context.console.Fault("Cannot open the install screen: " + outcome.message);
            return kExitUserError;
        case InstallOutcome::Next::Format:
            break;
    }
    // The sign-on above has ended the first title line, so the run gets a title of its own for
    // Format to complete.
    context.console.Write(kTitle);
    // The record is the screen's, not the context's: settings changed for this run alone are not
    // in context.record.
    return Format(outcome.run.name, outcome.run.fast, outcome.record, context);
}

}  // namespace

// Gives as one string what the title and ShowUsage write to the console, so a change to either has
// to be made in both.
std::string UsageText() {
    std::string text(kTitle);
    text.append("- usage\n").append(kUsageInstall).append("\n");
    return text.append(kUsageFormat).append("\n");
}

// The code is turned into a fault first, and message and status both come from that fault, so the
// status need not equal the DOS code.
int EndWithFault(Console& console, int dosError) {
    const dos::Fault fault = dos::FaultFromDosError(dosError);
    console.Fault(dos::FaultMessage(fault));
    return dos::FaultExitStatus(fault);
}

int RunScrtidy(std::string_view tail, ProgramContext& context) {
    return RunScrtidy(ParseCommandTail(tail), context);
}

int RunScrtidy(const Command& command, ProgramContext& context) {
    // The colours the terminal shows at start are the colours used throughout: its screen
    // cannot be read back to adopt those of the command prompt.
    context.console.Write(kTitle);
    int status = kExitDone;
    switch (command.action) {
        case Action::Usage:
            status = ShowUsage(context.console);
            break;
        case Action::Install:
            status = Install(context);
            break;
        case Action::Format:
            status = FormatNamed(command, context);
            break;
    }
    context.console.Flush();
    return status;
}

}  // namespace scrtidy
