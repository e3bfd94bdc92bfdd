// Desktop entry point of the game collection.
#include <chrono>
#include <iostream>

#include "app/CommandLine.h"
#include "app/DesktopApp.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// glibc's default: blocks from this size up get pages of their own.
constexpr int OWN_PAGES_FROM_BYTES = 128 * 1024;

void giveLargeBlocksBackWhenFreed() {
#if defined(__GLIBC__)
    // Left alone, glibc raises this threshold to the largest block freed so far (a decoded sheet,
    // a window buffer), after which every map's render targets, which the software GL driver
    // allocates at a size of their own each time, come from the heap: once freed they stay
    // resident, and a long session's memory climbs by tens of megabytes before it levels off.
    // A fixed threshold also fixes the trim threshold, so freed heap goes back at once.
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES);
#endif
}
}  // namespace

int main(int argc, char** argv) {
    const auto entered = std::chrono::steady_clock::now();
    giveLargeBlocksBackWhenFreed();
    const CommandLineResult parsed = parseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << "tangram-collection: " << parsed.error << '\n';
        return 2;
    }
    if (parsed.options.help) {
        std::cout << commandLineUsage();
        return 0;
    }
    DesktopApp app(parsed.options);
    app.setEnteredMain(entered);
    return app.run();
}
