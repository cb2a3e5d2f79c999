#include <cstdio>

#include "acswap/acswap.h"

int main(int argc, char** argv) {
    return acswap::run({argv + 1, argv + argc}, stdout);
}
