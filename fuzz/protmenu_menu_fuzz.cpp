// protmenu's filesrec.dat from any bytes: the first byte chooses the page and the key to look
// for, the rest is the file. Every whole record is read, no text reaches past its field, a page
// holds the records from its start up to the first key 255 (38 at most), a key is found where
// it first stands, every page can be drawn, and every entry gives a command within its limits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/scratch_folder.h"
#include "platform/pc/screen.h"
#include "protmenu/colours.h"
#include "protmenu/menu_file.h"
#include "protmenu/menu_record.h"
#include "protmenu/menu_screen.h"
#include "protmenu/run_plan.h"

namespace {

using fuzz::Check;
using protmenu::MenuRecord;

MenuRecord RecordAt(std::string_view file, std::uint64_t index) {
    return protmenu::DecodeRecord(
        reinterpret_cast<const std::uint8_t*>(file.data() + index * protmenu::kRecordSize));
}

void CheckRecord(const MenuRecord& record) {
    Check(record.name.size() <= 20 && record.directory.size() <= 25 &&
              record.program.size() <= 12 && record.parameters.size() <= 80,
          "no text reaches past its field");
    const protmenu::RecordBytes bytes = protmenu::EncodeRecord(record);
    Check(protmenu::DecodeRecord(bytes.data()) == record, "a record is written as it was read");
    const protmenu::RunPlan plan = protmenu::PlanRun(record);
    const protmenu::Command command = protmenu::MakeCommand(record, plan, std::string(100, 'a'));
    Check(command.tail.size() <= protmenu::kTailLength, "a command tail keeps its length");
}

// The records of a page as the rules give them.
std::vector<MenuRecord> ReferencePage(std::string_view file, std::uint8_t page) {
    std::vector<MenuRecord> entries;
    const std::uint64_t count = file.size() / protmenu::kRecordSize;
    for (std::uint64_t i = protmenu::PageStart(page); i < count && entries.size() < 38; ++i) {
        const MenuRecord record = RecordAt(file, i);
        if (record.key == protmenu::kEndOfList) {
            break;
        }
        entries.push_back(record);
    }
    return entries;
}

void CheckKey(const protmenu::MenuFile& menu, std::string_view file, std::uint8_t page,
              std::uint8_t key) {
    const std::uint64_t count = file.size() / protmenu::kRecordSize;
    std::optional<std::uint64_t> expected;
    for (std::uint64_t i = protmenu::PageStart(page); i < count; ++i) {
        const std::uint8_t found = RecordAt(file, i).key;
        if (found == protmenu::kEndOfList) {
            break;
        }
        if (found == key) {
            expected = i;
            break;
        }
    }
    Check(menu.FindKey(page, key) == expected, "a key is found where it first stands");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzz::WriteScratchFile(protmenu::kMenuFileName, file);
    const protmenu::MenuFile menu(fuzz::ScratchFolder());
    const std::uint64_t count = menu.RecordCount();
    Check(count == file.size() / protmenu::kRecordSize, "every whole record counts");
    for (std::uint64_t i = 0; i < count; ++i) {
        CheckRecord(RecordAt(file, i));
    }
    // Each read opens the file afresh, so a few stand for all.
    for (const std::uint64_t i : {std::uint64_t{0}, count / 2, count - 1}) {
        if (i < count) {
            const std::optional<MenuRecord> record = menu.Record(i);
            Check(record.has_value() && *record == RecordAt(file, i), "every record reads");
        }
    }
    Check(!menu.Record(count).has_value(), "a part of a record is no record");

    const auto pages = static_cast<std::uint8_t>(count / protmenu::kPageSize + 1);
    const auto page = static_cast<std::uint8_t>(data[0] % pages);
    const std::vector<MenuRecord> entries = menu.PageEntries(page);
    Check(entries == ReferencePage(file, page), "a page holds its records up to key 255");
    CheckKey(menu, file, page, data[0]);
    CheckKey(menu, file, page, file.empty() ? 0 : static_cast<std::uint8_t>(file[0]));
    Check(protmenu::NextPage(page, count) < pages, "the next page is a page");

    pc::Screen screen;
    protmenu::DrawMenu(screen, protmenu::ColoursFrom(data[0]), {page, (data[0] & 1) != 0, entries});
    const pc::Cursor cursor = screen.cursor();
    Check(cursor.row >= 0 && cursor.row < pc::kRows && cursor.column >= 0 &&
              cursor.column < pc::kColumns,
          "the cursor stays on the screen");
    return 0;
}
