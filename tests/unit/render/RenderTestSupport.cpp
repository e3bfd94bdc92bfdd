/*
 * Opens the GL window on first use and routes all drawing of the render tests through it.
 * drawFrame renders a node and reads the pixels back, and worldPixel then finds a world point in
 * that image. Fixtures go to a folder that is created and put on the search path the first time a
 * helper asks for it. The window, the folder and the director's sizes are shared by the whole
 * process, so a test that changes the sizes has to put them back, as ViewScale does.
 */
#include "RenderTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Window.h"
#include "support/GlTestWindow.h"

namespace rendertest {
namespace {
testsupport::GlTestWindow& world() {
    // The static initialiser runs once, so the director's sizes are set only at the first call. A
    // later change to them is not undone by calling this again.
    static testsupport::GlTestWindow& gl = []() -> testsupport::GlTestWindow& {
        auto& opened = testsupport::glTestWindow("render tests", FRAME_PIXELS, FRAME_PIXELS);
        auto* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(FRAME_PIXELS, FRAME_PIXELS));
        director->setDesignResolutionSize(FRAME_PIXELS, FRAME_PIXELS,
                                          engine::ResolutionPolicy::FIXED_WIDTH);
        return opened;
    }();
    return gl;
}
}  // namespace

engine::Renderer* glRenderer() { return world().renderer.get(); }
// The window is handed out only if a renderer exists, so both getters agree on whether GL is
// available.
engine::Window* glWindow() { return world().renderer ? world().window.get() : nullptr; }

// Each test process writes its own fixtures: ctest runs many at once and one must never read
// a file another is still writing.
struct FixtureFolder {
    std::string path;
    ~FixtureFolder() {
        // Passing an error code selects the overload that reports failure instead of throwing,
        // since an exception leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::string& fixtureDir() {
    static const FixtureFolder FOLDER{[] {
        std::string d = (std::filesystem::temp_directory_path() /
                         ("render-test-fixtures-" + std::to_string(::getpid())))
                            .string();
        std::filesystem::create_directories(d);
        engine::FileUtils::getInstance()->addSearchPath(d);
        engine::FileUtils::getInstance()->addSearchPath(std::string(TC_TEST_DIR) +
                                                        "/unit/render/fixtures");
        return d;
    }()};
    return FOLDER.path;
}

void writeFixturePng(const std::string& name, const engine::Image& image) {
    // A failed ASSERT returns from this helper only. The test is marked as failed, but its caller
    // carries on.
    ASSERT_TRUE(engine::ImageDecoder::writePng(image, fixtureDir() + "/" + name)) << name;
}

void writeFixtureText(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(fixtureDir() + "/" + name, std::ios::binary) << text;
}

engine::Image solidImage(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    engine::Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    fillRect(image, 0, 0, w, h, r, g, b, a);
    return image;
}

void fillRect(engine::Image& image, int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b,
              uint8_t a) {
    // There is no clipping, so the rectangle must lie inside the image. In a 30 pixel wide image,
    // column 20 of row 1 starts at byte (30 + 20) * 4 = 200.
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            uint8_t* p = &image.rgba[(static_cast<size_t>(row) * image.width + col) * 4];
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = a;
        }
    }
}

engine::Image drawFrame(engine::Node* node, const engine::Color4F& clear) {
    engine::Renderer* renderer = glRenderer();
    // Without GL the result is an empty image that has no pixels to look up, so tests call
    // REQUIRE_GL first.
    if (!renderer) return {};
    renderer->beginFrame(FRAME_PIXELS, FRAME_PIXELS, engine::Rect(0, 0, FRAME_PIXELS, FRAME_PIXELS),
                         clear);
    if (node) node->visit(*renderer, engine::AffineTransform::IDENTITY, 0);
    engine::Image frame = renderer->readPixels(0, 0, FRAME_PIXELS, FRAME_PIXELS);
    renderer->endFrame();
    return frame;
}

const uint8_t* worldPixel(const engine::Image& frame, int x, int y) {
    // World y grows upwards while rows are stored top first: in a 256 pixel high frame, y 0 is row
    // 255.
    return frame.pixel(x, frame.height - 1 - y);
}

void saveForInspection(const engine::Image& frame, const std::string& name) {
    std::string dir = std::string(TC_BINARY_DIR) + "/render-test-output";
    std::filesystem::create_directories(dir);
    engine::ImageDecoder::writePng(frame, dir + "/" + name + ".png");
}

ViewScale::ViewScale(float viewScale) {
    auto* director = engine::Director::getInstance();
    // Only the frame size is scaled and the design size stays. A scale of 2 gives 512 pixels for
    // 256 units.
    director->setFrameSize(engine::Size(FRAME_PIXELS * viewScale, FRAME_PIXELS * viewScale));
    director->setDesignResolutionSize(FRAME_PIXELS, FRAME_PIXELS,
                                      engine::ResolutionPolicy::FIXED_WIDTH);
}

ViewScale::~ViewScale() {
    auto* director = engine::Director::getInstance();
    // Restores the fixed 1:1 set-up, not the sizes found at construction, so these objects are not
    // meant to be nested.
    director->setFrameSize(engine::Size(FRAME_PIXELS, FRAME_PIXELS));
    director->setDesignResolutionSize(FRAME_PIXELS, FRAME_PIXELS,
                                      engine::ResolutionPolicy::FIXED_WIDTH);
}

}  // namespace rendertest
