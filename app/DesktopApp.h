#pragma once
// The desktop front end: opens the window (or an offscreen one), sets up files, settings,
// audio and the host, launches the game and runs the frame loop, interactively or from a script.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "engine/input/Touch.h"

namespace engine {
class Renderer;
class SceneRenderer;
class Window;
}  // namespace engine
class AppShell;

class DesktopApp : public ScriptTarget {
public:
    explicit DesktopApp(AppOptions options);
    ~DesktopApp() override;
    /// Runs the program; returns its exit code.
    int run();

    // ScriptTarget
    void advanceFrame() override;
    void touchBegan(const engine::Vec2& world) override;
    void touchMoved(const engine::Vec2& world) override;
    void touchEnded(const engine::Vec2& world) override;
    void backKey() override;
    bool screenshot(const std::string& path, std::string& error) override;
    std::string dumpScene() override;
    void enterBackground() override;
    void enterForeground() override;
    void requestQuit() override { quit_ = true; }
    bool quitRequested() const override;

private:
    bool setUp(std::string& error);
    bool openWindow(std::string& error);
    std::string findDataDir() const;
    int runInteractive();
    int runScript();
    int runBench();
    int runStartupReport();
    /// One frame: events, game step, present when something was drawn.
    void frame(float dt);
    void pumpEvents();
    void drawNow();

    AppOptions options_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::SceneRenderer> sceneRenderer_;
    std::unique_ptr<AppShell> shell_;
    std::unique_ptr<engine::Touch> touch_;
    int nextTouchId_ = 1;
    bool quit_ = false;
    bool inBackground_ = false;
};
