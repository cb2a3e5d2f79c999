#pragma once
// The system calls that whole-file saving is built on, behind one class so that tests can make
// any of them fail. Each returns 0 or an errno value.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace dos {

class FileLayer {
  public:
    virtual ~FileLayer() = default;
    virtual int Stat(const std::string& path, struct stat& info);  // follows links
    virtual int RealPath(const std::string& path, std::string& resolved);
    virtual int ReadLink(const std::string& path, std::string& target);  // EINVAL: not a link
    virtual int Access(const std::string& path, int mode);
    virtual int Open(const std::string& path, int flags, mode_t mode, int& fd);
    virtual int Write(int fd, const char* data, std::size_t size);  // all of it, or an error
    // Up to `size` bytes; `got` is less only at the end of the file.
    virtual int Read(int fd, char* data, std::size_t size, std::size_t& got);
    virtual int Seek(int fd, off_t offset);  // from the start
    virtual int Truncate(int fd, off_t length);
    virtual int Sync(int fd);
    virtual int ChangeMode(int fd, mode_t mode);
    virtual int ChangeOwner(int fd, uid_t owner, gid_t group);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Remove(const std::string& path);
    virtual int FreeSpace(const std::string& folder, std::uint64_t& bytes);
};

// The real file system.
FileLayer& SystemFiles();

}  // namespace dos
