#pragma once
// What the logtot tests share: a run's services over a fake console in a fresh current folder,
// and call log records built column by column.

#include <string>

#include "logtot/services.h"
#include "platform/console/testing/fake_console.h"
#include "platform/console/testing/manual_clock.h"
#include "platform/dos/testing/faulty_files.h"
#include "platform/dos/testing/temp_folder.h"

namespace logtot::testing {

struct RunFixture {
    RunFixture() : inFolder(folder.path()) {}
    Services services() { return {console, clock, environment, files}; }

    dos::testing::TempFolder folder;
    console::testing::FakeConsole console;
    console::testing::ManualClock clock{{1992, 3, 14}};
    dos::MapEnvironment environment;
    dos::testing::FaultyFiles files;
    dos::testing::InFolder inFolder;
};

// A record of 79 characters: the name in columns 1-23, the number in 25-43, the date MM/DD/YY
// in 45-52, the start time in 54-61, the speed in 63-70 and the elapsed time in 72-79.
std::string Record(std::string_view name, std::string_view phone, std::string_view date,
                   std::string_view elapsed);

}  // namespace logtot::testing
