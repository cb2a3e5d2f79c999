/*
 * Runs zipdate on the arguments that follow the program name.
 */
#include <iostream>

#include "platform/dos/signals.h"
#include "ziptools/zipdate.h"

int main(int argc, char** argv) {
    dos::SetUpSignals();
    return ziptools::RunZipdate({argv + 1, argv + argc}, std::cout, std::cerr);
}
