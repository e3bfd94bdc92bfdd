#include "engine/platform/BrowserPage.h"

#include <string_view>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::BrowserPage {
namespace {

std::function<void()>& backHandler() {
    static std::function<void()> handler;
    return handler;
}

std::function<std::string()>& sceneDumper() {
    static std::function<std::string()> dumper;
    return dumper;
}

#ifdef __EMSCRIPTEN__
std::function<void()>& frameFunction() {
    static std::function<void()> frame;
    return frame;
}

void callFrame() {
    if (frameFunction()) frameFunction()();
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__

bool isBrowser() { return true; }

void runFrameLoop(std::function<void()> frame) {
    frameFunction() = std::move(frame);
    // Rate 0: the browser's animation frames; the last argument unwinds to the page for good.
    emscripten_set_main_loop(callFrame, 0, 1);
}

void stopFrameLoop() {
    // The frame function stays: this is called from inside it.
    emscripten_cancel_main_loop();
    EM_ASM({
        if (Module.onGameEnded) Module.onGameEnded();
    });
}

void persistSaves() {
    // The page script mounts the save folder and owns the copy (app/web/pre.js).
    EM_ASM({
        if (Module.persistSaves) Module.persistSaves();
    });
}

std::launch workerLaunch() { return std::launch::deferred; }

std::string servedAddressOf(const std::string& path) {
    // Where app/web/pre.js mounts the packed assets, and where scripts/web serves their copy.
    static constexpr std::string_view MOUNTED_ASSETS = "/assets/";
    static constexpr std::string_view SERVED_ASSETS = "assets/";
    if (path.rfind(MOUNTED_ASSETS, 0) != 0 || path.find("/../") != std::string::npos) {
        return {};
    }
    return std::string(SERVED_ASSETS) + path.substr(MOUNTED_ASSETS.size());
}

#else

bool isBrowser() { return false; }
void runFrameLoop(std::function<void()>) {}
void stopFrameLoop() {}
void persistSaves() {}
std::launch workerLaunch() { return std::launch::async; }
std::string servedAddressOf(const std::string&) { return {}; }

#endif

void setBackHandler(std::function<void()> handler) { backHandler() = std::move(handler); }
void setSceneDumper(std::function<std::string()> dumper) { sceneDumper() = std::move(dumper); }

}  // namespace engine::BrowserPage

#ifdef __EMSCRIPTEN__
/// The page calls this when the browser's back button is used.
extern "C" EMSCRIPTEN_KEEPALIVE void tc_browser_back() {
    if (engine::BrowserPage::backHandler()) engine::BrowserPage::backHandler()();
}

/// The screen's content as JSON; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tc_scene_dump() {
    static std::string text;
    text = engine::BrowserPage::sceneDumper() ? engine::BrowserPage::sceneDumper()() : "null";
    return text.c_str();
}
#endif
