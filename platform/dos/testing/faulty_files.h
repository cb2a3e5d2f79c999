#pragma once
// A file layer for tests that fails one chosen call with a chosen errno.

#include <string>

#include "platform/dos/file_layer.h"

namespace dos::testing {

enum class Call {
    Open,
    Write,
    Truncate,
    Sync,
    ChangeMode,
    ChangeOwner,
    Close,
    Rename,
    FreeSpace,
    Read,
    Seek,
};

class FaultyFiles : public FileLayer {
  public:
    // Fails the `nth` (from 1) call of `call` with `error`; later calls succeed again.
    void FailOn(Call call, int error, int nth = 1) {
        call_ = call;
        error_ = error;
        nth_ = nth;
        seen_ = 0;
    }
    // Pretends the disk holds this many free bytes.
    void SetFreeSpace(std::uint64_t bytes) { free_ = bytes; }
    int renames() const { return renames_; }

    int Open(const std::string& path, int flags, mode_t mode, int& fd) override;
    int Write(int fd, const char* data, std::size_t size) override;
    int Read(int fd, char* data, std::size_t size, std::size_t& got) override;
    int Seek(int fd, off_t offset) override;
    int Truncate(int fd, off_t length) override;
    int Sync(int fd) override;
    int ChangeMode(int fd, mode_t mode) override;
    int ChangeOwner(int fd, uid_t owner, gid_t group) override;
    int Close(int fd) override;
    int Rename(const std::string& from, const std::string& to) override;
    int FreeSpace(const std::string& folder, std::uint64_t& bytes) override;

  private:
    bool Fails(Call call);

    Call call_ = Call::Open;
    int error_ = 0;
    int nth_ = 0;
    int seen_ = 0;
    int renames_ = 0;
    std::uint64_t free_ = UINT64_MAX;
};

}  // namespace dos::testing
