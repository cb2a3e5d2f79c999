// The area code rewrite from any bytes: the first ten bytes are the old and the new area, the
// rest is a version-1 directory. Each telephone number is rewritten as the rules say and
// nothing is written outside its 21-byte field; a whole run copies every other byte as it
// stands, drops a short tail, and leaves no new file behind when the input is too short.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "acswap/args.h"
#include "acswap/phone.h"
#include "acswap/process.h"
#include "dirfile/directory.h"
#include "dirfile/entry_v1.h"
#include "fuzz/check.h"
#include "fuzz/scratch_folder.h"

namespace {

using fuzz::Check;
constexpr std::size_t kPhoneOffset = 25;
constexpr std::size_t kPhoneSize = 21;

// The 21 bytes of a number after the rewrite, as the rules give them.
std::string ReferenceNumber(std::string field, std::string_view oldArea, std::string_view newArea) {
    const std::string text = field.substr(0, std::min(field.find('\0'), kPhoneSize - 1));
    if (text.size() >= 5 && text.compare(0, 5, oldArea) == 0) {
        const std::string rest = text.size() > 6 ? text.substr(6) : std::string();
        field.replace(0, rest.size(), rest);
        std::fill(field.begin() + static_cast<std::ptrdiff_t>(rest.size()),
                  field.begin() + static_cast<std::ptrdiff_t>(text.size()) + 1, '\0');
    } else if (text.size() > 3 && text[3] == '-' && text.size() + 6 <= kPhoneSize - 1) {
        const std::string number = std::string(newArea) + "-" + text;
        field.replace(0, number.size(), number);
        field[number.size()] = '\0';
    }
    return field;
}

void CheckNumber(std::string_view entry, std::string_view oldArea, std::string_view newArea) {
    // On its own in the heap, so that a write past the field is caught.
    auto number = std::make_unique<acswap::phone_number>();
    std::memcpy(number->bytes.data(), entry.data() + kPhoneOffset, kPhoneSize);
    acswap::swap_area(*number, oldArea, newArea);
    const std::string after(reinterpret_cast<const char*>(number->bytes.data()), kPhoneSize);
    Check(after == ReferenceNumber(std::string(entry.substr(kPhoneOffset, kPhoneSize)), oldArea,
                                   newArea),
          "a number is rewritten as the rules say");
}

std::string ReferenceCopy(std::string_view input, std::string_view oldArea,
                          std::string_view newArea) {
    std::string copy(input.substr(0, dirfile::kHeaderSize));
    for (std::size_t at = dirfile::kHeaderSize; at + dirfile::kEntryV1Size <= input.size();
         at += dirfile::kEntryV1Size) {
        std::string entry(input.substr(at, dirfile::kEntryV1Size));
        entry.replace(kPhoneOffset, kPhoneSize,
                      ReferenceNumber(entry.substr(kPhoneOffset, kPhoneSize), oldArea, newArea));
        copy += entry;
    }
    return copy;
}

void CheckProcess(std::string_view input, std::string_view oldArea, std::string_view newArea) {
    static std::FILE* const quiet = std::fopen("/dev/null", "w");
    fuzz::WriteScratchFile("OLD.DIR", input);
    fuzz::RemoveScratchFile("NEW.DIR");
    Check(chdir(fuzz::ScratchFolder().c_str()) == 0, "the scratch folder is current");
    const acswap::arguments args{"OLD.DIR", "NEW.DIR", std::string(oldArea), std::string(newArea)};
    const int result = acswap::process(args, quiet);
    Check(fuzz::ReadScratchFile("OLD.DIR") == input, "the old file is never changed");
    if (input.size() >= dirfile::kDirectoryV1Size) {
        Check(result == 0, "a whole directory is copied");
        Check(fuzz::ReadScratchFile("NEW.DIR") == ReferenceCopy(input, oldArea, newArea),
              "the copy changes the numbers only");
    } else {
        Check(result == -1, "a short directory fails");
        Check(access("NEW.DIR", F_OK) != 0, "a failed copy leaves no new file");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) {
        return 0;
    }
    const std::string_view areas(reinterpret_cast<const char*>(data), 10);
    const std::string_view oldArea = areas.substr(0, 5);
    const std::string_view newArea = areas.substr(5, 5);
    const std::string_view input(reinterpret_cast<const char*>(data) + 10, size - 10);
    for (std::size_t at = 0; at + dirfile::kEntryV1Size <= input.size();
         at += dirfile::kEntryV1Size) {
        CheckNumber(input.substr(at, dirfile::kEntryV1Size), oldArea, newArea);
    }
    CheckProcess(input, oldArea, newArea);
    return 0;
}
