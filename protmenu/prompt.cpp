/*
 * Asks for an entry's parameters on a cleared screen and gives back the typed line. The line and
 * the screen are changed together, one character at a time, so what is shown is what will be
 * returned.
 */
#include "protmenu/prompt.h"

#include <string>

#include "platform/pc/keys.h"
#include "protmenu/text_writer.h"

namespace protmenu {
namespace {

constexpr std::size_t kAnswerLength = 80;
constexpr std::uint8_t kBackspace = 0x08;
constexpr std::uint8_t kEnter = 0x0D;
constexpr std::uint8_t kEscape = 0x1B;

std::string ReadLine(pc::Keyboard& keyboard, TextWriter& out) {
    std::string line;
    for (;;) {
        const std::uint8_t c = pc::key::Character(keyboard.ReadKey());
        if (c == kEnter) {
            out.EndLine();
            return line;
        }
        if (c == kBackspace || c == kEscape) {
            // `keep` is the length left over: for "abc", Backspace gives 2 and Esc 0, with one Rub
            // for each character taken off; on an empty line nothing happens.
            const std::size_t keep = c == kBackspace && !line.empty() ? line.size() - 1 : 0;
            while (line.size() > keep) {
                line.pop_back();
                out.Rub();
            }
        } else if (c >= ' ' && c != 0x7F && line.size() < kAnswerLength) {
            line += static_cast<char>(c);
            out.Write(std::string_view(&line.back(), 1));
        }
    }
}

}  // namespace

std::string AskForParameters(pc::Devices devices, const Colours& colours, std::string_view name) {
    TextWriter out(devices.screen, colours.normal);
    out.Clear();
    out.GoTo(1, 12);
    out.Write("Enter the command line parameters for ");
    out.Write(name);
    out.EndLine();
    return ReadLine(devices.keyboard, out);
}

}  // namespace protmenu
