#include <iostream>

#include "ziptools/zipdate.h"

int main(int argc, char** argv) {
    return ziptools::RunZipdate({argv + 1, argv + argc}, std::cout, std::cerr);
}
