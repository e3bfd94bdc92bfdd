// Desktop entry point of the game collection.
#include <chrono>
#include <iostream>

#include "app/CommandLine.h"
#include "app/DesktopApp.h"

int main(int argc, char** argv) {
    const auto entered = std::chrono::steady_clock::now();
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
