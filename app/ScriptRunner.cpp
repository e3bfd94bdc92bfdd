#include "app/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "engine/core/Director.h"

int ScriptRunner::framesFor(float seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }

engine::Vec2 ScriptRunner::toWorld(float x, float y) {
    return engine::Director::getInstance()->getVisibleOrigin() + engine::Vec2(x, y);
}

void ScriptRunner::drag(const ScriptCommand& c) {
    const engine::Vec2 from = toWorld(c.x1, c.y1);
    const engine::Vec2 to = toWorld(c.x2, c.y2);
    target_.touchBegan(from);
    target_.advanceFrame();
    const int steps = std::max(1, framesFor(c.seconds));
    for (int i = 1; i <= steps && !target_.quitRequested(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        target_.touchMoved(from + (to - from) * t);
        target_.advanceFrame();
    }
    target_.touchEnded(to);
    target_.advanceFrame();
}

std::string ScriptRunner::execute(const ScriptCommand& c, std::ostream& out) {
    switch (c.verb) {
        case ScriptVerb::Wait:
            for (int i = framesFor(c.seconds); i > 0 && !target_.quitRequested(); --i) target_.advanceFrame();
            return {};
        case ScriptVerb::Tap:
            target_.touchBegan(toWorld(c.x1, c.y1));
            target_.advanceFrame();
            target_.touchEnded(toWorld(c.x1, c.y1));
            target_.advanceFrame();
            return {};
        case ScriptVerb::Press:
            target_.touchBegan(toWorld(c.x1, c.y1));
            target_.advanceFrame();
            return {};
        case ScriptVerb::Move:
            target_.touchMoved(toWorld(c.x1, c.y1));
            target_.advanceFrame();
            return {};
        case ScriptVerb::Release:
            target_.touchEnded(toWorld(c.x1, c.y1));
            target_.advanceFrame();
            return {};
        case ScriptVerb::Drag:
            drag(c);
            return {};
        case ScriptVerb::KeyBack:
            target_.backKey();
            target_.advanceFrame();
            return {};
        case ScriptVerb::Shot: {
            std::string error;
            if (!target_.screenshot(c.path, error)) return "cannot write " + c.path + ": " + error;
            return {};
        }
        case ScriptVerb::Dump: {
            const std::string json = target_.dumpScene();
            if (c.path == "-") {
                out << json << '\n';
                return {};
            }
            std::ofstream file(c.path, std::ios::binary | std::ios::trunc);
            if (!file) return "cannot write " + c.path;
            file << json << '\n';
            return file.good() ? std::string() : "cannot write " + c.path;
        }
        case ScriptVerb::Background:
            target_.enterBackground();
            target_.advanceFrame();
            return {};
        case ScriptVerb::Foreground:
            target_.enterForeground();
            target_.advanceFrame();
            return {};
        case ScriptVerb::Quit:
            target_.requestQuit();
            return {};
    }
    return "unhandled command";
}

int ScriptRunner::runFile(const std::string& path, std::ostream& out, std::ostream& err) {
    std::ifstream file(path);
    if (!file) {
        err << "script: cannot open " << path << '\n';
        return 2;
    }
    std::string line;
    int number = 0;
    while (!target_.quitRequested() && std::getline(file, line)) {
        ++number;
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

int ScriptRunner::runInteractive(std::istream& in, std::ostream& out) {
    std::string line;
    int number = 0;
    while (!target_.quitRequested() && std::getline(in, line)) {
        ++number;
        const ScriptParseResult parsed = parseScriptLine(line);
        if (!parsed.ok()) {
            out << "error: line " << number << ": " << parsed.error << std::endl;
            continue;
        }
        if (!parsed.command) continue;
        const std::string error = execute(*parsed.command, out);
        if (error.empty()) out << "ok" << std::endl;
        else out << "error: line " << number << ": " << error << std::endl;
    }
    return 0;
}
