#pragma once
// Renders drawing once into a new 16-bit texture (5 bits per colour, 1 bit of alpha), as the
// map loader needs for the piece images and the silhouette. The texture keeps GL's row order,
// so what is drawn with y downward shows upright in a sprite of the texture.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

class TangramRenderTarget {
public:
    /// Largest side a render target may have, in pixels (what every phone supports).
    static constexpr int MAX_SIDE = 2048;

    /// Decides for tests that a target of that size cannot be made (return true to fail).
    using FailureHook = std::function<bool(int width, int height, bool depthStencil)>;
    static void setFailureHook(FailureHook hook);

    /// A texture of `width` x `height` pixels, cleared to transparent, into which `draw` has
    /// drawn (through RenderTexture::visitNode); `depthStencil` lets the drawing clip. Null
    /// when it cannot be made or is larger than MAX_SIDE.
    static engine::RefPtr<engine::Texture> render(
        int width, int height, bool depthStencil,
        const std::function<void(engine::RenderTexture&)>& draw);
};
