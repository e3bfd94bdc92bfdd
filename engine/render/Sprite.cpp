/*
 * Builds a textured quad from a texture rectangle, flips and an optional sheet frame, and hands it
 * to the renderer. Setters only store values and mark the quad dirty; getLocalQuad rebuilds it on
 * the next use, and draw maps a copy into world space on each call. Before drawing, what the frame
 * knows about its transparent pixels is used to shrink the quad and then to cut holes in it, so
 * that fewer pixels are blended. Those hints are in texture pixels and hold only while the sprite
 * shows the frame's own texture.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/QuadCut.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    // The factories share this pattern: a sprite that fails to initialise is deleted directly, and
    // one that succeeds is autoreleased, so a caller who wants to keep it must retain it or add it
    // to a parent.
    auto* sprite = new Sprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& imageName) {
    Texture* texture = TextureCache::getInstance()->addImage(imageName);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& imageName, const Rect& rect) {
    Texture* texture = TextureCache::getInstance()->addImage(imageName);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return frame ? createWithSpriteFrame(frame) : create();
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return create();
    }
    auto* sprite = new Sprite();
    if (!sprite->initWithSpriteFrame(frame)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) {
        return nullptr;
    }
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        return nullptr;
    }
    auto* sprite = new Sprite();
    if (!sprite->initWithTexture(texture, rect, rotated)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!init()) {
        return false;
    }
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    if (texture == texture_.get()) {
        return;
    }
    // With equal sizes the rectangle, its rotation and the content size stay as they are, which
    // lets a sprite swap one sheet for another of the same layout. Going from no texture to one
    // counts as a different size, so the whole image is taken.
    const bool sameSize =
        texture && texture_ && texture->getContentSize() == texture_->getContentSize();
    texture_ = texture;
    // The frame and the opaque rectangle describe the pixels of the old texture and would give
    // wrong hints for the new one.
    frame_.reset();
    hasOpaqueTexels_ = false;
    if (texture && !sameSize) {
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
    }
    quadDirty_ = true;
    markDirty();
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    // The content takes the untrimmed size while rect_ keeps the trimmed one; updateQuad places
    // the smaller inside the larger. The call names Node to go past this class's override, as the
    // quad is marked dirty here anyway.
    Node::setContentSize(untrimmedSize);
    quadDirty_ = true;
    markDirty();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    frame_ = frame;
    texture_ = frame->getTexture();
    hasOpaqueTexels_ = false;
    unflippedOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

// Replaces the quad by the part of it where the visible texels land. A quad that is not upright, a
// texture without size or an empty result leaves it as it was.
void Sprite::trimToVisible(const Rect& visibleTexels, Vertex quad[4]) const {
    // Pixels outside the visible part would blend nothing onto what lies below: not drawn.
    if (!isUprightQuad(quad)) return;
    const float w = static_cast<float>(texture_->getPixelsWide());
    const float h = static_cast<float>(texture_->getPixelsHigh());
    if (!(w > 0) || !(h > 0)) return;
    const float uv[4] = {visibleTexels.getMinX() / w, visibleTexels.getMinY() / h,
                         visibleTexels.getMaxX() / w, visibleTexels.getMaxY() / h};
    const QuadBox shown = paintedBox(quad, uv);
    Vertex part[4];
    if (!shown.isEmpty() && quadPartInside(quad, shown, part)) {
        std::copy(part, part + 4, quad);
    }
}

void Sprite::setOpaqueRect(const Rect& texels) {
    // Filtering mixes in the pixel beyond each side, which may be transparent.
    constexpr float FILTER_REACH = 1.0f;
    const Rect inner(texels.getMinX() + FILTER_REACH, texels.getMinY() + FILTER_REACH,
                     texels.size.width - 2 * FILTER_REACH, texels.size.height - 2 * FILTER_REACH);
    // A rectangle 10 pixels wide keeps 8, and one of 2 or less keeps nothing, so no opaque part is
    // declared.
    hasOpaqueTexels_ = inner.size.width > 0 && inner.size.height > 0;
    opaqueTexels_ = inner;
}

void Sprite::setFlippedX(bool flipped) {
    if (flippedX_ == flipped) {
        return;
    }
    flippedX_ = flipped;
    quadDirty_ = true;
    markDirty();
}

void Sprite::setFlippedY(bool flipped) {
    if (flippedY_ == flipped) {
        return;
    }
    flippedY_ = flipped;
    quadDirty_ = true;
    markDirty();
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
    if (blend_ == blend) {
        return;
    }
    blend_ = blend;
    // The quad stays valid, because the blend function is passed to drawQuad and is not stored in
    // the vertices.
    markDirty();
}

void Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    quadDirty_ = true;
}

// Positions: the trimmed rectangle inside the content, shifted by the frame offset (mirrored
// by the flips). Texture coordinates follow the rectangle, turned for rotated frames.
void Sprite::updateQuad() const {
    quadDirty_ = false;
    Vec2 offset = unflippedOffset_;
    if (flippedX_) {
        offset.x = -offset.x;
    }
    if (flippedY_) {
        offset.y = -offset.y;
    }
    // Centres the trimmed rectangle in the content, then shifts it. With content 100 wide, a
    // rectangle of 60 and an offset of 5 it spans 25 to 85; flipped, the offset is -5 and it spans
    // 15 to 75, the exact mirror image.
    const float x1 = offset.x + (contentSize_.width - rect_.size.width) * 0.5f;
    const float y1 = offset.y + (contentSize_.height - rect_.size.height) * 0.5f;
    const float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
    quad_[0].x = x1;
    quad_[0].y = y1;
    quad_[1].x = x2;
    quad_[1].y = y1;
    quad_[2].x = x1;
    quad_[2].y = y2;
    quad_[3].x = x2;
    quad_[3].y = y2;
    // Without a texture there is no size to divide by; the positions above are already valid.
    if (!texture_) {
        return;
    }
    const float w = static_cast<float>(texture_->getPixelsWide());
    const float h = static_cast<float>(texture_->getPixelsHigh());
    // A turned frame swaps its extents in the texture: a 30 by 50 picture at (10, 20) covers x 10
    // to 60 and y 20 to 50. The picture's horizontal axis then runs along v, so a flip in x swaps
    // top and bottom, and a flip in y swaps left and right.
    if (rectRotated_) {
        float left = rect_.origin.x / w, right = (rect_.origin.x + rect_.size.height) / w;
        float top = rect_.origin.y / h, bottom = (rect_.origin.y + rect_.size.width) / h;
        if (flippedX_) {
            std::swap(top, bottom);
        }
        if (flippedY_) {
            std::swap(left, right);
        }
        quad_[0].u = left;
        quad_[0].v = top;
        quad_[1].u = left;
        quad_[1].v = bottom;
        quad_[2].u = right;
        quad_[2].v = top;
        quad_[3].u = right;
        quad_[3].v = bottom;
    } else {
        float left = rect_.origin.x / w, right = (rect_.origin.x + rect_.size.width) / w;
        float top = rect_.origin.y / h, bottom = (rect_.origin.y + rect_.size.height) / h;
        if (flippedX_) {
            std::swap(left, right);
        }
        if (flippedY_) {
            std::swap(top, bottom);
        }
        quad_[0].u = left;
        // Node space has y up while texture rows count downwards, so the lower corners take the
        // larger v.
        quad_[0].v = bottom;
        quad_[1].u = right;
        quad_[1].v = bottom;
        quad_[2].u = left;
        quad_[2].v = top;
        quad_[3].u = right;
        quad_[3].v = top;
    }
}

const Vertex* Sprite::getLocalQuad() const {
    if (quadDirty_) {
        updateQuad();
    }
    return quad_;
}

void Sprite::worldQuad(const AffineTransform& t, Vertex out[4]) const {
    const Vertex* local = getLocalQuad();
    // One premultiplied colour serves all four corners, computed on each call, so tint and opacity
    // changes need no rebuilt quad.
    const Color4B color = premultiplied(displayedColor_, displayedOpacity_);
    for (int i = 0; i < 4; ++i) {
        out[i].x = t.a * local[i].x + t.c * local[i].y + t.tx;
        out[i].y = t.b * local[i].x + t.d * local[i].y + t.ty;
        out[i].u = local[i].u;
        out[i].v = local[i].v;
        out[i].color = color;
    }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    if (!texture_ || displayedOpacity_ == 0 || rect_.size.width <= 0 || rect_.size.height <= 0) {
        return;
    }
    Vertex quad[4];
    worldQuad(transform, quad);
    // Hints from a frame are used only if the sprite still draws that frame's texture; otherwise
    // the rectangle given to setOpaqueRect applies, if there is one.
    const bool ownFrame = frame_ && frame_->getTexture() == texture_.get();
    if (ownFrame && frame_->getVisibleTexels()) {
        trimToVisible(*frame_->getVisibleTexels(), quad);
    }
    const Rect* opaque = ownFrame           ? frame_->getOpaqueTexels()
                         : hasOpaqueTexels_ ? &opaqueTexels_
                                            : nullptr;
    if (!ownFrame || frame_->getClearTexels().empty()) {
        renderer.drawQuad(texture_.get(), quad, blend_, opaque);
        return;
    }
    Vertex pieces[MAX_PIECES][4];
    const std::size_t count = aroundClear(frame_->getClearTexels(), quad, pieces);
    for (std::size_t i = 0; i < count; ++i) {
        // Every piece gets the same opaque rectangle, since it is in texture pixels and does not
        // depend on how the quad was cut.
        renderer.drawQuad(texture_.get(), pieces[i], blend_, opaque);
    }
}

// Starts with the whole quad as the only piece and cuts all current pieces around one hole after
// another. A result of 0 means the holes cover everything and nothing is drawn.
std::size_t Sprite::aroundClear(const std::vector<Rect>& clearTexels, const Vertex quad[4],
                                Vertex pieces[][4]) const {
    // Pixels there would blend nothing onto what lies below; a small hole is not worth the
    // extra quads around it.
    constexpr float WORTHWHILE_SHARE = 0.125f;
    std::copy(quad, quad + 4, pieces[0]);
    std::size_t count = 1;
    const float w = static_cast<float>(texture_->getPixelsWide());
    const float h = static_cast<float>(texture_->getPixelsHigh());
    if (!isUprightQuad(quad) || !(w > 0) || !(h > 0)) return count;
    const QuadBox whole = paintedBox(quad, nullptr);
    const float wholeArea = (whole.maxX - whole.minX) * (whole.maxY - whole.minY);
    for (const Rect& clear : clearTexels) {
        const float uv[4] = {clear.getMinX() / w, clear.getMinY() / h, clear.getMaxX() / w,
                             clear.getMaxY() / h};
        const QuadBox hole = paintedBox(quad, uv);
        const float holeArea = (hole.maxX - hole.minX) * (hole.maxY - hole.minY);
        // The share is measured against the whole quad, not the current piece: on a 100 by 100
        // quad a 30 by 30 hole (900 of the needed 1250) is skipped, and a 40 by 40 one is cut.
        if (hole.isEmpty() || holeArea < WORTHWHILE_SHARE * wholeArea) continue;
        // Each piece falls into at most MAX_QUAD_PIECES around the hole; kept within MAX_PIECES.
        Vertex next[MAX_PIECES][4];
        std::size_t nextCount = 0;
        bool fits = true;
        for (std::size_t i = 0; i < count && fits; ++i) {
            Vertex cut[MAX_QUAD_PIECES][4];
            const std::size_t n = cutQuad(pieces[i], hole, cut);
            // A count above MAX_QUAD_PIECES means the piece was not cut, so it is carried over
            // whole as one piece.
            const std::size_t added = n > MAX_QUAD_PIECES ? 1 : n;
            fits = nextCount + added <= MAX_PIECES;
            for (std::size_t k = 0; fits && k < added; ++k) {
                std::copy(n > MAX_QUAD_PIECES ? pieces[i] : cut[k],
                          (n > MAX_QUAD_PIECES ? pieces[i] : cut[k]) + 4, next[nextCount++]);
            }
        }
        // The cuts went into `next`, so `pieces` still holds the complete result of the earlier
        // holes. Stopping here loses only savings, not parts of the picture.
        if (!fits) break;
        for (std::size_t i = 0; i < nextCount; ++i) std::copy(next[i], next[i] + 4, pieces[i]);
        count = nextCount;
    }
    return count;
}

}  // namespace engine
