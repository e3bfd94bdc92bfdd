/*
 * Stores where a picture lies in its texture and converts rectangles given in the picture's own
 * pixels into texture pixels. Opaque and clear parts shrink first, so that filtering cannot reach
 * past them. Turned frames get none of these hints, as the conversion only shifts by the frame's
 * origin.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    if (!texture) {
        return nullptr;
    }
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

bool SpriteFrame::sampledAlike(const Rect& framePixels, Rect& texels) const {
    // Filtering mixes in the neighbouring pixel, so a side inside the picture gives up one
    // pixel; a side on the frame's edge keeps it (the repeated edge is just the same).
    constexpr float FILTER_REACH = 1.0f;
    const float w = rect_.size.width, h = rect_.size.height;
    const float left = framePixels.getMinX() + (framePixels.getMinX() > 0 ? FILTER_REACH : 0);
    const float top = framePixels.getMinY() + (framePixels.getMinY() > 0 ? FILTER_REACH : 0);
    const float right = framePixels.getMaxX() - (framePixels.getMaxX() < w ? FILTER_REACH : 0);
    const float bottom = framePixels.getMaxY() - (framePixels.getMaxY() < h ? FILTER_REACH : 0);
    // In a 40 by 20 frame at (100, 50), the part (0, 5) sized 40 by 10 keeps its full width and
    // loses a row above and below, giving (100, 56) sized 40 by 8.
    texels = Rect(rect_.origin.x + left, rect_.origin.y + top, right - left, bottom - top);
    return !rotated_ && right > left && bottom > top;
}

void SpriteFrame::setOpaqueRect(const Rect& framePixels) {
    hasOpaque_ = sampledAlike(framePixels, opaqueTexels_);
}

void SpriteFrame::addClearRect(const Rect& framePixels) {
    Rect texels;
    if (sampledAlike(framePixels, texels)) {
        clearTexels_.push_back(texels);
    }
}

void SpriteFrame::setVisibleRect(const Rect& framePixels) {
    // Not shrunk like the others: this part must hold everything that shows, so giving up a pixel
    // would cut the picture.
    hasVisible_ = !rotated_ && framePixels.size.width > 0 && framePixels.size.height > 0;
    visibleTexels_ =
        Rect(rect_.origin.x + framePixels.getMinX(), rect_.origin.y + framePixels.getMinY(),
             framePixels.size.width, framePixels.size.height);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return create(texture, rect, false, Vec2::ZERO, rect.size);
}

}  // namespace engine
