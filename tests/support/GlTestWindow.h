#pragma once
// The one hidden offscreen window with a GLES2 context that a test program draws into.
#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

namespace testsupport {

struct GlTestWindow {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;  ///< null when no GL context can be had
    std::unique_ptr<engine::SceneRenderer> sceneRenderer;
};

/// The program's window, made with `width` x `height` pixels on first use. It closes when the
/// program ends, ahead of the leak check at exit: an open context keeps the software driver's
/// threads alive, and stopping dozens of threads for that check has crashed it under load.
/// Asking again with another size is a test failure (one program, one window).
GlTestWindow& glTestWindow(const char* title, int width, int height);

}  // namespace testsupport
