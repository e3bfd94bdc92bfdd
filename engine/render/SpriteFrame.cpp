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

void SpriteFrame::setOpaqueRect(const Rect& framePixels) {
    // Filtering mixes in the neighbouring pixel, so a side inside the picture gives up one
    // pixel; a side on the frame's edge keeps it (the repeated edge is just as opaque).
    constexpr float kFilterReach = 1.0f;
    const float w = rotated_ ? rect_.size.height : rect_.size.width;
    const float h = rotated_ ? rect_.size.width : rect_.size.height;
    const float left = framePixels.getMinX() + (framePixels.getMinX() > 0 ? kFilterReach : 0);
    const float top = framePixels.getMinY() + (framePixels.getMinY() > 0 ? kFilterReach : 0);
    const float right = framePixels.getMaxX() - (framePixels.getMaxX() < w ? kFilterReach : 0);
    const float bottom = framePixels.getMaxY() - (framePixels.getMaxY() < h ? kFilterReach : 0);
    hasOpaque_ = !rotated_ && right > left && bottom > top;
    opaqueTexels_ = Rect(rect_.origin.x + left, rect_.origin.y + top, right - left, bottom - top);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return create(texture, rect, false, Vec2::ZERO, rect.size);
}

}  // namespace engine
