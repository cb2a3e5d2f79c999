// The version-1 to version-2 conversion from any bytes: every entry comes out as the byte
// table of the converter says, the output is always 200 whole entries, and a run of the
// converter writes that output only for a 15050-byte input and never touches the input.

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "bookup/bookup.h"
#include "bookup/convert.h"
#include "dirfile/directory.h"
#include "fuzz/check.h"
#include "fuzz/scratch_folder.h"
#include "platform/dos/file.h"

namespace {

using fuzz::Check;

// One version-2 entry from one version-1 entry, byte by byte as the table gives it.
std::string ReferenceEntry(std::string_view old) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(old[at]); };
    std::string entry(old.substr(0, 46));  // Name, PhoneNumber
    const int rate = byte(47) * 256 + byte(46);
    constexpr std::array<int, 6> kRates = {300, 1200, 2400, 4800, 9600, 19200};
    char code = 2;
    for (std::size_t i = 0; i < kRates.size(); ++i) {
        if (kRates[i] == rate) {
            code = static_cast<char>(i);
        }
    }
    entry += code;
    entry += '\0';
    entry += old.substr(48, 24);  // PortSettings, Script, ConnectionInfo
    const std::uint8_t protocol = byte(72);
    entry += static_cast<char>(protocol == 2 ? 5 : protocol == 10 ? 11 : protocol);
    constexpr std::array<std::uint8_t, 16> kEmulations = {1,  3,  6,  12, 13, 18, 21, 25,
                                                          27, 28, 29, 30, 31, 32, 24, 0};
    const std::uint8_t emulation = byte(73);
    entry += static_cast<char>(emulation < 16 ? kEmulations[emulation] : emulation);
    entry += '\0';  // Mode
    entry += std::string(10, ' ') + '\0';
    entry += std::string(8, ' ') + '\0';
    entry += std::string(8, ' ') + '\0';
    entry += '\0';  // Port
    entry += std::string(8, ' ') + '\0';
    return entry;
}

std::string ReferenceOutput(std::string_view input) {
    std::string output(input.substr(0, dirfile::kHeaderSize));
    for (std::size_t n = 0; n < dirfile::kEntryCount; ++n) {
        output += ReferenceEntry(input.substr(dirfile::kHeaderSize + 74 * n, 74));
    }
    return output;
}

void CheckConvert(const std::string& inputPath, std::string_view input) {
    dos::File in;
    dos::File out;
    Check(in.Open(inputPath, dos::OpenMode::Read) == 0, "the input opens");
    const std::string outputPath = fuzz::ScratchFolder() + "/CONVERT.DIR";
    Check(out.Open(outputPath, dos::OpenMode::Create) == 0, "the output opens");
    const bool converted = bookup::Convert(in, out);
    out.Close();
    Check(converted == (input.size() >= dirfile::kDirectoryV1Size),
          "a conversion needs the whole version-1 file");
    if (converted) {
        const std::string written = fuzz::ReadScratchFile("CONVERT.DIR");
        Check(written.size() == dirfile::kDirectorySize, "the output holds 200 entries");
        Check(written == ReferenceOutput(input), "each entry is converted as the table says");
    }
}

void CheckRun(std::string_view input) {
    static std::FILE* const quiet = std::fopen("/dev/null", "w");
    fuzz::WriteScratchFile("IN.DIR", input);
    fuzz::RemoveScratchFile("OUT.DIR");
    Check(chdir(fuzz::ScratchFolder().c_str()) == 0, "the scratch folder is current");
    bookup::RunBookup({"IN.DIR", "OUT.DIR"}, quiet);
    Check(fuzz::ReadScratchFile("IN.DIR") == input, "the input is never changed");
    const std::string output = fuzz::ReadScratchFile("OUT.DIR");
    if (input.size() == dirfile::kDirectoryV1Size) {
        Check(output == ReferenceOutput(input), "a valid input is converted");
    } else {
        Check(access("OUT.DIR", F_OK) != 0, "nothing is written for an invalid input");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A longer input is often cut to the length of a version-1 file, so that whole runs of
    // the converter are tried too. A whole run converts as Convert does, so Convert itself is
    // tried on the inputs that a run refuses.
    const bool cut = size > dirfile::kDirectoryV1Size && data[0] % 2 == 0;
    const std::string_view run = cut ? input.substr(0, dirfile::kDirectoryV1Size) : input;
    CheckRun(run);
    if (run.size() != dirfile::kDirectoryV1Size) {
        CheckConvert(fuzz::WriteScratchFile("IN.DIR", input), input);
    }
    return 0;
}
