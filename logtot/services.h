#pragma once
// What a logtot run reads the world through.

#include "platform/console/clock.h"
#include "platform/console/console.h"
#include "platform/dos/environment.h"
#include "platform/dos/file_layer.h"

namespace logtot {

struct Services {
    console::Console& console;
    const console::Clock& clock;
    const dos::Environment& environment;
    dos::FileLayer& files;  // for the files a run writes
};

}  // namespace logtot
