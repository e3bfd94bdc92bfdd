#pragma once
// An offscreen target: nodes drawn between begin() and end() land in its texture, one design
// unit per pixel, y up. Sprites made from getTexture() show it upside down (the texture's
// first row is the bottom of what was drawn, as GL stores it); getSprite() is flipped so it
// shows the picture upright. Without a GPU a stand-in of the right size is made, so loaders
// that size things from it still work; drawing into it then does nothing.
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

class RenderTexture : public Node {
public:
    /// Null when the target cannot be made (zero size, no GPU storage, incomplete framebuffer).
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 DepthStencil depthStencil = DepthStencil::NONE);
    ~RenderTexture() override;

    /// Starts drawing into the texture (nests; ends with end()).
    void begin();
    /// begin() then clear().
    void beginWithClear(float r, float g, float b, float a);
    /// Clears colour (and depth/stencil when it has them) of the texture; only between begin/end.
    void clear(float r, float g, float b, float a);
    /// Draws `node` (with its own position, in the texture's space); only between begin/end.
    void visitNode(Node* node);
    void end();

    Texture* getTexture() const { return texture_.get(); }
    Sprite* getSprite() const { return sprite_; }
    bool hasDepthStencil() const { return depthStencil_ != DepthStencil::NONE; }
    /// True when drawing really reaches a GPU target (false for the CPU stand-in, and once the
    /// GL context that made it is gone).
    bool isOnGpu() const { return ids_.framebuffer != 0 && texture_ && texture_->isOnGpu(); }
    /// What the texture holds, rows top first; empty for the stand-in.
    Image readPixels();
    /// The largest rectangle of fully opaque pixels inside `within` (texture pixels, origin at
    /// the texture's first row, which is the bottom of what was drawn), read back a strip of
    /// rows at a time; empty for the stand-in.
    Rect findOpaqueRect(const Rect& within);
    /// Writes the texture as a PNG file at a filesystem path.
    bool saveToFile(const std::string& path);

    /// Test hook: while on, every create() fails as if the GPU refused.
    static void setFailCreationForTesting(bool fail);

protected:
    RenderTexture() = default;
    bool initWithSize(int width, int height, PixelFormat format, DepthStencil depthStencil);

private:
    RefPtr<Texture> texture_;
    Sprite* sprite_ = nullptr;  // child
    RenderTargetIds ids_;
    Renderer* renderer_ = nullptr;  // the one that made the target
    int width_ = 0;
    int height_ = 0;
    DepthStencil depthStencil_ = DepthStencil::NONE;
    bool drawing_ = false;
};

}  // namespace engine
