/*
 * Open picks one of three ways to take the contents and records it in way_, which Commit and
 * Abandon then act on. A fresh file is closed and renamed over the target; contents held in memory
 * are read back and written into the old file; direct output is just closed. Both calls leave way_
 * at Closed, so the destructor's Abandon does not remove anything after a Commit.
 */
#include "platform/dos/output_file.h"

#include <sys/mman.h>

#include <cerrno>

#include "platform/dos/error.h"
#include "platform/dos/fresh_file.h"
#include "platform/dos/in_place.h"

namespace dos {

OutputFile::OutputFile(FileLayer& files) : files_(files) {}

OutputFile::~OutputFile() {
    Abandon();
}

int OutputFile::Open(const std::string& path) {
    Abandon();
    if (const int error = FindSaveTarget(path, files_, target_)) {
        return error;
    }
    if (target_.exists && !target_.regular()) {
        way_ = Way::Direct;
        return file_.Open(path, OpenMode::Create);
    }
    // A rename would move only this name to the new contents and leave the other links on the old
    // ones.
    if (target_.linkedElsewhere()) {
        return OpenInMemory();
    }
    int fd = -1;
    int error = 0;
    switch (CreateFreshFile(target_, files_, fresh_, fd, error)) {
        case FreshFile::Created:
            way_ = Way::Fresh;
            file_.Adopt(fd);
            return kOk;
        case FreshFile::UseInPlace:
            return OpenInMemory();
        case FreshFile::Failed:
            break;
    }
    return ErrorForPath(error, Operation::Open, target_.path);
}

int OutputFile::OpenInMemory() {
    // An anonymous memory file gives callers a descriptor to write to like the fresh file's, and
    // it vanishes when closed.
    const int fd = memfd_create("kestrel-output", MFD_CLOEXEC);
    if (fd < 0) {
        return ErrorFromErrno(errno, Operation::Open);
    }
    way_ = Way::InPlace;
    file_.Adopt(fd);
    return kOk;
}

int OutputFile::CommitFresh() {
    // Closing comes before the rename, so an error it reports leaves the old file in place.
    int error = file_.Close();
    if (error == kOk) {
        const int renameError = files_.Rename(fresh_, target_.path);
        error = ErrorForPath(renameError, Operation::Write, target_.path);
    }
    if (error != kOk) {
        files_.Remove(fresh_);
    }
    return error;
}

int OutputFile::CommitInPlace() {
    std::string bytes;
    // Writing left the position at the end, so it must go back before the contents are read.
    int error = file_.Seek(0);
    if (error == kOk) {
        error = ReadRest(file_, bytes);
    }
    file_.Close();
    return error != kOk ? error : RewriteInPlace(target_, bytes, files_);
}

int OutputFile::Commit() {
    const Way way = way_;
    // Cleared first, so a second Commit returns kInvalidHandle and does not repeat the work.
    way_ = Way::Closed;
    switch (way) {
        case Way::Fresh:
            return CommitFresh();
        case Way::InPlace:
            return CommitInPlace();
        case Way::Direct:
            return file_.Close();
        case Way::Closed:
            break;
    }
    return kInvalidHandle;
}

void OutputFile::Abandon() {
    file_.Close();
    if (way_ == Way::Fresh) {
        files_.Remove(fresh_);
    }
    way_ = Way::Closed;
}

}  // namespace dos
