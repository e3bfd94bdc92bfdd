#include "app/DesktopApp.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/AudioTrace.h"
#include "app/DataFolder.h"
#include "app/FrameBench.h"
#include "app/NodeTreeDump.h"
#include "app/TestScenes.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Audio.h"
#include "engine/platform/BrowserPage.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "game/shell/AppShell.h"
#include "game/tangram/TangramPhysicsOverlay.h"

namespace {

constexpr float FIXED_STEP = 1.0f / 60.0f;
// Mesa's software rasterizer starts a thread per core by default. This game's frames are small
// and mostly still: the threads' hand-overs cost more than they share (a drag took three times
// the CPU with 16 of them as with one), so it gets one unless the user chose otherwise.
constexpr const char* SOFTWARE_RASTERIZER_THREADS_VARIABLE = "LP_NUM_THREADS";
constexpr const char* SOFTWARE_RASTERIZER_THREADS = "1";
// What the player reads in the title bar and task switcher; the game's own surface name is
// an internal one.
constexpr const char* WINDOW_TITLE = "Tangram Collection";
// A frame after a long pause (a hidden tab, a debugger) advances the game by no more than this.
constexpr float LONGEST_STEP = 0.25f;
// The game's backdrop beige, shown wherever a scene leaves the screen uncovered.
constexpr engine::Color4F CLEAR_COLOR{245 / 255.0f, 233 / 255.0f, 202 / 255.0f, 1.0f};

}  // namespace

