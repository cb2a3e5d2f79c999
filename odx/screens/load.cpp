/*
 * Brings a directory file into memory, or starts an empty directory under the name of a missing
 * file. LoadDirectory has the name checked first: a missing file goes to CreateOrKeep, a rejected
 * one returns the check's code, and a loadable one is read into editor.image.directory.
 * currentFileName is set only after the read has succeeded, and ShowFileName then redraws the
 * title from it. LoadMessage turns a rejection code into the text for the user.
 */
#include "odx/screens/load.h"

#include "dirfile/directory_file.h"
#include "odx/core/check_file.h"
#include "odx/core/fit_text.h"
#include "odx/screens/boxes.h"
#include "odx/screens/list_screen.h"
#include "platform/dos/error.h"
#include "platform/dos/resolve.h"
#include "platform/kit/ask.h"

namespace odx {
namespace {

constexpr const char* kCreateQuestion = "FILE \"%s\" NOT FOUND.  CREATE? (Y/N)";
constexpr int kQuestionRow = 14;
constexpr int kQuestionColumn = 3;
// The question, a blank column and "Yes" stand in columns 3 to 77.
constexpr std::size_t kQuestionWidth = 77 - kQuestionColumn + 1 - 4;

bool AskCreate(Editor& editor, const std::string& name) {
    const Colours& colours = editor.colours;
    kit::Window window(editor.kit, kMessageBoxFrame,
                       {kit::Border::Double, colours.AccentAttr, colours.TextAttr});
    const std::string question = FormatWithName(kCreateQuestion, name, kQuestionWidth);
    editor.kit.screen().Write(kQuestionRow, kQuestionColumn, question, colours.TextAttr);
    // Leaves one blank after the question. At the full width of 71 characters the question ends in
    // column 73, the answer starts at 3 + 71 + 1 = 75, and "Yes" ends in column 77.
    const int answerColumn = kQuestionColumn + static_cast<int>(question.size()) + 1;
    return kit::AskYesNo(editor.kit, {.row = kQuestionRow,
                                      .column = answerColumn,
                                      .default_yes = true,
                                      .attribute = colours.AccentAttr});
}

// Creating happens in memory only: the name is taken over and every entry cleared, while no file
// is written here.
int CreateOrKeep(Editor& editor, const std::string& name) {
    int result = 0;
    if (AskCreate(editor, name)) {
        editor.state.currentFileName = name;
        for (dirfile::DirectoryEntry& record : editor.image.directory.entries) {
            dirfile::ClearEntry(record);
        }
    } else if (editor.state.currentFileName.empty()) {
        // With no current file to keep, a "no" still gives 0, under the untitled name, so the
        // caller goes on as after a load.
        editor.state.currentFileName = kUntitledFileName;
    } else {
        result = -1;
    }
    ShowFileName(editor);
    return result;
}

}  // namespace

int LoadDirectory(Editor& editor, std::string& name) {
    const int code = CheckDirectoryFile(name);
    if (code == kCheckMissing) {
        return CreateOrKeep(editor, name);
    }
    if (code != kCheckLoadable) {
        return code;
    }
    const dos::Resolved file = dos::ResolvePath(name, dos::Lookup::Existing);
    if (file.error != dos::kOk ||
        dirfile::LoadWhole(file.path, editor.image.directory) != dos::kOk) {
        return kCheckCannotOpen;  // gone or cut short since the check
    }
    editor.state.currentFileName = name;
    ShowFileName(editor);
    return 0;
}

// A code that has no case here gives an empty string.
std::string LoadMessage(int code, const std::string& name) {
    switch (code) {
        case kCheckReadOnly:
            return FormatWithName("\"%s\" IS READ-ONLY.", name);
        case kCheckCannotOpen:
            return FormatWithName("UNABLE TO OPEN \"%s.\"", name);
        case kCheckNoSize:
            return FormatWithName("ERROR DETERMINING SIZE OF FILE \"%s.\"", name);
        case kCheckWrongSize:
            return FormatWithName("FILE \"%s\" IS WRONG SIZE.", name);
        case kCheckWrongExtension:
            return "WRONG FILENAME EXTENSION.  MUST BE \".DIR\"";
        default:
            return {};
    }
}

}  // namespace odx
