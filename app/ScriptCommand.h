#pragma once
// One line of an input script, parsed. Scripts drive the game exactly as a player would:
//
//   # comment                      blank lines and comments are skipped
//   wait SECONDS                   advance the game by that much simulated time, frame by frame
//   tap X Y                        press and release at (X, Y)
//   press X Y | move X Y | release X Y
//   drag X1 Y1 X2 Y2 SECONDS       press, move every frame along the line, release
//   key back                       the device back key
//   shot FILE.png                  write a screenshot
//   dump FILE.json | dump -        write the node tree (to standard output with "-")
//   background | foreground        the application leaves / returns to the screen
//   resize W H                     the window becomes W x H pixels, as a user drags its edge
//   quit                           end the program
//
// Coordinates are design units of the visible area, origin at its bottom-left corner.
// After a resize that is still the area the running screen was laid out for, until the next one.
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

enum class ScriptVerb {
    WAIT,
    TAP,
    PRESS,
    MOVE,
    RELEASE,
    DRAG,
    KEY_BACK,
    SHOT,
    DUMP,
    BACKGROUND,
    FOREGROUND,
    RESIZE,
    QUIT
};

struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::WAIT;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float seconds = 0;
    std::string path;  ///< shot and dump; "-" is standard output for dump
};

struct ScriptParseResult {
    std::optional<ScriptCommand> command;  ///< empty for blank lines and comments
    std::string error;                     ///< set when the line is malformed
    bool ok() const { return error.empty(); }
};

/// Parses one line. Numbers are finite decimals; times are limited to an hour so a typo cannot
/// hang CI. Error messages quote at most the start of an overlong word.
ScriptParseResult parseScriptLine(const std::string& line);

/// Longest script line read; no command needs more than a path's worth of characters.
constexpr std::size_t MAX_SCRIPT_LINE_LENGTH = 4096;

enum class ScriptLineRead { LINE, TOO_LONG, END };

/// Reads one line from `in` without holding more than MAX_SCRIPT_LINE_LENGTH characters of it:
/// the rest of a longer line is skipped and TooLong returned (`line` then holds its start).
ScriptLineRead readScriptLine(std::istream& in, std::string& line);
