#include <csignal>

#include "dircsv/dircsv.h"

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the size limit fails and is reported
    return dircsv::RunDircsv({argv + 1, argv + argc}, {});
}
