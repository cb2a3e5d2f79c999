#include "dircsv/dircsv.h"

int main(int argc, char** argv) {
    return dircsv::RunDircsv({argv + 1, argv + argc}, {});
}
