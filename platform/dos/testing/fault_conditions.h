#pragma once
// The conditions of one case of a fault table while the program under test runs: the ordinary
// user when the case depends on file permissions (see OrdinaryUser), and a file-size limit when
// it fills the disk (see FileSizeLimit).
//
//   dos::testing::FaultConditions fault(folder.path(), c.permissions, c.disk);
//   if (!fault.ready()) { skipped = true; continue; }
//   ... run the program ...

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/dos/testing/file_size_limit.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"

namespace dos::testing {

class FaultConditions {
  public:
    FaultConditions(const std::string& folder, bool permissions,
                    std::optional<std::uint64_t> disk = std::nullopt);

    // False when permissions count but root could not become an ordinary user; nothing else
    // is then in force.
    bool ready() const { return ready_; }

  private:
    std::optional<OrdinaryUser> user_;
    std::optional<FileSizeLimit> limit_;
    bool ready_ = true;
};

// A case's set-up that gives `name` in the folder the permissions `mode`, making it a folder
// first when nothing of that name is there.
std::function<void(const TempFolder&)> SetMode(std::string name, mode_t mode);

}  // namespace dos::testing
