#pragma once
// The desktop front end: opens the window (or an offscreen one), sets up files, settings,
// audio and the host, launches the game and runs the frame loop, interactively or from a script.
#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FramePacer.h"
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
    /// When main() was entered, for the start-up report's breakdown.
    void setEnteredMain(std::chrono::steady_clock::time_point at) { marks_.enteredMain = at; }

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
    void resizeWindow(int width, int height) override;
    void requestQuit() override { quit_ = true; }
    bool quitRequested() const override;

private:
    bool setUp(std::string& error);
    bool openWindow(std::string& error);
    int runInteractive();
    /// In a web page: hands the frame loop to the page.
    int runInPage();
    int runScript();
    int runBench();
    int runStartupReport();
    /// One frame: events, game step, present when something was drawn.
    void frame(float dt);
    void pumpEvents();
    void drawNow();
    /// Sleeps until `wake`, or until input when it allows; never past `wake.at`.
    void waitFor(const FrameWake& wake);
    /// Runs one fixed-step frame at normal speed in a real window.
    void pacedFixedFrame();

    AppOptions options_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::SceneRenderer> sceneRenderer_;
    std::unique_ptr<AppShell> shell_;
    std::unique_ptr<engine::Touch> touch_;
    FramePacer fixedPacer_{1.0 / 60.0};
    /// Clock readings on the way to the first screen (--startup-report).
    struct StartupMarks {
        std::chrono::steady_clock::time_point enteredMain, settingsOpen, windowOpen, rendererReady,
            audioSet;
    } marks_;
    int nextTouchId_ = 1;
    bool quit_ = false;
    bool inBackground_ = false;
};
