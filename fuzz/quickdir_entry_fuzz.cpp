// quickdir's one-entry reading and writing from any bytes: the list has a line for every whole
// entry up to 200, each of its fixed width; the form of an entry, rebuilt and filled again,
// shows the same texts; and writing an entry back in place changes its own 114 bytes and
// nothing else of the file, whatever the file's length.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dirfile/directory.h"
#include "fuzz/check.h"
#include "fuzz/scratch_folder.h"
#include "platform/kit/kit.h"
#include "platform/kit/window.h"
#include "platform/pc/headless.h"
#include "quickdir/p_load.h"
#include "quickdir/p_write.h"

namespace {

using fuzz::Check;

void CheckList(const std::string& path, std::size_t size, kit::Kit& kit) {
    kit::Window window(kit, kit::Centred(3, 41), {kit::Border::Double, 0x1F, 0x1F, true});
    std::vector<std::string> lines;
    Check(!quickdir::PLoadList(path, window, lines), "a readable file gives its list");
    const std::size_t whole =
        size < dirfile::kHeaderSize ? 0 : (size - dirfile::kHeaderSize) / dirfile::kEntrySize;
    Check(lines.size() == std::min<std::size_t>(whole, dirfile::kEntryCount),
          "the list has a line for every whole entry up to 200");
    for (const std::string& line : lines) {
        Check(line.size() == 53, "a list line keeps its width");
    }
}

void CheckEntry(const std::string& path, std::string_view bytes, std::size_t n, kit::Kit& kit) {
    quickdir::FormBuffer buffer;
    quickdir::SelectedCodes codes;
    const bool whole = bytes.size() >= dirfile::EntryOffset(n) + dirfile::kEntrySize;
    Check(!quickdir::PLoadEntry(path, n, buffer, codes) == whole,
          "an entry reads when the file holds it");
    if (!whole) {
        return;
    }
    const dirfile::DirectoryEntry rebuilt = quickdir::BuildEntry(buffer, codes);
    quickdir::FormBuffer again;
    quickdir::SelectedCodes againCodes;
    quickdir::FillForm(rebuilt, again, againCodes);
    Check(againCodes == codes, "the codes of an entry are written back as they were read");
    Check(quickdir::BuildEntry(again, againCodes) == rebuilt,
          "an entry rebuilt from its own form stays as it is");

    Check(!quickdir::PWriteEntry(kit, path, n, buffer, codes), "an entry can be written back");
    std::string expected(bytes);
    const dirfile::EntryBytes written = dirfile::EncodeEntry(rebuilt);
    expected.replace(dirfile::EntryOffset(n), dirfile::kEntrySize,
                     reinterpret_cast<const char*>(written.data()), dirfile::kEntrySize);
    Check(fuzz::ReadScratchFile("FUZZ.DIR") == expected, "an entry changes its own bytes only");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteScratchFile("FUZZ.DIR", bytes);
    pc::Headless pc;
    kit::Kit kit(pc.devices());
    CheckList(path, size, kit);
    const std::size_t n = size == 0 ? 0 : data[size - 1] % dirfile::kEntryCount;
    CheckEntry(path, bytes, n, kit);
    return 0;
}
