/*
 * Runs the kit's file list under a titled window until it ends in a choice, a confirmed cancel or
 * a failure. Only a cancel the user takes back goes round the loop again; a failure shows its
 * notice here, so the caller need not report it.
 */
#include "quickdir/chooser.h"

#include <cstdio>

#include "platform/kit/file_list.h"
#include "platform/kit/window.h"
#include "quickdir/colours.h"
#include "quickdir/confirm.h"
#include "quickdir/messages.h"
#include "quickdir/notice.h"

namespace quickdir {
namespace {

const kit::FileListOptions kListOptions{
    .frame = {8, 34, 20, 48},
    .style = {.frame_attribute = kWindow, .text_attribute = kWindow, .bar_attribute = kBar},
    .folders = true};

// kCannotList is a printf format taking one int, and snprintf keeps the result within 63
// characters.
std::string CannotList(int dos_error) {
    char text[64];
    std::snprintf(text, sizeof text, kCannotList, dos_error);
    return text;
}

}  // namespace

Choice ChooseDirectory(kit::Kit& kit) {
    kit::Window window(kit, kit::CentredAcross(1, 5, 41),
                       {kit::Border::Double, kWindow, kWindow, true});
    window.Centre(1, kChooseDirectory);
    std::string folder;
    for (;;) {
        // No separator is put between folder and pattern, so a folder handed back by the list has
        // to end with its own.
        const kit::FileListResult result =
            kit::RunFileList(kit, folder + kDirectoryPattern, kListOptions);
        switch (result.status) {
            case kit::FileListStatus::Chosen:
                return {ChooseEnd::Chosen, result.path};
            case kit::FileListStatus::Cancelled:
                if (AreYouSure(kit)) {
                    return {ChooseEnd::Cancelled, ""};
                }
                // Without this the list would reopen in the starting folder after the user had
                // moved to another and then declined to cancel.
                folder = result.folder;
                break;
            case kit::FileListStatus::NoMatch:
                ShowNotice(kit, {kNothingToChoose});
                return {ChooseEnd::Failed, ""};
            case kit::FileListStatus::DosError:
                ShowNotice(kit, {CannotList(result.dos_error)});
                return {ChooseEnd::Failed, ""};
            case kit::FileListStatus::NoMemory:
                ShowNotice(kit, {kNoListMemory});
                return {ChooseEnd::Failed, ""};
        }
    }
}

}  // namespace quickdir
