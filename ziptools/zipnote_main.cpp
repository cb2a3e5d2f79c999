#include <iostream>

#include "ziptools/zipnote.h"

int main(int argc, char** argv) {
    return ziptools::RunZipnote({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
