/*
 * Runs a key loop on a main window: Enter opens a form, M a menu of rates, Esc a question about
 * leaving. The chosen rate lives in baud_, shared by the menu and the form's third field, and Show
 * writes results on the LAST: line. Windows, form fields and questions are placed in screen
 * coordinates, while Window::Write counts from inside the frame, so moving a window means moving
 * its fields and question too.
 */
#include "platform/kit/demo/demo.h"

#include <cstdlib>
#include <string>

#include "platform/kit/ask.h"
#include "platform/kit/form.h"
#include "platform/kit/kit.h"
#include "platform/kit/menu.h"
#include "platform/kit/window.h"
#include "platform/pc/keys.h"

namespace kit_demo {
namespace {

constexpr uint8_t kText = 0x1F;
constexpr uint8_t kAccent = 0x1E;
constexpr uint8_t kBar = 0x71;

constexpr const char* kBauds[] = {"300", "1200", "2400", "4800", "9600"};

constexpr const char* kHelp =
    "[1] Demo\n"
    "M opens the menu, Enter the form, Esc leaves.\n"
    "[2] Name\n"
    "Any text of up to 24 characters.\n";

kit::Menu BaudMenu() {
    std::vector<kit::MenuItem> items;
    for (int code = 0; code < 5; ++code) {
        // The code is the index in kBauds, so the menu's answer can go straight into baud_. The
        // first digits 3, 1, 2, 4 and 9 all differ.
        items.push_back({kBauds[code], static_cast<uint8_t>(kBauds[code][0]), code});
    }
    return kit::Menu({6, 31, 12, 40}, items,
                     {.frame_attribute = kText,
                      .text_attribute = kText,
                      .bar_attribute = kBar,
                      .shadow = true,
                      .title = " BAUD ",
                      .title_attribute = kAccent});
}

class Demo {
  public:
    explicit Demo(pc::Devices devices) : kit_(devices) {}

    int Run() {
        kit_.SetHotKey(pc::key::Alt('x'), [this] {
            // std::exit doesn't unwind the stack, so the windows are closed by hand first.
            kit_.CloseAll();
            std::exit(1);  // the terminal is put back at exit
        });
        kit_.SetHelp(kit::HelpFile::Parse(kHelp), {});
        kit_.SetHelpCategory(1);
        kit::Window main(kit_, {0, 0, 24, 79}, {kit::Border::Double, kText, kText, false});
        main.Title(" KIT DEMO ", kAccent);
        main.Rule(1, kit::Border::Single, kText);
        main.Write(0, 1, "LAST:");
        main.Write(21, 1, "Enter Form   M Menu   F1 Help   Esc Exit", kText);
        // The key names are written again over the line in the accent colour. Their columns follow
        // from the text: M comes 13 characters after column 1, at 14.
        main.Write(21, 1, "Enter", kAccent);
        main.Write(21, 14, "M", kAccent);
        main.Write(21, 23, "F1", kAccent);
        main.Write(21, 33, "Esc", kAccent);
        kit_.screen().ShowCursor(false);
        while (!leave_) {
            uint16_t key = kit_.ReadKey();
            if (key == pc::key::kEnter) {
                EditForm();
            } else if (pc::key::Character(key) == 'm' || pc::key::Character(key) == 'M') {
                ChooseBaud();
            } else if (key == pc::key::kEsc) {
                leave_ = AskToLeave();
            }
        }
        kit_.CloseAll();
        return 0;
    }

  private:
    // Screen row 1, column 8 is one blank past LAST:, which stands at 0, 1 inside the frame and so
    // fills columns 2 to 6.
    void Show(const std::string& text) {
        kit_.screen().Write(1, 8, text + std::string(70 - text.size(), ' '), kAccent);
    }

    void ChooseBaud() {
        if (std::optional<int> code = BaudMenu().Run(kit_, baud_)) {
            baud_ = *code;
            Show(std::string("BAUD ") + kBauds[baud_]);
        }
    }

    void EditForm() {
        kit::Window window(kit_, {5, 7, 12, 47}, {kit::Border::Double, kAccent, kText, true});
        window.Title("\xB5 Entry \xC6", kAccent);
        const char* labels[] = {"NAME:", "NUMBER:", "BAUD:", "PASSWORD:"};
        for (int i = 0; i < 4; ++i) {
            // Right-aligned: NAME: starts at column 7 and PASSWORD: at 3, and both end just before
            // column 12.
            window.Write(i, 12 - static_cast<int>(std::string(labels[i]).size()), labels[i],
                         kAccent);
        }
        kit::Form form(kit_, {.field_attribute = kText, .active_attribute = kBar});
        form.Add({.row = 6, .column = 22, .mask = "************************", .help = 2});
        form.Add({.row = 7, .column = 22, .mask = "!U!********************"});
        form.Add({.row = 8,
                  .column = 22,
                  .mask = "*******",
                  .text = kBauds[baud_],
                  .on_enter = [this](kit::FieldEntry& entry) {
                      if (std::optional<int> code = BaudMenu().Run(kit_, baud_)) {
                          // Kept at once, even if the form is then left without being completed.
                          baud_ = *code;
                      }
                      // Done after a cancelled menu too, so the field shows the rate in baud_.
                      entry.form.SetText(entry.field, kBauds[baud_]);
                      return kit::Move::Next;
                  }});
        form.Add({.row = 9, .column = 22, .mask = "**********", .secret = true});
        if (form.Run().end != kit::FormEnd::Completed) {
            return;
        }
        window.Write(5, 1, "ACCEPT THIS ENTRY? (Y/N)", kText);
        // The question starts at screen row 11, column 9, and its 24 characters end at column 32,
        // so the answer goes to 34. Enter accepts, since default_yes is true unless given.
        if (kit::AskYesNo(kit_, {.row = 11, .column = 34, .attribute = kAccent})) {
            // The secret field is shown by its length, not its text.
            Show("ACCEPTED " + form.text(0) + " / " + form.text(1) + " / " + form.text(2) + " / " +
                 std::to_string(form.text(3).size()));
        }
    }

    bool AskToLeave() {
        kit::Window window(kit_, {1, 5, 5, 30}, {kit::Border::Double, kText, kAccent, false});
        window.Write(1, 0, " EXIT TO DOS? (Y/N) ");
        // Enter leaves the program here, as default_yes keeps its value of true.
        return kit::AskYesNo(kit_, {.row = 3, .column = 26, .attribute = kText});
    }

    kit::Kit kit_;
    int baud_ = 2;
    bool leave_ = false;
};

}  // namespace

int Run(pc::Devices devices) {
    return Demo(devices).Run();
}

}  // namespace kit_demo
