#pragma once
// The interface between the Renderer (batching, state, counting) and the GPU. The only
// implementation talks GLES2 (GlRenderBackend.cpp); without one the Renderer draws nothing and
// still counts, so logic tests and benchmarks run without a GL context.
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Texture;

/// Everything that must match for two draws to share one call.
struct DrawState {
    Texture* texture = nullptr;  ///< null: the back end's white texture
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    float alphaThreshold = 1.0f;  ///< below 1: fragments with alpha <= threshold are dropped
    bool operator==(const DrawState& o) const {
        return texture == o.texture && blend == o.blend && alphaThreshold == o.alphaThreshold;
    }
    bool operator!=(const DrawState& o) const { return !(*this == o); }
};

/// The buffer an offscreen target has beside its colour. Clipping needs only the stencil; depth
/// testing is never on.
enum class DepthStencil {
    NONE,
    STENCIL,           ///< 8-bit stencil; drivers that refuse a stencil alone get DEPTH24_STENCIL8
    DEPTH24_STENCIL8,  ///< 24-bit depth and 8-bit stencil in one buffer
};

/// A rectangle of whole pixels of a framebuffer, origin at its bottom-left corner.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelBox& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

/// GPU names of an offscreen target.
struct RenderTargetIds {
    uint32_t framebuffer = 0;
    uint32_t depthStencil = 0;
};

class RenderBackend {
public:
    virtual ~RenderBackend();
    /// The live back end, or null; textures use it to free their GPU storage.
    static RenderBackend* active();

    virtual void bindFramebuffer(uint32_t framebuffer, int width, int height) = 0;
    /// Framebuffer name of the window (not always 0).
    virtual uint32_t defaultFramebuffer() const = 0;
    /// Column-major 4x4 matrix from world coordinates to clip space.
    virtual void setProjection(const float matrix[16]) = 0;
    virtual void draw(const DrawState& state, const Vertex* vertices, std::size_t vertexCount,
                      const uint16_t* indices, std::size_t indexCount) = 0;
    virtual void clear(const Color4F& color, bool depthAndStencil) = 0;

    /// Clears stencil bit `level` (0-based) and starts drawing the mask into it.
    virtual void beginStencilMask(int level, bool inverted) = 0;
    /// Draws colour only where every stencil bit of `levels` is set; 0 turns the test off.
    virtual void useStencilForContent(uint32_t levels) = 0;
    /// Limits drawing and clearing to `box` (pixels of the bound framebuffer, origin bottom-left)
    /// while `enabled`.
    virtual void setScissor(bool enabled, const PixelBox& box) = 0;
    virtual int stencilBits() const = 0;

    virtual bool createRenderTarget(Texture& colour, DepthStencil depthStencil,
                                    RenderTargetIds& out) = 0;
    virtual void destroyRenderTarget(const RenderTargetIds& ids) = 0;
    virtual void releaseTexture(uint32_t name) = 0;
    /// Rectangle of the bound framebuffer, rows top first.
    virtual Image readPixels(int x, int y, int width, int height) = 0;
    /// Makes sure a texture has GPU storage (uploading its pixels); false when impossible.
    virtual bool prepareTexture(Texture& texture) = 0;
    /// Replaces a `width` x `height` rectangle at (`x`, `y`) (rows top first) of a texture's
    /// GPU storage, made first if needed, with premultiplied RGBA8888 `pixels`; false when
    /// the back end cannot (the default).
    virtual bool updateTextureRegion(Texture& texture, int x, int y, int width, int height,
                                     const uint8_t* pixels);

protected:
    RenderBackend();
};

}  // namespace engine
