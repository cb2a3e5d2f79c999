#include <iostream>

#include "platform/console/terminal_output.h"
#include "ziptools/zipnote.h"

int main(int argc, char** argv) {
    console::ShowCp437OnTerminals();
    return ziptools::RunZipnote({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
