/*
 * Reshapes the progress of an inner interval action. The wrapper copies the inner duration and its
 * update hands ease(t) to the inner update, so the inner action follows the wrapper's clock and
 * not its own. Start and stop are passed on, and the inner action stays retained from
 * initWithAction to the destructor.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace easing {
// The bounds give exact ends: at 0 the formula alone yields 2^-10, about 0.001.
float exponentialIn(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}
float exponentialOut(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return 1.0f - std::pow(2.0f, -10.0f * t);
}
// The quarter-period shift makes the sine -1 at t = 0, so the curve leaves from 0; the power of
// two then damps the swing around 1.
float elasticOut(float t, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (period <= 0.0f) period = 0.3f;
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * PI / period) + 1.0f;
}
float bounceOut(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float sineOut(float t) {
    if (t >= 1.0f) return 1.0f;
    return std::sin(t * PI / 2.0f);
}
// Rises to about 1.1 near t = 0.58, then settles on 1.
float backOut(float t) {
    if (t >= 1.0f) return 1.0f;
    constexpr float OVERSHOOT = 1.70158f;
    t -= 1.0f;
    return t * t * ((OVERSHOOT + 1.0f) * t + OVERSHOOT) + 1.0f;
}
float quadInOut(float t) {
    if (t >= 1.0f) return 1.0f;
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}
}  // namespace easing

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) return false;
    initWithDuration(inner->getDuration());
    inner->retain();
    inner_ = inner;
    return true;
}

ActionEase::~ActionEase() {
    // Null when create() deletes a wrapper whose initWithAction refused a null action.
    if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

#define ENGINE_EASE_CREATE(Type)                 \
    Type* Type::create(ActionInterval* action) { \
        auto* a = new Type();                    \
        if (!a->initWithAction(action)) {        \
            delete a;                            \
            return nullptr;                      \
        }                                        \
        a->autorelease();                        \
        return a;                                \
    }
ENGINE_EASE_CREATE(EaseExponentialIn)
ENGINE_EASE_CREATE(EaseExponentialOut)
ENGINE_EASE_CREATE(EaseBounceOut)
ENGINE_EASE_CREATE(EaseSineOut)
ENGINE_EASE_CREATE(EaseBackOut)
ENGINE_EASE_CREATE(EaseQuadInOut)
#undef ENGINE_EASE_CREATE

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* a = new EaseElasticOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->period_ = period;
    a->autorelease();
    return a;
}

}  // namespace engine
