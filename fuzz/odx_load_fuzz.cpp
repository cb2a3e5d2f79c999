// odx's loading of a directory from any bytes: the file check agrees with the file's length,
// a loadable file is repaired so that every text ends inside its field and every code has a
// meaning, repairing twice changes nothing more, the list rows of every view keep their width,
// the entry form's working copy stores back a sound entry, and a save writes the entries in
// list order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dirfile/codes.h"
#include "dirfile/directory.h"
#include "dirfile/directory_file.h"
#include "fuzz/check.h"
#include "fuzz/scratch_folder.h"
#include "odx/core/check_file.h"
#include "odx/core/editor_state.h"
#include "odx/core/list_rows.h"
#include "odx/core/repair.h"
#include "odx/core/save.h"
#include "odx/core/working_copy.h"

namespace {

using fuzz::Check;

template <std::size_t Width>
bool EndsInside(const dirfile::TextField<Width>& field) {
    for (const std::uint8_t byte : field.bytes) {
        if (byte == 0) {
            return true;
        }
    }
    return false;
}

bool InRange(std::uint8_t code, int highest) {
    return code <= highest;
}

void CheckRepaired(const dirfile::DialingDirectory& directory) {
    for (const dirfile::DialingCode& code : directory.codes.codes) {
        Check(EndsInside(code), "a dialing code ends inside its field");
    }
    for (const dirfile::DirectoryEntry& e : directory.entries) {
        Check(EndsInside(e.Name) && EndsInside(e.PhoneNumber) && EndsInside(e.Script) &&
                  EndsInside(e.LastCallDate) && EndsInside(e.Password) && EndsInside(e.MacroFile) &&
                  EndsInside(e.KeyboardFile) && EndsInside(e.NoteFile),
              "every text ends inside its field");
        Check(e.BaudRate >= 0 && e.BaudRate <= dirfile::kMaxBaudCode, "the baud code is valid");
        Check(InRange(e.Parity, dirfile::kMaxParityCode) &&
                  InRange(e.Protocol, dirfile::kMaxProtocolCode) &&
                  InRange(e.Emulation, dirfile::kMaxEmulationCode) &&
                  InRange(e.Port, dirfile::kMaxPortCode) && InRange(e.Mode, 1) &&
                  InRange(e.Duplex, 1) && InRange(e.StopBits, 1),
              "every code is valid");
        Check(e.DataBits == 7 || e.DataBits == 8, "the data bits are 7 or 8");
        Check(e.TotalCalls >= 0, "the total of calls is not negative");
    }
}

void CheckRows(const dirfile::DirectoryEntry& entry, int index) {
    for (const odx::ListView view :
         {odx::ListView::ViewLine, odx::ListView::ViewCalls, odx::ListView::ViewFiles}) {
        Check(odx::ListRow(entry, index, index % 2 == 0, view).size() == odx::kRowWidth,
              "a list row is 76 characters");
    }
}

// The form's copy of a repaired entry, stored back, is still a repaired entry, and a second
// round gives the same entry.
void CheckWorkingCopy(const dirfile::DirectoryEntry& entry) {
    dirfile::DirectoryEntry stored = entry;
    odx::StoreWorkingCopy(odx::FillWorkingCopy(entry), stored);
    dirfile::DirectoryEntry repaired = stored;
    odx::RepairEntry(repaired);
    Check(repaired == stored, "the form stores no value that loading would repair");
    dirfile::DirectoryEntry again = stored;
    odx::StoreWorkingCopy(odx::FillWorkingCopy(stored), again);
    Check(again == stored, "storing an unchanged form changes nothing more");
}

void CheckSave(const std::string& name, const dirfile::DialingDirectory& directory,
               std::uint8_t rotation) {
    odx::EditorState state;
    state.currentFileName = name;
    odx::DirectoryImage image;
    image.directory = directory;
    for (int n = 0; n < odx::kEntryCount; ++n) {
        image.EntryOrder[n] = (n + rotation) % odx::kEntryCount;
    }
    Check(odx::SaveDirectory(state, image), "a loaded directory can be saved");
    Check(fuzz::ReadScratchFile("FUZZ.DIR") == dirfile::EncodeDirectory(image.InListOrder()),
          "a save writes the entries in list order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteScratchFile("FUZZ.DIR", bytes);
    std::string name = path.substr(0, path.size() - 4);  // without ".DIR", which the check adds
    const int code = odx::CheckDirectoryFile(name);
    Check(name == path, "a name without extension gets .DIR");
    Check((code == odx::kCheckLoadable) == (size == dirfile::kDirectorySize),
          "only a file of 23050 bytes is loadable");
    Check(code == odx::kCheckLoadable || code == odx::kCheckWrongSize,
          "any other length is the wrong size");

    std::string whole(bytes.substr(0, dirfile::kDirectorySize));
    whole.resize(dirfile::kDirectorySize, '\0');
    dirfile::DialingDirectory directory = dirfile::DecodeDirectory(whole);
    // The list shows ten entries at a time; the page checked is chosen by the input.
    const int first =
        (size == 0 ? 0 : data[size - 1] % (odx::kEntryCount / odx::kPageSize)) * odx::kPageSize;
    for (int n = first; n < first + odx::kPageSize; ++n) {
        CheckRows(directory.entries[n], n);
    }
    odx::RepairDirectory(directory);
    CheckRepaired(directory);
    dirfile::DialingDirectory twice = directory;
    odx::RepairDirectory(twice);
    Check(dirfile::EncodeDirectory(twice) == dirfile::EncodeDirectory(directory),
          "repairing twice changes nothing more");
    for (int n = first; n < first + odx::kPageSize; ++n) {
        CheckRows(directory.entries[n], n);
        CheckWorkingCopy(directory.entries[n]);
    }
    if (code == odx::kCheckLoadable) {
        CheckSave(path, directory, size > 0 ? data[0] : 0);
    }
    return 0;
}
