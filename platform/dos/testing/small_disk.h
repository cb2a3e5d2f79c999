#pragma once
// A real full disk for tests: a tmpfs of a few kilobytes mounted on a fresh folder while the
// object lives. Mounting needs root; elsewhere ready() is false and the test says why it skips.
//
//   dos::testing::SmallDisk disk(64 * 1024);
//   if (!disk.ready()) GTEST_SKIP() << dos::testing::SmallDisk::kWhy;
//   disk.folder().Write("OLD.DIR", ...);
//   FillDisk(disk.folder());   // no room left for anything more

#include <cstdint>
#include <string>

#include "platform/dos/testing/temp_folder.h"

namespace dos::testing {

class SmallDisk {
  public:
    explicit SmallDisk(std::uint64_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ready() const { return mounted_; }
    const TempFolder& folder() const { return folder_; }
    static constexpr const char* kWhy = "mounting a small tmpfs needs root";

  private:
    TempFolder folder_;
    bool mounted_ = false;
};

// Takes all the room that is left on the disk of `folder` with the file ".filler" there.
void FillDisk(const TempFolder& folder);

}  // namespace dos::testing
