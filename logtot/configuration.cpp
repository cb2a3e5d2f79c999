/*
 * Setup asks its questions, then saves the answers; a run reads them back into the same three
 * slots. Nothing is written until the last answer is in, so input that ends early leaves the file
 * as it was. Reading goes through ItemReader, so a comma ends an item as a line end does.
 */
#include "logtot/configuration.h"

#include "logtot/files.h"
#include "logtot/item_reader.h"
#include "logtot/numeric_value.h"

namespace logtot {
namespace {

// The setup writes the name in capitals, a run asks for it in small letters; the lookup does
// not mind case, so both find the same file.
constexpr const char* kSetupName = "LOGTOT.CFG";
constexpr const char* kRunName = "logtot.cfg";

Status Ask(console::Console& console, std::string_view question, std::string& answer) {
    console::WriteLine(console, question);
    std::optional<std::string> line = console.ReadLine();
    if (!line) {
        return Failed(dos::Fault::InputPastEndOfFile);
    }
    answer = std::move(*line);
    return Done();
}

}  // namespace

// The order must stay that of the slots in ReadConfiguration, which tells the items apart by
// position alone.
std::string ConfigurationBytes(const Configuration& configuration) {
    return configuration.logPath + "\r\n" + configuration.outputChoice + "\r\n" +
           configuration.outputPath + "\r\n";
}

Status RunSetup(Services services) {
    console::Console& console = services.console;
    Configuration configuration;
    Status status =
        Ask(console, "Name and Location of KESTRL log file (EX: C:\\KESTRL\\KESTRL.FON)",
            configuration.logPath);
    if (!status.ok()) {
        return status;
    }
    status =
        Ask(console, "Select Output: 1 = SCREEN, 2 = ASCII Text File", configuration.outputChoice);
    if (!status.ok()) {
        return status;
    }
    configuration.outputPath = "N/A";
    // No answer is refused: one whose value is not 2 is stored as typed, and "N/A" stays as the
    // third line.
    if (NumericValue(configuration.outputChoice) == 2) {
        status = Ask(console, "Name and Location of Output ASCII File (EX: C:\\KESTRL\\LOGTOT.TXT)",
                     configuration.outputPath);
        if (!status.ok()) {
            return status;
        }
    }
    status = SaveWhole(kSetupName, ConfigurationBytes(configuration), services.environment,
                       services.files);
    if (!status.ok()) {
        return status;
    }
    console::WriteLine(console);
    console::WriteLine(console, "Setup Complete!  Type LOGTOT to run.");
    return Done();
}

Status ReadConfiguration(const dos::Environment& environment, Configuration& configuration) {
    std::string bytes;
    if (Status status = ReadWhole(kRunName, environment, bytes); !status.ok()) {
        return status;
    }
    TextSource source(bytes);
    // The one byte more makes the first read come up short, which the reader takes for the end of
    // the source.
    ItemReader reader(source, bytes.size() + 1);  // all of it in one read
    for (std::string* slot :
         {&configuration.logPath, &configuration.outputChoice, &configuration.outputPath}) {
        std::string_view item;
        // An empty third line still counts as an item and gives an empty path; a file that stops
        // after two lines fails here.
        if (!reader.Next(item)) {
            return Failed(dos::Fault::InputPastEndOfFile);
        }
        // Copied at once, because the view lasts only until the next call of Next.
        slot->assign(item);
    }
    return Done();
}

}  // namespace logtot
