#include <cstdio>

#include "bookup/bookup.h"
#include "platform/dos/signals.h"

// Sets up signals before any file work; RunBookup's result becomes the exit status.
int main(int argc, char** argv) {
    dos::SetUpSignals();
    return bookup::RunBookup({argv + 1, argv + argc}, stdout);
}
