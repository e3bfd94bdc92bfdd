/*
 * Plays script commands against a ScriptTarget, pairing each input with an advanced frame so the
 * game can react before the next one. Both entry points share one path: read a line, parse it,
 * execute it, where an empty string from execute means success. They differ in how they treat
 * errors: a script file stops at the first one, while an interactive session reports it and
 * carries on. Both check for a quit request before reading, so no further line is consumed after
 * it.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "engine/core/Director.h"

namespace {

/// The folder `path` would be written into when it does not exist, else empty.
std::string missingFolderOf(const std::string& path) {
    // A bare file name has an empty parent and means the current folder, so it raises no
    // objection. The error_code overload keeps a failed lookup from throwing; it then counts as a
    // missing folder.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) return {};
    return folder.string();
}

/// Checks the target folder first, so the message names what is missing.
std::string cannotWrite(const std::string& path) {
    const std::string folder = missingFolderOf(path);
    return folder.empty() ? std::string()
                          : "cannot write " + path + ": folder " + folder + " does not exist";
}

std::string tooLongMessage() {
    return "line longer than " + std::to_string(MAX_SCRIPT_LINE_LENGTH) + " characters";
}

}  // namespace

// Rounds to the nearest frame, so a float quotient such as 29.9999 still gives 30 rather than 29.
// Less than half a frame gives 0, and a wait that short advances nothing.
int ScriptRunner::framesFor(float seconds) {
    return static_cast<int>(std::lround(seconds / FRAME_SECONDS));
}

// The origin is read on each call, so a command uses the one in force when it runs. With origin
// (0, 60), script point (100, 100) becomes world point (100, 160).
engine::Vec2 ScriptRunner::toWorld(float x, float y) {
    return engine::Director::getInstance()->getVisibleOrigin() + engine::Vec2(x, y);
}

// Takes steps + 2 frames when not interrupted: one after the press, one for each move and one
// after the release. Both end points are converted before the first frame, so the path stays fixed
// if the origin changes on the way.
void ScriptRunner::drag(const ScriptCommand& c) {
    const engine::Vec2 from = toWorld(c.x1, c.y1);
    const engine::Vec2 to = toWorld(c.x2, c.y2);
    target_.touchBegan(from);
    target_.advanceFrame();
    // At least one move is made, so a drag of 0 seconds goes to the end point in a single step
    // with t = 1.
    const int steps = std::max(1, framesFor(c.seconds));
    for (int i = 1; i <= steps && !target_.quitRequested(); ++i) {
        // Counting from 1 skips the point already pressed and ends on the target: four steps give
        // t = 0.25, 0.5, 0.75 and 1.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        target_.touchMoved(from + (to - from) * t);
        target_.advanceFrame();
    }
    // Sent even when a quit request ended the loop early, so the touch that was begun is also
    // ended.
    target_.touchEnded(to);
    target_.advanceFrame();
}

std::string ScriptRunner::execute(const ScriptCommand& c, std::ostream& out) {
    switch (c.verb) {
        case ScriptVerb::WAIT:
            for (int i = framesFor(c.seconds); i > 0 && !target_.quitRequested(); --i)
                target_.advanceFrame();
            return {};
        case ScriptVerb::TAP:
            target_.touchBegan(toWorld(c.x1, c.y1));
            // This frame lets the game run once with the finger down; a tap therefore takes two
            // frames.
            target_.advanceFrame();
            target_.touchEnded(toWorld(c.x1, c.y1));
            target_.advanceFrame();
            return {};
        case ScriptVerb::PRESS:
            // The touch stays down after this command, so later move, wait or release lines act
            // while it is held.
            target_.touchBegan(toWorld(c.x1, c.y1));
            target_.advanceFrame();
            return {};
        case ScriptVerb::MOVE:
            target_.touchMoved(toWorld(c.x1, c.y1));
            target_.advanceFrame();
            return {};
        case ScriptVerb::RELEASE:
            target_.touchEnded(toWorld(c.x1, c.y1));
            target_.advanceFrame();
            return {};
        case ScriptVerb::DRAG:
            drag(c);
            return {};
        case ScriptVerb::KEY_BACK:
            target_.backKey();
            target_.advanceFrame();
            return {};
        case ScriptVerb::SHOT: {
            // No frame is advanced for a shot or a dump, so they record the state the previous
            // command left.
            if (std::string missing = cannotWrite(c.path); !missing.empty()) return missing;
            std::string error;
            if (!target_.screenshot(c.path, error)) return "cannot write " + c.path + ": " + error;
            return {};
        }
        case ScriptVerb::DUMP: {
            const std::string json = target_.dumpScene();
            if (c.path == "-") {
                // In an interactive session this JSON line comes before the "ok" reply on the same
                // stream.
                out << json << '\n';
                return {};
            }
            if (std::string missing = cannotWrite(c.path); !missing.empty()) return missing;
            std::ofstream file(c.path, std::ios::binary | std::ios::trunc);
            if (!file) return "cannot write " + c.path;
            file << json << '\n';
            return file.good() ? std::string() : "cannot write " + c.path;
        }
        case ScriptVerb::BACKGROUND:
            target_.enterBackground();
            target_.advanceFrame();
            return {};
        case ScriptVerb::FOREGROUND:
            target_.enterForeground();
            target_.advanceFrame();
            return {};
        case ScriptVerb::RESIZE:
            // The casts are exact because the parser admits only whole numbers within the window
            // limits.
            target_.resizeWindow(static_cast<int>(c.x1), static_cast<int>(c.y1));
            target_.advanceFrame();
            return {};
        case ScriptVerb::QUIT:
            // Only raises the request; the calling loop ends at its next check, without another
            // frame.
            target_.requestQuit();
            return {};
    }
    // Each case above returns, so this is reached only by a verb that has no case. Leaving out a
    // default lets the compiler warn about such a verb.
    return "unhandled command";
}

// Returns 0 at the end of the file or after a quit, and 2 for a file that cannot be opened or a
// line that fails. Commands before the failing line have already taken effect.
int ScriptRunner::runFile(const std::string& path, std::ostream& out, std::ostream& err) {
    std::ifstream file(path);
    if (!file) {
        err << "script: cannot open " << path << '\n';
        return 2;
    }
    std::string line;
    int number = 0;
    ScriptLineRead read = ScriptLineRead::END;
    while (!target_.quitRequested() && (read = readScriptLine(file, line)) != ScriptLineRead::END) {
        // Blank and comment lines are counted too, so the number in a message matches the line in
        // the file.
        ++number;
        if (read == ScriptLineRead::TOO_LONG) {
            err << path << ':' << number << ": " << tooLongMessage() << '\n';
            return 2;
        }
        const ScriptParseResult parsed = parseScriptLine(line);
        if (!parsed.ok()) {
            err << path << ':' << number << ": " << parsed.error << '\n';
            return 2;
        }
        if (!parsed.command) continue;
        const std::string error = execute(*parsed.command, out);
        if (!error.empty()) {
            err << path << ':' << number << ": " << error << '\n';
            return 2;
        }
    }
    return 0;
}

// Each command gets a final "ok" or "error: line N: ..." line, flushed by std::endl so that a
// program driving it through a pipe can wait for the answer. Blank lines and comments get no
// reply. Errors do not affect the result, which is always 0.
int ScriptRunner::runInteractive(std::istream& in, std::ostream& out) {
    std::string line;
    int number = 0;
    ScriptLineRead read = ScriptLineRead::END;
    while (!target_.quitRequested() && (read = readScriptLine(in, line)) != ScriptLineRead::END) {
        ++number;
        if (read == ScriptLineRead::TOO_LONG) {
            out << "error: line " << number << ": " << tooLongMessage() << std::endl;
            continue;
        }
        const ScriptParseResult parsed = parseScriptLine(line);
        if (!parsed.ok()) {
            out << "error: line " << number << ": " << parsed.error << std::endl;
            continue;
        }
        if (!parsed.command) continue;
        const std::string error = execute(*parsed.command, out);
        if (error.empty())
            out << "ok" << std::endl;
        else
            out << "error: line " << number << ": " << error << std::endl;
    }
    return 0;
}
