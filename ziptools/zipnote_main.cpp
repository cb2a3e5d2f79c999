/*
 * Runs zipnote, with standard input answering the prompt for the log.
 */
#include <iostream>

#include "platform/dos/signals.h"
#include "ziptools/zipnote.h"

int main(int argc, char** argv) {
    dos::SetUpSignals();
    return ziptools::RunZipnote({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
