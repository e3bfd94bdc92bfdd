/*
 * Lets nodes be drawn into an offscreen texture that a child sprite then shows. Drawing happens
 * between begin() and end(), which push and pop the target on the renderer; clear() and
 * visitNode() draw nothing outside that pair. readPixels() and findOpaqueRect() open the pair
 * themselves when the caller has not. Without a GPU the node and its sprite still exist, but no
 * target is pushed and reads come back empty.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/LargestOpaqueRect.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
bool g_failCreation = false;
}

void RenderTexture::setFailCreationForTesting(bool fail) { g_failCreation = fail; }

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format,
                                     DepthStencil depthStencil) {
    auto* target = new RenderTexture();
    if (!target->initWithSize(width, height, format, depthStencil)) {
        delete target;
        return nullptr;
    }
    target->autorelease();
    return target;
}

bool RenderTexture::initWithSize(int width, int height, PixelFormat format,
                                 DepthStencil depthStencil) {
    if (g_failCreation || width <= 0 || height <= 0 || !Node::init()) {
        return false;
    }
    width_ = width;
    height_ = height;
    depthStencil_ = depthStencil;
    texture_ = Texture::createEmpty(width, height, format);
    if (!texture_) {
        return false;
    }
    Renderer* renderer = Renderer::getCurrent();
    // Lacking a renderer with a GPU is no failure: creation goes on with no render target.
    if (renderer && renderer->hasGpu()) {
        if (!renderer->backend()->createRenderTarget(*texture_, depthStencil, ids_)) {
            return false;
        }
        // Set before begin(), clear() and end(), which all compare it with the current renderer.
        renderer_ = renderer;
        // Start transparent: fresh GPU storage holds whatever was there before.
        begin();
        clear(0, 0, 0, 0);
        end();
    }
    sprite_ = Sprite::createWithTexture(texture_.get());
    // Framebuffer rows start at the bottom, so the picture would show upside down unflipped.
    sprite_->setFlippedY(true);
    sprite_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    addChild(sprite_);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

RenderTexture::~RenderTexture() {
    // The back end may be gone before this node; then there is nothing to call.
    if (isOnGpu() && RenderBackend::active()) {
        RenderBackend::active()->destroyRenderTarget(ids_);
    }
}

void RenderTexture::begin() {
    if (drawing_) {
        logOnce("rendertexture-nested-begin", "RenderTexture: begin() called twice without end()");
        return;
    }
    drawing_ = true;
    // end() repeats this test before popping, so the current renderer must not change in between
    // or push and pop lose their balance.
    if (isOnGpu() && renderer_ == Renderer::getCurrent()) {
        renderer_->pushTarget(ids_.framebuffer, width_, height_,
                              Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)));
    }
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (!drawing_) {
        logOnce("rendertexture-clear", "RenderTexture: clear() outside begin()/end()");
        return;
    }
    if (isOnGpu() && renderer_ == Renderer::getCurrent()) {
        renderer_->clear(Color4F(r, g, b, a), hasDepthStencil());
    }
}

void RenderTexture::visitNode(Node* node) {
    if (!node || !drawing_) {
        return;
    }
    Renderer* renderer = Renderer::getCurrent();
    if (!renderer) {
        return;
    }
    // The node's parent transform is ignored on purpose: it draws in the texture's space.
    node->visit(*renderer, AffineTransform::IDENTITY, 0);
}

void RenderTexture::end() {
    if (!drawing_) {
        return;
    }
    drawing_ = false;
    if (isOnGpu() && renderer_ == Renderer::getCurrent()) {
        renderer_->popTarget();
    }
    // New content shows on the next frame; drawn during a frame, it is already on screen.
    if (!Node::isVisiting()) {
        markDirty();
    }
}

Image RenderTexture::readPixels() {
    if (!isOnGpu() || renderer_ != Renderer::getCurrent()) {
        return Image{};
    }
    // Inside a caller's pair, begin() would only log and end() would close that pair too early, so
    // both are skipped.
    const bool wasDrawing = drawing_;
    if (!wasDrawing) {
        begin();
    }
    Image image = renderer_->readPixels(0, 0, width_, height_);
    if (!wasDrawing) {
        end();
    }
    return image;
}

Rect RenderTexture::findOpaqueRect(const Rect& within) {
    // A few rows at a time: the search never holds a whole large target's pixels.
    constexpr int STRIP_ROWS = 32;
    if (!isOnGpu() || renderer_ != Renderer::getCurrent()) {
        return Rect();
    }
    // Rounds inwards to whole pixels, then clamps: an x range of 1.2 to 5.8 gives left 2 and right
    // 5, so columns 2 to 4.
    const int left = std::clamp(static_cast<int>(std::ceil(within.getMinX())), 0, width_);
    const int right = std::clamp(static_cast<int>(std::floor(within.getMaxX())), 0, width_);
    const int first = std::clamp(static_cast<int>(std::ceil(within.getMinY())), 0, height_);
    const int last = std::clamp(static_cast<int>(std::floor(within.getMaxY())), 0, height_);
    if (right <= left || last <= first) {
        return Rect();
    }
    const bool wasDrawing = drawing_;
    if (!wasDrawing) {
        begin();
    }
    LargestOpaqueRect finder(right - left);
    // With first 10 and last 50 this reads 32 rows from row 10 and 8 from row 42.
    for (int row = first; row < last; row += STRIP_ROWS) {
        const int rows = std::min(STRIP_ROWS, last - row);
        const Image strip = renderer_->readPixels(left, row, right - left, rows);
        if (strip.empty()) {
            // After a failed read the best of the rows already added still stands.
            break;
        }
        // LargestOpaqueRect counts runs over adjacent rows, so rows must go in from the bottom up
        // without a break, also across strips.
        for (int k = rows - 1; k >= 0; --k) {  // the strip's rows come top first
            finder.addRow(strip.pixel(0, k));
        }
    }
    if (!wasDrawing) {
        end();
    }
    // The box counts from the corner of the searched area, so left and first are added back.
    const LargestOpaqueRect::Box& best = finder.best();
    return best.area() > 0
               ? Rect(static_cast<float>(left + best.x), static_cast<float>(first + best.y),
                      static_cast<float>(best.width), static_cast<float>(best.height))
               : Rect();
}

bool RenderTexture::saveToFile(const std::string& path) {
    Image image = readPixels();
    return !image.empty() && ImageDecoder::writePng(image, path);
}

}  // namespace engine
