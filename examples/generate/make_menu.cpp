// Writes the sample protocol menu, filesrec.dat: two pages of entries that start the made-up
// protocol programs in examples/protocol, directly and through the command interpreter.
//
//   make_menu OUTPUT_FOLDER

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "protmenu/menu_file.h"
#include "protmenu/menu_record.h"

namespace {

using protmenu::MenuRecord;

const std::vector<MenuRecord> kFirstPage = {
    {'a', "Zap Send", "PROTOCOL", "ZAP.SH", "-s ?"},
    {'b', "Zap Receive", "PROTOCOL", "ZAP.SH", "-r"},
    {'c', "Kite Upload", "PROTOCOL", "KITE.SH", "?"},
    {'d', "Kite Download", "PROTOCOL", "KITE.SH", ""},
    {'h', "Heron via the shell", "PROTOCOL", "./heron.sh", "#?"},
};

const std::vector<MenuRecord> kSecondPage = {
    {'a', "Heron Batch Send", "PROTOCOL", "HERON.SH", "-b ?"},
    {'k', "Kite via the shell", "PROTOCOL", "./kite.sh", "#"},
};

// A page's entries, then key-255 records to fill the page.
void AppendPage(const std::vector<MenuRecord>& entries, std::string& bytes) {
    for (std::size_t i = 0; i < protmenu::kPageSize; ++i) {
        const MenuRecord record = i < entries.size() ? entries[i] : MenuRecord{};
        const protmenu::RecordBytes encoded = protmenu::EncodeRecord(record);
        bytes.append(encoded.begin(), encoded.end());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_menu OUTPUT_FOLDER\n");
        return 2;
    }
    std::string bytes;
    AppendPage(kFirstPage, bytes);
    AppendPage(kSecondPage, bytes);
    std::ofstream out(std::string(argv[1]) + "/" + protmenu::kMenuFileName, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