DesktopApp::DesktopApp(AppOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() {
    shell_.reset();  // shuts audio down
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setFrameDrawer(nullptr);
    sceneRenderer_.reset();
    engine::Renderer::setCurrent(nullptr);
    renderer_.reset();
    window_.reset();
    engine::Settings::getInstance()->close();
}

bool DesktopApp::openWindow(std::string& error) {
    engine::WindowConfig config;
    config.title = WINDOW_TITLE;
    config.width = options_.windowWidth;
    config.height = options_.windowHeight;
    config.headless = options_.headless;
    config.surface = AppShell::surfaceAttributes();
    // Read when the driver starts, inside the window's creation; an existing value is kept.
    setenv(SOFTWARE_RASTERIZER_THREADS_VARIABLE, SOFTWARE_RASTERIZER_THREADS, 0);
    window_ = engine::Window::create(config);
    if (!window_) {
        error = "cannot open a window with an OpenGL ES 2 context";
        return false;
    }
    marks_.windowOpen = std::chrono::steady_clock::now();
    renderer_ = engine::Renderer::createWithGl();
    if (!renderer_) {
        error = "cannot draw with this OpenGL ES context";
        return false;
    }
    marks_.rendererReady = std::chrono::steady_clock::now();
    sceneRenderer_ = std::make_unique<engine::SceneRenderer>(*renderer_);
    sceneRenderer_->setClearColor(CLEAR_COLOR);
    // Headless scripts draw only for screenshots: software drawing of every frame would make
    // long scripts slow and shows nobody anything.
    // The start-up report draws its frames: the first frame of the title is part of the way there.
    if (options_.headless && !options_.startupReport)
        engine::Director::getInstance()->setFrameDrawer(nullptr);

    engine::WindowCallbacks callbacks;
    callbacks.onQuit = [this] { quit_ = true; };
    callbacks.onBackground = [this] { enterBackground(); };
    callbacks.onForeground = [this] { enterForeground(); };
    callbacks.onResize = [](int w, int h) {
        AppShell::applyDesignResolution(engine::Size(static_cast<float>(w), static_cast<float>(h)));
    };
    callbacks.onPointer = [this](const engine::PointerEvent& e) {
        const engine::Vec2 world = engine::Director::getInstance()->convertToGL({e.x, e.y});
        switch (e.phase) {
            case engine::PointerPhase::DOWN:
                touchBegan(world);
                break;
            case engine::PointerPhase::MOVE:
                touchMoved(world);
                break;
            case engine::PointerPhase::UP:
                touchEnded(world);
                break;
            case engine::PointerPhase::CANCEL:
                if (touch_) {
                    touch_->moveTo(world);
                    engine::Director::getInstance()->getEventDispatcher()->dispatchTouchCancelled(
                        touch_.get());
                    touch_.reset();
                }
                break;
        }
    };
    callbacks.onKey = [this](engine::WindowKey key, bool pressed) {
        if (key == engine::WindowKey::BACK && !pressed) backKey();
    };
    window_->setCallbacks(std::move(callbacks));
    engine::Director::getInstance()->setFrameSize(engine::Size(
        static_cast<float>(window_->pixelWidth()), static_cast<float>(window_->pixelHeight())));
    return true;
}

bool DesktopApp::setUp(std::string& error) {
    if (!options_.logPath.empty()) engine::setLogFile(options_.logPath);
    const DataFolderChoice data = DataFolder::choose(options_.dataDir, DataFolder::programFolder());
    if (data.path.empty()) {
        error = data.error;
        return false;
    }
    const std::string& dataDir = data.path;
    engine::FileUtils::getInstance()->setSearchPaths({dataDir});
    if (!options_.language.empty()) engine::setDeviceLanguageOverride(options_.language);
    if (!options_.scriptPath.empty()) {
        // A modal box would stop a script until someone clicks; scripts read the log instead.
        engine::setMessageBoxHandler([](const std::string& message, const std::string& title) {
            engine::log("message box: " + title + ": " + message);
        });
    }
    if (options_.seedGiven) AppShell::setRandomSeedOverride(options_.seed);
    TangramPhysicsOverlay::setEnabled(options_.physicsOverlay);

    const std::string savePath =
        options_.savePath.empty() ? engine::Settings::defaultPath() : options_.savePath;
    engine::Settings::getInstance()->open(savePath);
    marks_.settingsOpen = std::chrono::steady_clock::now();

    std::string hostError;
    std::error_code noAbsolute;
    options_.host.desktop.pagesFolder = std::filesystem::absolute(dataDir, noAbsolute).string();
    if (!HostSetup::install(options_.host, &hostError)) {
        error = hostError.empty() ? "cannot set up the host" : hostError;
        return false;
    }
    if (!openWindow(error)) return false;
    // After the window: its GL driver loads through the same dynamic loader as the mixer
    // library, which would only make each wait for the other. The mixer loads while the launch
    // sequence runs and the loader waits.
    std::unique_ptr<engine::AudioBackend> audio = engine::createMixerAudioBackend();
    if (!options_.audioTracePath.empty()) {
        audio = AudioTrace::create(std::move(audio), options_.audioTracePath);
        if (!audio) {
            error = "cannot write the audio trace " + options_.audioTracePath;
            return false;
        }
    }
    engine::Audio::getInstance()->setBackend(std::move(audio));
    marks_.audioSet = std::chrono::steady_clock::now();

    if (!options_.testScene.empty()) {
        AppShell::applyDesignResolution(engine::Director::getInstance()->getFrameSize());
        engine::Scene* scene = createTestScene(options_.testScene);
        if (!scene) {
            error = "no test scene called " + options_.testScene +
                    " (there are: " + testSceneNames() + ")";
            return false;
        }
        engine::Director::getInstance()->runWithScene(scene);
        return true;
    }
    shell_ = std::make_unique<AppShell>();
    shell_->applicationDidFinishLaunching();
    return true;
}

int DesktopApp::run() {
    std::string error;
    if (!setUp(error)) {
        std::cerr << "tangram-collection: " << error << '\n';
        return 1;
    }
    if (options_.startupReport) return runStartupReport();
    if (!options_.benchScene.empty()) return runBench();
    if (!options_.scriptPath.empty()) return runScript();
    if (options_.headless) {
        std::cerr << "tangram-collection: --headless needs --script or --bench\n";
        return 2;
    }
    return runInteractive();
}

bool DesktopApp::quitRequested() const {
    return quit_ || engine::Director::getInstance()->isEndRequested();
}

void DesktopApp::pumpEvents() {
    if (window_ && !window_->pollEvents()) quit_ = true;
}

void DesktopApp::frame(float dt) {
    pumpEvents();
    engine::Director* director = engine::Director::getInstance();
    director->step(dt);
    if (director->lastFrameDrawn() && window_ && !options_.headless) window_->swapBuffers();
}

int DesktopApp::runInteractive() {
    if (engine::BrowserPage::isBrowser()) return runInPage();
    using clock = std::chrono::steady_clock;
    engine::Director* director = engine::Director::getInstance();
    auto last = clock::now();
    while (!quitRequested()) {
        if (options_.fixedStep) {
            pacedFixedFrame();
            continue;
        }
        const auto frameStart = clock::now();
        const float elapsed = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        frame(std::min(elapsed, LONGEST_STEP));
        waitFor(FramePacer::afterVariableFrame(frameStart, director->getAnimationInterval(),
                                               director->lastFrameDrawn(),
                                               director->secondsUntilFrameNeeded()));
    }
    return 0;
}

int DesktopApp::runInPage() {
    // The page calls each frame on its display's refresh; a still frame draws nothing and the
    // page keeps showing the last one.
    using clock = std::chrono::steady_clock;
    engine::BrowserPage::setBackHandler([this] { backKey(); });
    engine::BrowserPage::setSceneDumper([] {
        // The visible size turns the tree's design units into the canvas's share.
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        return "{\"visible\":[" + std::to_string(visible.width) + "," +
               std::to_string(visible.height) +
               "],\"tree\":" + dumpNodeTree(engine::Director::getInstance()->getRunningScene()) +
               "}";
    });
    auto last = clock::now();
    engine::BrowserPage::runFrameLoop([this, last]() mutable {
        if (quitRequested()) {
            engine::BrowserPage::stopFrameLoop();
            return;
        }
        const auto frameStart = clock::now();
        const float elapsed = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        frame(std::min(elapsed, LONGEST_STEP));
    });
    return 0;
}

void DesktopApp::waitFor(const FrameWake& wake) {
    using clock = std::chrono::steady_clock;
    if (wake.onInput && window_) {
        for (auto now = clock::now(); now < wake.at; now = clock::now()) {
            // Whole milliseconds, rounded up: waking a little late only lengthens the next step.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake.at - now).count();
            if (window_->waitEvents(static_cast<int>(left))) break;
        }
        std::this_thread::sleep_until(wake.earliest);
        return;
    }
    std::this_thread::sleep_until(wake.at);
}

void DesktopApp::pacedFixedFrame() {
    engine::Director* director = engine::Director::getInstance();
    // Asked now, not after the last frame: input handled since then may need a frame at once.
    const double needed = director->secondsUntilFrameNeeded();
    const bool idle = !director->lastFrameDrawn() && needed > 0.0;
    waitFor(fixedPacer_.beforeFixedFrame(std::chrono::steady_clock::now(), idle, needed));
    fixedPacer_.fixedFrameStarted(std::chrono::steady_clock::now());
    frame(FIXED_STEP);
}

int DesktopApp::runScript() {
    ScriptRunner runner(*this);
    if (options_.scriptPath == "-") {
        // Standard output carries only dumps and answers; the log stays on standard error.
        return runner.runInteractive(std::cin, std::cout);
    }
    return runner.runFile(options_.scriptPath, std::cout, std::cerr);
}

int DesktopApp::runBench() {
    // The bench script brings the screen up as a player would; then its frames are measured.
    ScriptRunner runner(*this);
    if (runner.runFile(options_.benchScene, std::cout, std::cerr) != 0) return 2;
    // A script that ends with the finger down measures a drag: the finger keeps moving.
    HeldFinger finger;
    if (touch_) {
        finger.at = touch_->getLocation();
        finger.moveTo = [this](const engine::Vec2& world) { touchMoved(world); };
    }
    const FrameBenchResult result =
        FrameBench::measure(options_.benchSeconds, touch_ ? &finger : nullptr);
    std::cout << FrameBench::report(std::filesystem::path(options_.benchScene).stem().string(),
                                    result)
              << std::endl;
    return 0;
}

int DesktopApp::runStartupReport() {
    // Times are the monotonic clock, so the program that launched this one can subtract its
    // own launch time; the frames before the switch are the loader's fixed wait.
    using clock = std::chrono::steady_clock;
    auto ns = [](clock::time_point t) {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
    };
    // Notes when each frame's drawing starts, so the switch frame splits into the loader's
    // work and the drawing of the title.
    struct TimedDrawer : engine::FrameDrawer {
        engine::FrameDrawer* inner = nullptr;
        clock::time_point started;
        void drawScene(engine::Scene* scene) override {
            started = clock::now();
            if (inner) inner->drawScene(scene);
        }
    } timed;
    engine::Director* director = engine::Director::getInstance();
    timed.inner = director->getFrameDrawer();
    if (timed.inner) director->setFrameDrawer(&timed);
    const auto setUpDone = clock::now();
    const engine::Scene* first = director->getRunningScene();
    auto last = setUpDone;
    int result = 1;
    while (!quitRequested()) {
        const auto frameStart = clock::now();
        const float elapsed = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        pumpEvents();
        director->step(options_.headless ? FIXED_STEP : std::min(elapsed, 0.25f));
        if (director->getRunningScene() != first && director->lastFrameDrawn()) {
            const auto swapStart = clock::now();
            if (window_) window_->swapBuffers();
            const auto drawn = clock::now();
            std::cout << "startup-report entered_main_ns=" << ns(marks_.enteredMain)
                      << " settings_open_ns=" << ns(marks_.settingsOpen)
                      << " window_open_ns=" << ns(marks_.windowOpen)
                      << " renderer_ready_ns=" << ns(marks_.rendererReady)
                      << " audio_set_ns=" << ns(marks_.audioSet)
                      << " set_up_done_ns=" << ns(setUpDone)
                      << " switch_frame_start_ns=" << ns(frameStart)
                      << " draw_start_ns=" << ns(timed.started)
                      << " swap_start_ns=" << ns(swapStart) << " drawn_ns=" << ns(drawn)
                      << std::endl;
            result = 0;
            break;
        }
        if (director->lastFrameDrawn() && window_ && !options_.headless) window_->swapBuffers();
        if (!options_.headless) {
            const auto interval = std::chrono::duration<double>(director->getAnimationInterval());
            std::this_thread::sleep_until(frameStart +
                                          std::chrono::duration_cast<clock::duration>(interval));
        }
    }
    if (timed.inner) director->setFrameDrawer(timed.inner);
    return result;
}

void DesktopApp::advanceFrame() {
    if (options_.headless) {
        frame(FIXED_STEP);
        return;
    }
    // Watching a script in a real window: play it at normal speed.
    pacedFixedFrame();
}

void DesktopApp::touchBegan(const engine::Vec2& world) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (touch_) {
        // A second press without a release: end the first touch so nothing stays claimed.
        dispatcher->dispatchTouchCancelled(touch_.get());
    }
    touch_ = std::make_unique<engine::Touch>(nextTouchId_++, world);
    dispatcher->dispatchTouchBegan(touch_.get());
}

