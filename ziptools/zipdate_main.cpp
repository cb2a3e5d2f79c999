#include <iostream>

#include "platform/console/terminal_output.h"
#include "ziptools/zipdate.h"

int main(int argc, char** argv) {
    console::ShowCp437OnTerminals();
    return ziptools::RunZipdate({argv + 1, argv + argc}, std::cout, std::cerr);
}
