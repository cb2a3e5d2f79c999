// protmenu given hostile menu files and entries: junk of any length draws a menu that keeps to
// its rows and columns; parameters full of shell characters reach a directly run program as
// its words and nothing else; a folder named with ".." is only a path.

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/headless.h"
#include "protmenu/menu_file.h"
#include "protmenu/protocol_menu.h"
#include "protmenu/tests/records.h"
#include "protmenu/tests/scripts.h"

namespace protmenu {
namespace {

std::string Junk(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        seed = seed * 1103515245 + 12345;
        c = static_cast<char>(seed >> 16);
    }
    return bytes;
}

TEST(ProtmenuBadInput, AMenuFileOfJunkDrawsAMenuWithinItsPlaces) {
    for (const std::size_t size : {std::size_t{141}, std::size_t{142 * 10 + 7},
                                   std::size_t{142 * 38 * 2 + 50}, std::size_t{142 * 300}}) {
        SCOPED_TRACE(size);
        dos::testing::TempFolder folder;
        dos::testing::InFolder inside(folder.path());
        folder.Write(kMenuFileName, Junk(size, static_cast<unsigned>(size)));
        pc::Headless pc;
        for (int page = 0; page < 3; ++page) {
            pc.keyboard.Then([&] {
                EXPECT_EQ(pc.screen.Text(0, 33, 13), "PROTOCOL MENU") << pc.Dump();
                EXPECT_EQ(pc.screen.Text(22, 9, 16), "1 - Shell to DOS") << pc.Dump();
                EXPECT_EQ(pc.screen.Text(22, 55, 8), "q - Quit") << pc.Dump();
            });
            pc.keyboard.Push(0x011B);  // Esc: the next page
        }
        pc.keyboard.Type("q");
        dos::MapEnvironment environment;
        std::ostringstream terminal;
        EXPECT_EQ(RunProtocolMenu(pc.devices(), environment, terminal), 0);
    }
}

TEST(ProtmenuBadInput, ShellCharactersInParametersAreWordsAndDotDotIsAPath) {
    dos::testing::TempFolder folder;
    dos::testing::InFolder inside(folder.path());
    const std::string marker = folder / "marker";
    testing::WriteRecorder(folder, "proto/zap.sh", marker);
    folder.Write(kMenuFileName, testing::Bytes({{'a', "Zap", "PROTO\\..\\PROTO", "ZAP.SH",
                                                 "a;touch PWNED|b $(touch PWNED) `touch PWNED`"},
                                                testing::EndOfList()}));
    pc::Headless pc;
    pc.keyboard.Type(" aq");  // beep off, run the entry, quit
    dos::MapEnvironment environment;
    std::ostringstream terminal;
    EXPECT_EQ(RunProtocolMenu(pc.devices(), environment, terminal), 0);
    EXPECT_EQ(folder.Read("marker"), "zap.sh in " + (folder / "proto") +
                                         "\n[a;touch]\n[PWNED|b]\n[$(touch]\n[PWNED)]\n"
                                         "[`touch]\n[PWNED`]\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "PWNED"));
    EXPECT_FALSE(std::filesystem::exists(folder / "proto/PWNED"));
}

}  // namespace
}  // namespace protmenu
