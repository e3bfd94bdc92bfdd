/*
 * Draws one sprite frame as a 3x3 grid of quads whose outer rows and columns keep their size while
 * the middle ones take up the remaining space. The factories go through make(), which attaches the
 * frame and its cap insets to a new autoreleased node. Setters that change geometry raise dirty_,
 * and the next draw() calls rebuild() to refill the cached local quads before transforming,
 * colouring and sending them. Changes of transform, colour or blending therefore reuse the cached
 * quads.
 */
#include "engine/render/NineSliceSprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {
constexpr float THIRD = 1.0f / 3.0f;

}  // namespace

NineSliceSprite* NineSliceSprite::make(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new NineSliceSprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->setSpriteFrame(frame, capInsets);
    sprite->autorelease();
    return sprite;
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName,
                                                            const Rect& capInsets) {
    return make(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName), capInsets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return make(frame, capInsets);
}

NineSliceSprite* NineSliceSprite::create(const std::string& imageName, const Rect& capInsets) {
    Texture* texture = TextureCache::getInstance()->addImage(imageName);
    if (!texture) {
        return nullptr;
    }
    return make(SpriteFrame::create(texture, Rect(Vec2::ZERO, texture->getContentSize())),
                capInsets);
}

bool NineSliceSprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    // A null frame is stored too: draw() then returns early, while the rectangle, insets and size
    // keep their former values.
    frame_ = frame;
    if (!frame) {
        return;
    }
    // The rectangle must be set before setCapInsets(), whose fallback is computed from its size.
    frameRect_ = frame->getRect();
    rotated_ = frame->isRotated();
    setCapInsets(capInsets);
    Node::setContentSize(frameRect_.size);
    dirty_ = true;
}

void NineSliceSprite::setCapInsets(const Rect& capInsets) {
    const Size& s = frameRect_.size;
    // Both sides must be positive; otherwise thirds are used for both axes, about (30, 10, 30, 10)
    // for a 90x30 frame.
    capInsets_ = capInsets.size.width > 0 && capInsets.size.height > 0
                     ? capInsets
                     : Rect(s.width * THIRD, s.height * THIRD, s.width * THIRD, s.height * THIRD);
    dirty_ = true;
    markDirty();
}

void NineSliceSprite::setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    markDirty();
}

// Overridden so that a resize also marks the cached quads stale.
void NineSliceSprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    dirty_ = true;
}

void NineSliceSprite::textureCoords(float x, float y, float& u, float& v) const {
    Texture* texture = frame_->getTexture();
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    // A 30x20 upright frame stored turned at (100, 50) fills 20x30 texels there: its top-left
    // corner (0, 0) maps to (120, 50) and its bottom-left corner (0, 20) to (100, 50).
    if (rotated_) {
        // Stored turned clockwise: the upright left edge is the stored top edge.
        u = (frameRect_.origin.x + (frameRect_.size.height - y)) / w;
        v = (frameRect_.origin.y + x) / h;
    } else {
        u = (frameRect_.origin.x + x) / w;
        v = (frameRect_.origin.y + y) / h;
    }
}

// Columns and rows in the frame (source, y down) and in the node (destination, y up). When the
// content is smaller than the two caps, the caps shrink in proportion instead of overlapping.
void NineSliceSprite::rebuild() const {
    dirty_ = false;
    const Size& src = frameRect_.size;
    const float left = capInsets_.getMinX(), right = src.width - capInsets_.getMaxX();
    const float top = capInsets_.getMinY(), bottom = src.height - capInsets_.getMaxY();
    const float width = contentSize_.width, height = contentSize_.height;
    // With caps of 10 and 10 and a width of 15, sx is 0.75, so each cap becomes 7.5 wide and the
    // middle column has no width. The test against 0 keeps the sum from being a zero divisor.
    const float sx = left + right > width && left + right > 0 ? width / (left + right) : 1.0f;
    const float sy = top + bottom > height && top + bottom > 0 ? height / (top + bottom) : 1.0f;
    const float srcX[4] = {0, left, src.width - right, src.width};
    const float srcY[4] = {0, top, src.height - bottom, src.height};
    const float dstX[4] = {0, left * sx, width - right * sx, width};
    // Runs from height down to 0 so that row 0, the picture's top, lands at the node's top.
    const float dstY[4] = {height, height - top * sy, bottom * sy, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Vertex* q = quads_[row * 3 + col];
            // bottom-left, bottom-right, top-left, top-right
            const int xs[4] = {col, col + 1, col, col + 1};
            const int ys[4] = {row + 1, row + 1, row, row};
            for (int i = 0; i < 4; ++i) {
                q[i].x = dstX[xs[i]];
                q[i].y = dstY[ys[i]];
                textureCoords(srcX[xs[i]], srcY[ys[i]], q[i].u, q[i].v);
            }
        }
    }
}

void NineSliceSprite::draw(Renderer& renderer, const AffineTransform& t, uint32_t flags) {
    // Also keeps rebuild() from running without a frame, which textureCoords() dereferences.
    if (!frame_ || displayedOpacity_ == 0 || contentSize_.width <= 0 || contentSize_.height <= 0) {
        return;
    }
    if (dirty_) {
        rebuild();
    }
    const Color4B color = premultiplied(displayedColor_, displayedOpacity_);
    for (const auto& local : quads_) {
        if (local[0].x == local[1].x || local[0].y == local[2].y) {
            continue;  // an empty slice
        }
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            // Copies the texture coordinates; position and colour are replaced below, so quads_
            // stays in node space for the next draw.
            quad[i] = local[i];
            quad[i].x = t.a * local[i].x + t.c * local[i].y + t.tx;
            quad[i].y = t.b * local[i].x + t.d * local[i].y + t.ty;
            quad[i].color = color;
        }
        renderer.drawQuad(frame_->getTexture(), quad, blend_, frame_->getOpaqueTexels());
    }
}

}  // namespace engine
