#pragma once
// Shared set-up of the render tests: one hidden offscreen window with a GLES2 context for the
// whole program, a renderer over it, a 1:1 design resolution, and generated fixture images.
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace rendertest {

constexpr int FRAME_PIXELS = 256;  // square frame, design units == pixels

/// The program-wide GL renderer; null when no GL context can be had (tests then skip).
engine::Renderer* glRenderer();
/// The hidden window behind it (null without GL).
engine::Window* glWindow();
/// Folder for generated fixtures, already on the FileUtils search path.
const std::string& fixtureDir();
/// Writes a PNG fixture under `name` in fixtureDir().
void writeFixturePng(const std::string& name, const engine::Image& image);
/// Writes a text fixture (plist, fnt) under `name` in fixtureDir().
void writeFixtureText(const std::string& name, const std::string& text);
/// An image of one colour.
engine::Image solidImage(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
/// Paints a rectangle (origin top-left) of `image`.
void fillRect(engine::Image& image, int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b,
              uint8_t a = 255);

/// Draws `node` as one frame on `clear` and returns the whole frame (rows top first).
engine::Image drawFrame(engine::Node* node, const engine::Color4F& clear = {0, 0, 0, 1});
/// Pixel at world point (x, y) of a frame from drawFrame (y up, as in design space).
const uint8_t* worldPixel(const engine::Image& frame, int x, int y);
/// Writes a frame to TC_BINARY_DIR/render-test-output/<name>.png so a person can look at it.
void saveForInspection(const engine::Image& frame, const std::string& name);

/// Shows the render tests' square world at `viewScale` pixels per unit while it lives, as a
/// window of that share of the design size would; then one pixel per unit again.
struct ViewScale {
    explicit ViewScale(float viewScale);
    ~ViewScale();
    ViewScale(const ViewScale&) = delete;
    ViewScale& operator=(const ViewScale&) = delete;
};

}  // namespace rendertest

#define REQUIRE_GL()                                                    \
    do {                                                                \
        if (!rendertest::glRenderer()) GTEST_SKIP() << "no GL context"; \
    } while (0)
