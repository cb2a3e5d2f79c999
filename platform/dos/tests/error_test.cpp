/*
 * Checks how errno values become DOS error numbers, and how faults become the messages and exit
 * statuses a user sees. The errno alone does not settle the number: the operation, and for
 * ErrorForPath the path as well, take part in the choice.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/runtime_error.h"
#include "platform/dos/testing/temp_folder.h"

namespace dos {
namespace {

TEST(ErrorFromErrno, MapsToDosCodes) {
    struct Case {
        int error;
        Operation operation;
        int code;
    };
    // EIO stands here twice because the operation decides it: 100 for a read, 101 for a write.
    // EACCES, EPERM and EROFS all fold into 5.
    const Case cases[] = {
        {ENOENT, Operation::Open, 2}, {ENOTDIR, Operation::Open, 3},   {EMFILE, Operation::Open, 4},
        {EACCES, Operation::Open, 5}, {EPERM, Operation::Other, 5},    {EROFS, Operation::Write, 5},
        {EBADF, Operation::Read, 6},  {ENOSPC, Operation::Write, 101}, {EIO, Operation::Read, 100},
        {EIO, Operation::Write, 101},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorFromErrno(c.error, c.operation), c.code) << c.error;
    }
}

TEST(ErrorForPath, TellsAMissingFolderFromAMissingFile) {
    testing::TempFolder folder;
    // ENOENT is the same in both calls, so the path has to settle it: the parent of the first name
    // exists, while `gone` does not.
    EXPECT_EQ(ErrorForPath(ENOENT, Operation::Open, folder / "missing.txt"), kFileNotFound);
    EXPECT_EQ(ErrorForPath(ENOENT, Operation::Open, folder / "gone/missing.txt"), kPathNotFound);
}

TEST(RuntimeError, FormsTheLineAndTheFaultMessages) {
    EXPECT_EQ(RuntimeErrorLine(101, "0001:02A4"), "Runtime error 101 at 0001:02A4.");
    EXPECT_EQ(FaultMessage(FaultFromErrno(ENOENT, Operation::Open)), "File not found");
    EXPECT_EQ(FaultMessage(FaultFromErrno(ENOTDIR, Operation::Open)), "Path not found");
    EXPECT_EQ(FaultMessage(FaultFromErrno(EACCES, Operation::Open)), "Permission denied");
    EXPECT_EQ(FaultMessage(FaultFromErrno(ENOSPC, Operation::Write)), "Disk full");
    EXPECT_EQ(FaultMessage(FaultFromErrno(ENAMETOOLONG, Operation::Open)), "Bad file name");
    EXPECT_EQ(FaultMessage(Fault::InputPastEndOfFile), "Input past end of file");
    // Exit statuses have their own numbering: a missing file is DOS code 2 in the table above but
    // ends the program with 53.
    EXPECT_EQ(FaultExitStatus(Fault::FileNotFound), 53);
    EXPECT_EQ(FaultExitStatus(Fault::DiskFull), 61);
}

}  // namespace
}  // namespace dos
