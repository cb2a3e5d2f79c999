// The exchange command (X): another directory in place of the one in memory, named at a
// prompt or chosen from the list of the .DIR files.

#include <optional>
#include <string>

#include "odx/core/chosen_file.h"
#include "odx/core/fit_text.h"
#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "odx/screens/leave.h"
#include "odx/screens/load.h"
#include "odx/screens/reset.h"
#include "platform/dos/folders.h"
#include "platform/dos/names.h"
#include "platform/kit/file_list.h"
#include "platform/kit/line_input.h"

namespace odx {
namespace {

constexpr const char* kExchangeLabel = "NEW FILENAME TO LOAD ( <enter> for list ) :";
// 77 positions of file-name characters, in capitals.
constexpr const char* kExchangeMask =
    "!U!FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
constexpr const char* kDirectoryPattern = ".\\*.DIR";
constexpr kit::Rect kFileListFrame{3, 29, 21, 45};

// The name typed at the prompt (empty for the file list), or nothing after Esc.
std::optional<std::string> AskFileName(Editor& editor) {
    const Colours& colours = editor.colours;
    kit::Window prompt(editor.kit, kMessageBoxFrame,
                       {kit::Border::Double, colours.PromptAttr, colours.TextAttr});
    const kit::LineInputResult answer =
        kit::RunLineInput(editor.kit, {.row = 14,
                                       .column = 2,
                                       .width = static_cast<int>(kMessageWidth),
                                       .content_width = 158,
                                       .label = kExchangeLabel,
                                       .label_attribute = colours.PromptAttr,
                                       .label_column = 2,
                                       .field_column = 46,
                                       .mask = kExchangeMask,
                                       .background_attribute = colours.TextAttr,
                                       .field_attribute = colours.TextAttr});
    if (!answer.accepted) {
        return std::nullopt;
    }
    return answer.text;
}

std::string_view FileListMessage(kit::FileListStatus status) {
    switch (status) {
        case kit::FileListStatus::NoMemory:
            return "Memory allocation error";
        case kit::FileListStatus::DosError:
            return "DOS error";
        case kit::FileListStatus::NoMatch:
            return "There are no DIR files in this subdirectory";
        default:
            return "Unknown file selection error";
    }
}

// The name of the file chosen from the list: the file's own name for a file of the current
// folder, its full path otherwise. Nothing when the user cancelled or the list failed (the
// failure shown).
std::optional<std::string> ChooseFile(Editor& editor) {
    const Colours& colours = editor.colours;
    const kit::FileListResult chosen =
        kit::RunFileList(editor.kit, kDirectoryPattern,
                         {.frame = kFileListFrame,
                          .style = {.frame_attribute = colours.AccentAttr,
                                    .text_attribute = colours.TextAttr,
                                    .bar_attribute = colours.CursorAttr},
                          .folders = true});
    if (chosen.status == kit::FileListStatus::Chosen) {
        return RequestedName(FullPath(chosen.path), dos::CurrentFolder());
    }
    if (chosen.status != kit::FileListStatus::Cancelled) {
        ShowError(editor, FileListMessage(chosen.status));
    }
    return std::nullopt;
}

// Offers to save unsaved changes first; false when saving failed, which keeps the old
// directory and its changes. Otherwise the changes are forgotten, saved or not.
bool PutAwayChanges(Editor& editor) {
    if (editor.state.ChangeCount.Modified()) {
        if (!ConfirmSave(editor)) {
            return false;
        }
        editor.state.ChangeCount.Reset();
    }
    return true;
}

}  // namespace

void ExchangeDirectory(Editor& editor, std::uint16_t) {
    EditorState& state = editor.state;
    state.requestedFileName.clear();
    std::optional<std::string> name = AskFileName(editor);
    if (name && name->empty()) {
        name = ChooseFile(editor);
    }
    if (!name || !PutAwayChanges(editor)) {
        return;
    }
    state.requestedFileName = dos::UpperCase(*name);
    const int code = LoadDirectory(editor, state.requestedFileName);
    if (code == 0) {
        ResetEditor(editor);
    } else if (code > 0) {
        ShowError(editor, LoadMessage(code, state.requestedFileName));
    }
}

}  // namespace odx
