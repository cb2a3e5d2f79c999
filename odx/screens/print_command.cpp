// The print command (L): asks where to print, checks a printer, and writes the listing.

#include <memory>
#include <optional>
#include <string>

#include "odx/core/fit_text.h"
#include "odx/core/listing.h"
#include "odx/core/print_destination.h"
#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "platform/dos/cp437.h"
#include "platform/dos/error.h"
#include "platform/dos/output_file.h"
#include "platform/dos/resolve.h"
#include "platform/kit/line_input.h"
#include "platform/pc/keys.h"
#include "platform/pc/printer.h"

namespace odx {
namespace {

constexpr int kPrintHelp = 21;
constexpr const char* kPrintToLabel = "  PRINT TO: ";
constexpr int kFieldColumn = 12;
// 62 positions of file-name characters, in capitals.
constexpr const char* kPrintToMask =
    "!U!FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF!U!";

// A printer command's own line for the error box: from the terminal's UTF-8 to the screen's
// code page, control characters as blanks, cut to the box's width.
std::string FitMessage(std::string_view line) {
    std::string message;
    for (std::size_t at = 0; at < line.size() && message.size() < kMessageWidth;) {
        const char32_t code = dos::NextCodePoint(line, at);
        const auto byte =
            code < 0x20 ? std::optional<std::uint8_t>(' ') : dos::Cp437FromUnicode(code);
        message += static_cast<char>(byte.value_or('?'));
    }
    return message;
}

// The listing's way out: a printer port, or a file that takes the place of an old one of its
// name only when the whole listing is in it.
class ListingOutput {
  public:
    bool OpenPrinter(const pc::PrinterPorts& ports, int port) {
        printer_ = ports.Open(port);
        return printer_ != nullptr;
    }
    bool OpenFile(const std::string& name) {
        const dos::Resolved file = dos::ResolvePath(name, dos::Lookup::ForCreate);
        return file.error == dos::kOk && file_.Open(file.path) == dos::kOk;
    }
    // Writes the listing and ends the output. On failure `message` is what the error box says:
    // the first line of a printer command's own complaint, or "ERROR WRITING TO %s.".
    bool Finish(std::string_view bytes, const std::string& name, std::string& message) {
        bool written = false;
        std::string complaint;
        if (printer_) {
            written = printer_->Write(bytes);
            written = printer_->Close() && written;
            complaint = printer_->message();
        } else if (file_.file().Write(bytes.data(), bytes.size()) == dos::kOk) {
            written = file_.Commit() == dos::kOk;
        } else {
            file_.Abandon();
        }
        message = complaint.empty() ? FormatWithName("ERROR WRITING TO %s.", name)
                                    : FitMessage(complaint);
        return written;
    }

  private:
    std::unique_ptr<pc::PrinterOutput> printer_;
    dos::OutputFile file_;
};

// The name typed at "PRINT TO:"; empty after Esc or an empty field.
std::string AskDestination(Editor& editor) {
    const Colours& colours = editor.colours;
    const kit::LineInputResult answer =
        kit::RunLineInput(editor.kit, {.row = 14,
                                       .column = 2,
                                       .width = static_cast<int>(kMessageWidth),
                                       .label = kPrintToLabel,
                                       .label_attribute = colours.PromptAttr,
                                       .field_column = kFieldColumn,
                                       .mask = kPrintToMask,
                                       .background_attribute = colours.PromptAttr,
                                       .field_attribute = colours.TextAttr,
                                       .help = kPrintHelp});
    return answer.accepted ? answer.text : std::string();
}

// "PREPARE YOUR PRINTER..." in the box until a key, then the port's status.
bool PrinterReady(Editor& editor, kit::Window& box, const pc::PrinterPorts& ports, int port) {
    box.Clear();
    box.Write(0, 0, "              PREPARE YOUR PRINTER AND PRESS ANY KEY TO BEGIN.");
    editor.kit.FlushKeys();
    const pc::MouseScope click(editor.kit.keyboard(), pc::ClickIsKey(pc::key::kEnter));
    editor.kit.ReadKey();
    if (ports.Status(port) == pc::kPrinterReady) {
        return true;
    }
    box.Close();
    ShowError(editor, "PRINTER NOT READY.  CHECK PRINTER AND TRY AGAIN");
    return false;
}

void ShowEmptyNotice(Editor& editor, kit::Window& box) {
    box.Clear();
    box.Write(0, 0, "EMPTY DIRECTORY -- NO ENTRIES FOUND TO PRINT");
    Beep(editor);
    editor.kit.WaitKey(kMessageBoxTicks);
}

}  // namespace

void PrintDirectory(Editor& editor, std::uint16_t) {
    kit::Window box(editor.kit, kMessageBoxFrame, PromptBoxStyle(editor));
    const std::string name = AskDestination(editor);
    if (name.empty()) {
        return;
    }
    const PrintDestination destination = DestinationOf(name);
    if (destination.kind == PrintDestination::Kind::Refused) {
        box.Close();
        ShowError(editor, FormatWithName("CANNOT PRINT TO %s.  SELECT A DIFFERENT DEVICE.",
                                         destination.shown));
        return;
    }
    const bool printer = destination.kind == PrintDestination::Kind::Printer;
    const pc::PrinterPorts ports(editor.outside.environment);
    if (printer && !PrinterReady(editor, box, ports, destination.port)) {
        return;
    }
    const std::string listing =
        DirectoryListing(editor.image, printer ? ListingTarget::Printer : ListingTarget::File);
    // A printer is sent nothing at all when there is nothing to print; a file is made empty.
    ListingOutput output;
    const bool opened = printer ? listing.empty() || output.OpenPrinter(ports, destination.port)
                                : output.OpenFile(name);
    if (!opened) {
        box.Close();
        ShowError(editor, FormatWithName("UNABLE TO OPEN %s", name));
        return;
    }
    box.Clear();
    box.Write(0, 0, "                     Printing directory -- please wait.");
    editor.kit.display().Refresh();  // shown while the listing goes out
    if (listing.empty()) {
        ShowEmptyNotice(editor, box);
    }
    std::string message;
    if (!(printer && listing.empty()) && !output.Finish(listing, name, message)) {
        box.Close();
        ShowError(editor, message);
    }
}

}  // namespace odx
