#include "GlTestWindow.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {
GlTestWindow open(const char* title, int width, int height) {
    GlTestWindow gl;
    engine::WindowConfig config;
    config.title = title;
    config.width = width;
    config.height = height;
    config.headless = true;
    config.resizable = false;
    gl.window = engine::Window::create(config);
    if (gl.window) gl.renderer = engine::Renderer::createWithGl();
    if (gl.renderer) gl.sceneRenderer = std::make_unique<engine::SceneRenderer>(*gl.renderer);
    return gl;
}
}  // namespace

GlTestWindow& glTestWindow(const char* title, int width, int height) {
    // Destroyed at exit in member order reversed: the renderer lets go of its GL objects while
    // the context is still there.
    static GlTestWindow gl = open(title, width, height);
    static const int OPENED_WIDTH = width;
    static const int OPENED_HEIGHT = height;
    EXPECT_TRUE(width == OPENED_WIDTH && height == OPENED_HEIGHT)
        << "this program's GL window is " << OPENED_WIDTH << "x" << OPENED_HEIGHT;
    return gl;
}

}  // namespace testsupport
