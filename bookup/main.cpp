#include <cstdio>

#include "bookup/bookup.h"
#include "platform/console/terminal_output.h"

int main(int argc, char** argv) {
    console::ShowCp437OnTerminals();
    return bookup::RunBookup({argv + 1, argv + argc}, stdout);
}
