/*
 * Checks against a table of names that the extension is replaced from the first dot of the last
 * path component, and that a backup name which means the file itself is recognised.
 */
#include "scrtidy/backup_name.h"

#include <gtest/gtest.h>

namespace scrtidy {
namespace {

// ARC.TAR.KSC gives ARC.BAK, not ARC.TAR.BAK. A dot at the start of the component begins no
// extension, so .KSC comes back unchanged.
TEST(BackupName, ReplacesTheExtensionOfTheLastComponent) {
    const struct {
        std::string_view name;
        std::string_view extension;
        std::string_view backup;
        bool refused;
    } cases[] = {
        {"TEST.KSC", "BAK", "TEST.BAK", false},
        {"TEST", "BAK", "TEST.BAK", false},
        {"TEST.", "BAK", "TEST.BAK", false},
        {"ARC.TAR.KSC", "BAK", "ARC.BAK", false},
        {"TEST.KSC", "B  ", "TEST.B  ", false},
        {"SUB.DIR\\TEST.KSC", "BAK", "SUB.DIR\\TEST.BAK", false},
        {"C:TEST.KSC", "OLD", "C:TEST.OLD", false},
        {"..\\TEST.KSC", "BAK", "..\\TEST.BAK", false},
        {".KSC", "BAK", ".KSC", true},
        {"SUB\\.HIDDEN", "BAK", "SUB\\.HIDDEN", true},
        {"TEST.KSC", "KSC", "TEST.KSC", true},
        {"test.bak", "BAK", "test.BAK", true},
        {"TEST.BAK.KSC", "BAK", "TEST.BAK", false},
    };
    for (const auto& c : cases) {
        const std::string backup = BackupName(c.name, c.extension);
        EXPECT_EQ(backup, c.backup) << c.name;
        // Letter case does not count here: test.bak gives test.BAK, which is still the same file.
        EXPECT_EQ(BackupIsTheFile(c.name, backup), c.refused) << c.name;
    }
}

}  // namespace
}  // namespace scrtidy
