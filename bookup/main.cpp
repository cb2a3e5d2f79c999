#include <cstdio>

#include "bookup/bookup.h"

int main(int argc, char** argv) {
    return bookup::RunBookup({argv + 1, argv + argc}, stdout);
}
