/*
 * Sets up signals first, then passes on the arguments after the program name.
 */
#include <cstdio>

#include "acswap/acswap.h"
#include "platform/dos/signals.h"

int main(int argc, char** argv) {
    dos::SetUpSignals();
    return acswap::run({argv + 1, argv + argc}, stdout);
}
