/*
 * Draws just one of the two scenes per frame and covers it with a coloured layer whose opacity
 * rises to full at half time and falls again. The scene is drawn first, so the layer lies over it.
 */
#include "engine/render/TransitionFade.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/ColorLayer.h"

namespace engine {
namespace {
constexpr float OPAQUE = 255.0f;
constexpr float HALFWAY = 0.5f;
}  // namespace

TransitionFade* TransitionFade::create(float duration, Scene* next) {
    return create(duration, next, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* next, const Color3B& color) {
    auto* transition = new TransitionFade();
    if (!transition->initWithDuration(duration, next)) {
        delete transition;
        return nullptr;
    }
    transition->veil_ = ColorLayer::create(Color4B(color, 255));
    transition->autorelease();
    return transition;
}

uint8_t TransitionFade::getVeilOpacity() const {
    const float p = getProgress();
    // A triangle over the progress: 0.25 and 0.75 both give a share of 0.5, which becomes opacity
    // 128.
    const float share = p < HALFWAY ? p / HALFWAY : (1.0f - p) / HALFWAY;
    return static_cast<uint8_t>(std::lround(clampf(share, 0, 1) * OPAQUE));
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentTransform,
                           uint32_t parentFlags) {
    // At exactly 0.5 the incoming scene is chosen while the veil opacity is 255, so an opaque veil
    // hides the swap.
    Scene* shown = getProgress() < HALFWAY ? outScene_ : inScene_;
    shown->visit(renderer, parentTransform, parentFlags);
    Director* director = Director::getInstance();
    // The veil covers the visible area whatever the screen's shape.
    veil_->setIgnoreAnchorPointForPosition(true);
    veil_->setPosition(director->getVisibleOrigin());
    veil_->setContentSize(director->getVisibleSize());
    veil_->setOpacity(getVeilOpacity());
    veil_->visit(renderer, parentTransform, parentFlags);
}

}  // namespace engine
