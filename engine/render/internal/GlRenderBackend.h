#pragma once
// The GLES2 implementation of RenderBackend: two shader programs (plain and alpha-tested),
// a streamed vertex/index buffer, texture upload, framebuffers and stencil masks.
#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

class GlRenderBackend : public RenderBackend {
public:
    /// Needs a current GLES2 context; null (reason logged) when the shaders do not build.
    static std::unique_ptr<GlRenderBackend> create();
    ~GlRenderBackend() override;

    void bindFramebuffer(uint32_t framebuffer, int width, int height) override;
    uint32_t defaultFramebuffer() const override { return defaultFramebuffer_; }
    void setProjection(const float matrix[16]) override;
    void draw(const DrawState& state, const Vertex* vertices, std::size_t vertexCount,
              const uint16_t* indices, std::size_t indexCount) override;
    void clear(const Color4F& color, bool depthAndStencil) override;
    void beginStencilMask(int level, bool inverted) override;
    void useStencilForContent(uint32_t levels) override;
    void setScissor(bool enabled, const PixelBox& box) override;
    int stencilBits() const override { return stencilBits_; }
    bool createRenderTarget(Texture& colour, DepthStencil depthStencil,
                            RenderTargetIds& out) override;
    void destroyRenderTarget(const RenderTargetIds& ids) override;
    void releaseTexture(uint32_t name) override;
    Image readPixels(int x, int y, int width, int height) override;
    bool prepareTexture(Texture& texture) override;
    bool updateTextureRegion(Texture& texture, int x, int y, int width, int height,
                             const uint8_t* pixels) override;

private:
    struct Program {
        uint32_t id = 0;
        int projection = -1;
        int sampler = -1;
        int alphaThreshold = -1;
    };
    GlRenderBackend() = default;
    bool init();
    bool buildProgram(Program& program, const char* fragmentSource);
    void useProgram(const DrawState& state);
    void applyBlend(const BlendFunc& blend);
    /// Turns blending off for draws that cover what lies below with opaque colour.
    void applyBlending(bool enabled);
    void bindTexture(Texture* texture);
    void applyTextureParameters(Texture& texture);
    static uint32_t attachStencil(const Texture& colour, uint32_t format, RenderTargetIds& out);

    Program plain_;
    Program alphaTested_;
    uint32_t currentProgram_ = 0;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    uint32_t whiteTexture_ = 0;
    uint32_t defaultFramebuffer_ = 0;
    uint32_t boundTexture_ = 0;
    int stencilBits_ = 0;
    bool webGl_ = false;  ///< the context is a browser's WebGL one
    float projection_[16] = {};
    bool projectionDirty_ = true;
    bool blendKnown_ = false;
    bool blendingOn_ = true;
    BlendFunc blend_;
};

}  // namespace engine
