#include <cstdio>

#include "acswap/acswap.h"
#include "platform/console/terminal_output.h"

int main(int argc, char** argv) {
    console::ShowCp437OnTerminals();
    return acswap::run({argv + 1, argv + argc}, stdout);
}