void DesktopApp::touchMoved(const engine::Vec2& world) {
    if (!touch_) return;
    touch_->moveTo(world);
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouchMoved(touch_.get());
}

void DesktopApp::touchEnded(const engine::Vec2& world) {
    if (!touch_) return;
    touch_->moveTo(world);
    // Keep the touch alive through the handlers, then forget it.
    std::unique_ptr<engine::Touch> ending = std::move(touch_);
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(ending.get());
}

void DesktopApp::backKey() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKey(engine::KeyCode::BACK, true);
    dispatcher->dispatchKey(engine::KeyCode::BACK, false);
}

void DesktopApp::drawNow() {
    engine::Director* director = engine::Director::getInstance();
    if (sceneRenderer_ && director->getRunningScene())
        sceneRenderer_->drawScene(director->getRunningScene());
}

bool DesktopApp::screenshot(const std::string& path, std::string& error) {
    if (!window_ || !sceneRenderer_) {
        error = "no drawing surface";
        return false;
    }
    drawNow();
    if (!engine::Screenshot::saveFramebuffer(window_->pixelWidth(), window_->pixelHeight(), path)) {
        error = "reading the frame back failed";
        return false;
    }
    if (!options_.headless) window_->swapBuffers();
    return true;
}

std::string DesktopApp::dumpScene() {
    return dumpNodeTree(engine::Director::getInstance()->getRunningScene());
}

void DesktopApp::resizeWindow(int width, int height) {
    if (window_) window_->setSize(width, height);  // reports the new size through onResize
}

void DesktopApp::enterBackground() {
    if (inBackground_ || !shell_) return;
    inBackground_ = true;
    shell_->applicationDidEnterBackground();
}

void DesktopApp::enterForeground() {
    if (!inBackground_ || !shell_) return;
    inBackground_ = false;
    shell_->applicationWillEnterForeground();
}
