#pragma once
// The desktop program's command line.
#include <string>

#include "game/host/HostSetup.h"

// No screen is narrower or wider than these; a window outside them is a typo, and a tall
// sliver would make the full-height backdrop build a huge node tree.
inline constexpr long MIN_WINDOW_SIDE = 200;
inline constexpr long MAX_WINDOW_SIDE = 16384;

struct AppOptions {
    int windowWidth = 540;  ///< surface size in pixels
    int windowHeight = 960;
    bool headless = false;
    std::string dataDir;   ///< asset root; empty: looked for (see DataFolder)
    std::string savePath;  ///< settings database; empty: the user's data folder
    std::string language;  ///< two-letter device language override
    bool seedGiven = false;
    unsigned int seed = 0;
    HostOptions host;
    std::string scriptPath;  ///< "-" reads commands from standard input
    bool fixedStep = false;
    std::string logPath;         ///< developer log file; empty: standard error
    std::string audioTracePath;  ///< --audio-trace FILE: a line per effect queued, pause and resume
    bool physicsOverlay = false;
    std::string testScene;   ///< --test-scene NAME: an engine test scene instead of the game
    std::string benchScene;  ///< --bench SCENE SECONDS
    float benchSeconds = 0;
    bool startupReport = false;  ///< --startup-report: time the way to the first drawn game screen
    bool help = false;
};

struct CommandLineResult {
    AppOptions options;
    std::string error;  ///< empty when the command line is good
};

/// Parses argv; unknown options and bad values are errors (with the offending word).
CommandLineResult parseCommandLine(int argc, char** argv);
/// Text of --help.
std::string commandLineUsage();
