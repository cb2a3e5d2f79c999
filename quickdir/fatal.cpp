#include "quickdir/fatal.h"

#include <string>

#include "platform/kit/window.h"
#include "platform/pc/keys.h"
#include "quickdir/colours.h"
#include "quickdir/messages.h"

namespace quickdir {
namespace {

// Labels stand at the left edge of the box's inside, their values from this column.
constexpr int kValueColumn = 7;

}  // namespace

void ShowFatalBox(kit::Kit& kit, const Fatal& fatal) {
    kit::Window box(kit, kit::Centred(8, 45), {kit::Border::Double, kErrorBox, kErrorBox, true});
    box.Write(0, 0, kErrorLabel, kErrorLabelAttribute);
    box.Write(0, kValueColumn, fatal.message);
    box.Write(1, 0, kFileLabel);
    box.Write(1, kValueColumn, fatal.module);
    box.Write(2, 0, kLineLabel);
    box.Write(2, kValueColumn, std::to_string(fatal.line));
    box.Write(4, 0, kPressAnyKey);
    kit.screen().ShowCursor(false);
    const pc::MouseScope click(kit.keyboard(), pc::ClickIsKey(pc::key::kEnter));
    kit.keyboard().ReadKey();
}

}  // namespace quickdir
