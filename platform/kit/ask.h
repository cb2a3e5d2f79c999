#pragma once
// A Y/N answer with a default, read where the question already stands on the screen.
//
// The default answer's text is written at row, column in the answer attribute and the cursor
// put on it. Y or y answers yes, N or n no, Enter gives the default; any other key is
// ignored (or beeps, when asked). The answer given is then written over the default ("Yes"
// or "No " unless other texts are given), and the cursor is put back as it was.
//
//   bool clear = kit::AskYesNo(kit, {.row = 14, .column = 65, .default_yes = false,
//                                    .attribute = 0x1E});

#include <cstdint>
#include <string>

#include "platform/kit/kit.h"

namespace kit {

struct YesNo {
    int row = 0;
    int column = 0;
    bool default_yes = true;
    uint8_t attribute = 0x07;
    std::string yes_text = "Yes";
    std::string no_text = "No ";
    bool beep_on_other_keys = false;
    bool flush_first = false;  // drop keys typed ahead before asking
    int help = 0;              // help category while asking; 0 leaves it as it is
};

// Asks with a click on the Y or the N of a "(Y/N)" on the screen taken as that key.
bool AskYesNo(Kit& kit, const YesNo& question);

// For a question that shows "(Y/N)": a click on its Y is the key Y, on its N the key N.
pc::MouseHandler YesNoClicks(const pc::Screen& screen);

}  // namespace kit
