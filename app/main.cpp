// Desktop entry point of the game collection.
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("tangram-collection: the desktop program is being assembled");
    return 0;
}
