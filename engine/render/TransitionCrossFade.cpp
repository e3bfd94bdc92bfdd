/*
 * Draws the outgoing scene directly, renders the incoming one into an offscreen target, then lays
 * that picture on top with an opacity taken from the progress. The target is made by the first
 * visit and released on exit. Without a usable target the visit falls back to a hard switch at
 * half time.
 */
#include "engine/render/TransitionCrossFade.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
constexpr float OPAQUE = 255.0f;
}

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* next) {
    auto* transition = new TransitionCrossFade();
    if (!transition->initWithDuration(duration, next)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

RenderTexture* TransitionCrossFade::target() {
    // A failed creation is remembered, so it is not tried again on every frame; onExit clears the
    // flag along with the target.
    if (target_ || targetFailed_) {
        return target_.get();
    }
    const Size& frame = Director::getInstance()->getFrameSize();
    target_ = RenderTexture::create(static_cast<int>(std::lround(frame.width)),
                                    static_cast<int>(std::lround(frame.height)),
                                    PixelFormat::RGBA8888, DepthStencil::STENCIL);
    targetFailed_ = !target_;
    return target_.get();
}

void TransitionCrossFade::onExit() {
    target_.reset();
    targetFailed_ = false;
    TransitionScene::onExit();
}

void TransitionCrossFade::visit(Renderer& renderer, const AffineTransform& parentTransform,
                                uint32_t parentFlags) {
    const float progress = getProgress();
    outScene_->visit(renderer, parentTransform, parentFlags);
    RenderTexture* rt = target();
    if (!rt || !rt->isOnGpu()) {
        // No offscreen target: switch over halfway instead of fading.
        if (progress >= 0.5f) {
            inScene_->visit(renderer, parentTransform, parentFlags);
        }
        return;
    }
    // Draw the incoming scene into the target with world units mapped to target pixels.
    Director* director = Director::getInstance();
    const float scale = director->getViewScale();
    const Vec2 origin = director->getFrameWorldRect().origin;
    // The rightmost factor applies first. With an identity parent, scale 2 and origin (10, 0),
    // world point (15, 5) lands on target pixel (10, 10).
    const AffineTransform toTarget = AffineTransform::scaling(scale, scale) *
                                     AffineTransform::translation(-origin.x, -origin.y) *
                                     parentTransform;
    rt->beginWithClear(0, 0, 0, 0);
    inScene_->visit(renderer, toTarget, parentFlags);
    rt->end();
    Sprite* picture = rt->getSprite();
    // Progress 0.5 gives 127.5, which rounds to 128.
    picture->setOpacity(static_cast<uint8_t>(std::lround(progress * OPAQUE)));
    // Undoes the scaling and shift above: pixel (10, 10) returns to 10 / 2 + 10 = 15 and 10 / 2 +
    // 0 = 5.
    const AffineTransform back = AffineTransform::translation(origin.x, origin.y) *
                                 AffineTransform::scaling(1.0f / scale, 1.0f / scale);
    picture->visit(renderer, parentTransform * back, parentFlags);
}

}  // namespace engine
