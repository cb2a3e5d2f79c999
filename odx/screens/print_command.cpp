// The print command (L): asks where to print, checks a printer, and writes the listing.

#include <memory>
#include <string>

#include "odx/core/fit_text.h"
#include "odx/core/listing.h"
#include "odx/core/print_destination.h"
#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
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

// The listing's way out: a printer port or a file.
class ListingOutput {
  public:
    bool OpenPrinter(const pc::PrinterPorts& ports, int port) {
        printer_ = ports.Open(port);
        return printer_ != nullptr;
    }
    bool OpenFile(const std::string& name) {
        const dos::Resolved file = dos::ResolvePath(name, dos::Lookup::ForCreate);
        return file.error == dos::kOk && file_.Open(file.path, dos::OpenMode::Create) == dos::kOk;
    }
    // Faults while writing are not reported: what reached the printer or the file stays.
    void Write(std::string_view bytes) {
        if (printer_) {
            printer_->Write(bytes);
        } else {
            file_.Write(bytes.data(), bytes.size());
        }
    }

  private:
    std::unique_ptr<pc::PrinterOutput> printer_;
    dos::File file_;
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
    } else {
        output.Write(listing);
    }
}

}  // namespace odx
