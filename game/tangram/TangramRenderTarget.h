#pragma once
// Renders drawing code once into a new 16-bit texture (5 bits per colour, 1 bit of alpha), as
// the map loader needs for the piece images and the silhouette. Without a GPU the texture is
// storage only, so logic runs headless. A small stand-in until the render layer's render
// texture is available.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
class Renderer;
}

class TangramRenderTarget {
public:
    /// Largest side a render target may have, in pixels (what every phone supports).
    static constexpr int kMaxSide = 2048;

    /// Decides for tests that a target of that size cannot be made (return true to fail).
    using FailureHook = std::function<bool(int width, int height, bool depthStencil)>;
    static void setFailureHook(FailureHook hook);

    /// A texture of `width` x `height` pixels into which `draw` was rendered with world
    /// rectangle (0, 0, width, height) filling it (cleared to transparent first); `depthStencil`
    /// gives the drawing a stencil buffer for clipping. Null when it cannot be made.
    static engine::RefPtr<engine::Texture> render(int width, int height, bool depthStencil,
                                                  const std::function<void(engine::Renderer&)>& draw);
};
