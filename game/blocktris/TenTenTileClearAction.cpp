/*
 * Plays a tile's exit from a single time value. startWithTarget resets the state, then update
 * turns t into seconds, waits out the delay, calls begin once to record the start values and
 * passes the progress to apply. apply works from those recorded values rather than from the last
 * frame, so rounding does not build up. The last update removes the target.
 */
#include "game/blocktris/TenTenTileClearAction.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "game/blocktris/TenTenTile.h"
#include "game/progress/CollectionDB.h"

using namespace engine;

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

uint8_t fadeOut(uint8_t from, float t) {
    // Rounds to nearest instead of cutting off: 255 at half way is 127.5 and gives 128.
    return static_cast<uint8_t>(std::lround(lerp(static_cast<float>(from), 0.0f, t)));
}

}  // namespace

TenTenTileClearAction* TenTenTileClearAction::create(float delay, float duration,
                                                     const Vec2& offset, float shrinkTo, bool pop) {
    auto* action = new TenTenTileClearAction();
    // Negative times become 0, so the total duration is never below the delay that update compares
    // with.
    action->delay_ = std::max(0.0f, delay);
    action->motion_ = std::max(0.0f, duration);
    action->offset_ = offset;
    action->shrinkTo_ = shrinkTo;
    action->pop_ = pop;
    action->initWithDuration(action->delay_ + action->motion_);
    return autoreleased(action);
}

void TenTenTileClearAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Null when the target is not a tile; such a node still moves or shrinks and is removed, but
    // does not fade.
    tile_ = dynamic_cast<TenTenTile*>(target);
    begun_ = false;
}

// The start state is taken when the motion begins, not when the action is run: whatever the
// tile shows after the delay is what fades and moves.
void TenTenTileClearAction::begin() {
    begun_ = true;
    startPosition_ = target_->getPosition();
    startScaleX_ = target_->getScaleX();
    startScaleY_ = target_->getScaleY();
    if (tile_) {
        startColorOpacity_ = tile_->getColorSprite()->getOpacity();
        startTextureOpacity_ = tile_->getTextureSprite()->getOpacity();
    }
}

void TenTenTileClearAction::apply(float progress) {
    if (shrinkTo_ > 0) {
        target_->setScale(lerp(startScaleX_, shrinkTo_, progress),
                          lerp(startScaleY_, shrinkTo_, progress));
    } else {
        target_->setPosition(startPosition_ + offset_ * progress);
    }
    if (tile_) {
        tile_->getColorSprite()->setOpacity(fadeOut(startColorOpacity_, progress));
        tile_->getTextureSprite()->setOpacity(fadeOut(startTextureOpacity_, progress));
    }
}

void TenTenTileClearAction::update(float t) {
    if (!target_) {
        return;
    }
    // With a delay of 0.3 s and a motion of 0.2 s the duration is 0.5 s: t = 0.8 gives 0.4 s,
    // which is half of the motion.
    const float now = t * duration_;
    const bool finished = t >= 1.0f;
    if (!finished && now < delay_) {
        return;
    }
    if (!begun_) {
        begin();
    }
    // The last update uses exactly 1 whatever rounding did to the time, and a motion of zero
    // length skips the division.
    const float progress =
        finished || motion_ <= 0 ? 1.0f : std::min(1.0f, (now - delay_) / motion_);
    apply(progress);
    if (finished) {
        if (pop_) {
            CollectionDB::sharedDB()->playSE(SE_1010_STONE_POP);
        }
        // Nothing may touch the target after this, since its parent may have been its last owner.
        target_->removeFromParentAndCleanup(true);
    }
}
