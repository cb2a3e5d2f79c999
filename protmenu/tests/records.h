#pragma once
// Building filesrec.dat contents for the tests.

#include <string>
#include <vector>

#include "protmenu/menu_record.h"

namespace protmenu::testing {

inline std::string Bytes(const std::vector<MenuRecord>& records) {
    std::string bytes;
    for (const MenuRecord& record : records) {
        const RecordBytes encoded = EncodeRecord(record);
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

inline MenuRecord Entry(char key, std::string name, std::string parameters = "") {
    return {static_cast<std::uint8_t>(key), std::move(name), "", "PROG.EXE", std::move(parameters)};
}

inline MenuRecord EndOfList() {
    return MenuRecord{};
}

// `count` entries keyed '0', '2', '3', ... in the order of the entry keys, named "Entry N".
std::vector<MenuRecord> Entries(int count, int firstNumber = 1);

}  // namespace protmenu::testing
