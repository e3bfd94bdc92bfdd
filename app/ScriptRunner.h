#pragma once
// Plays input scripts (see ScriptCommand.h) against the running game, frame by frame with a
// fixed step, so every run of a script is the same.
#include <iosfwd>
#include <string>

#include "app/ScriptCommand.h"
#include "engine/core/Math.h"

/// What a script can do to the program; the desktop app implements it.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    /// Runs one frame of 1/60 s.
    virtual void advanceFrame() = 0;
    /// Finger events at world points (design units, y up).
    virtual void touchBegan(const engine::Vec2& world) = 0;
    virtual void touchMoved(const engine::Vec2& world) = 0;
    virtual void touchEnded(const engine::Vec2& world) = 0;
    virtual void backKey() = 0;
    /// Draws the current frame and writes it as a PNG; false with a reason on failure.
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    /// JSON of the running scene.
    virtual std::string dumpScene() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// The window becomes `width` x `height` pixels (checked by the parser).
    virtual void resizeWindow(int width, int height) = 0;
    virtual void requestQuit() = 0;
    /// True once the program should end (quit command, window closed, the game ended itself).
    virtual bool quitRequested() const = 0;
};

class ScriptRunner {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    explicit ScriptRunner(ScriptTarget& target) : target_(target) {}
    /// Runs one command; returns an error message, empty on success. Dumps to "-" go to `out`.
    std::string execute(const ScriptCommand& command, std::ostream& out);
    /// Runs a whole script file; stops at the first bad line. Returns the exit code: 0 on
    /// success, 2 for a malformed or failing line (reported on `err` with its line number).
    int runFile(const std::string& path, std::ostream& out, std::ostream& err);
    /// Reads commands one at a time from `in`, answering each with "ok" or "error: ..." on `out`,
    /// so another program can look at the screen (dump -) and decide the next command.
    int runInteractive(std::istream& in, std::ostream& out);

    /// Frames that `seconds` of simulated time take.
    static int framesFor(float seconds);
    /// A script point (visible-area design units, origin bottom-left) as a world point.
    static engine::Vec2 toWorld(float x, float y);

private:
    void drag(const ScriptCommand& c);
    ScriptTarget& target_;
};
