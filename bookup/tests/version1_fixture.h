#pragma once
// Small version-1 directories for the tests.

#include <string>

#include "dirfile/entry_v1.h"

namespace bookup::testing {

// A 15050-byte version-1 directory: ten dialing codes, then 200 entries, blank until set.
class Version1Fixture {
  public:
    Version1Fixture();
    void SetEntry(std::size_t n, const dirfile::DirectoryEntryV1& entry);
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

dirfile::DirectoryEntryV1 EntryV1(const char* name, const char* number, std::uint16_t rate,
                                  std::uint8_t protocol = 0, std::uint8_t emulation = 2);

// A directory of a few systems with all the kinds of values a conversion has to map.
Version1Fixture SampleDirectory();

}  // namespace bookup::testing
