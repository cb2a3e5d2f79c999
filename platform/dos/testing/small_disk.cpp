/*
 * Provides a small tmpfs and a way to use it up to the last byte.
 */
#include "platform/dos/testing/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace dos::testing {

SmallDisk::SmallDisk(std::uint64_t bytes) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    mounted_ =
        geteuid() == 0 && mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        // Runs before folder_ is destroyed, so the folder is no longer a mount point when it is
        // removed. MNT_DETACH works even while files there are open.
        umount2(folder_.path().c_str(), MNT_DETACH);
    }
}

void FillDisk(const TempFolder& folder) {
    const int fd =
        open((folder / ".filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(4096, 'f');
    // Halves the block each time a full write fails, from 4096 down to 1 byte, so that no small
    // gap is left.
    for (std::size_t size = block.size(); size > 0; size /= 2) {
        while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    close(fd);
}

}  // namespace dos::testing
