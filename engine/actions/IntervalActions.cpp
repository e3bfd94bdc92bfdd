/*
 * Turns progress into node state. create() stores the parameters and startWithTarget reads the
 * node's present value, so an action can be built long before it runs and can start again from
 * wherever the node then is. update(t) works from that start value and not from the last frame, so
 * rounding does not add up. The composites retain their children and drive them through
 * startWithTarget, update and stop, except RepeatForever, which steps its child. They test target_
 * again while looping, since a child may have stopped the composite.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {
namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Rounds instead of cutting off: halfway from 0 to 255 is 127.5 and gives 128. For t from 0 to 1
// the result stays between a and b, so the cast cannot wrap.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(lerp(static_cast<float>(a), static_cast<float>(b), t)));
}
}  // namespace

// --- MoveTo / MoveBy ------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    a->initWithDuration(duration);
    a->end_ = position;
    return autoreleased(a);
}
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void MoveTo::update(float t) {
    if (!target_) return;
    // end_ is used directly at the end because start_ + (end_ - start_) can miss it by float
    // rounding.
    target_->setPosition(t >= 1.0f ? end_ : start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    a->initWithDuration(duration);
    a->delta_ = delta;
    return autoreleased(a);
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
// Sets an absolute position and not an increment, so a move made by other code during the run is
// overwritten at the next update.
void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

// --- ScaleTo / ScaleBy ------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleTo();
    a->initWithDuration(duration);
    a->endX_ = scaleX;
    a->endY_ = scaleY;
    return autoreleased(a);
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
    }
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleBy();
    a->initWithDuration(duration);
    a->factorX_ = scaleX;
    a->factorY_ = scaleY;
    return autoreleased(a);
}
// The base call comes first because it fills startX_ and startY_. The end is derived anew at each
// start: a factor of 1.5 takes scale 2 to 3, and a second run takes 3 to 4.5.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// --- RotateTo / RotateBy ----------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = new RotateTo();
    a->initWithDuration(duration);
    a->end_ = degrees;
    return autoreleased(a);
}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // fmod leaves a difference between -360 and 360, and the two tests fold it into -180 to 180.
    // From 350 to 10 it is -340, which becomes +20.
    diff_ = std::fmod(end_ - start_, 360.0f);
    if (diff_ > 180.0f) diff_ -= 360.0f;
    if (diff_ < -180.0f) diff_ += 360.0f;
}
void RotateTo::update(float t) {
    // The final angle equals end_ only up to full turns: going from 350 to 10 leaves the node at
    // 370.
    if (target_) target_->setRotation(t >= 1.0f ? start_ + diff_ : start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    auto* a = new RotateBy();
    a->initWithDuration(duration);
    a->delta_ = deltaDegrees;
    return autoreleased(a);
}
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
// The delta is not folded as in RotateTo, so 720 makes two full turns.
void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

// --- fades and tint -----------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(duration);
    a->to_ = opacity;
    return autoreleased(a);
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}
void FadeTo::update(float t) {
    if (target_) target_->setOpacity(t >= 1.0f ? to_ : lerpByte(from_, to_, t));
}

// Only the end is set here. The fade begins at the node's present opacity, so a node at 100 goes
// from 100 to 255.
FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    a->initWithDuration(duration);
    a->to_ = 255;
    return autoreleased(a);
}

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->initWithDuration(duration);
    a->to_ = 0;
    return autoreleased(a);
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = new TintTo();
    a->initWithDuration(duration);
    a->to_ = Color3B(r, g, b);
    return autoreleased(a);
}
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}
void TintTo::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setColor(to_);
        return;
    }
    target_->setColor(Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t),
                              lerpByte(from_.b, to_.b, t)));
}

// --- jumps
// ----------------------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    a->initWithDuration(duration);
    a->delta_ = delta;
    a->height_ = height;
    a->jumps_ = std::max(1, jumps);
    return autoreleased(a);
}
void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void JumpBy::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setPosition(start_ + delta_);
        return;
    }
    // frac is the progress inside the current jump, and 4 * frac * (1 - frac) is 0 at its ends and
    // 1 in its middle. With 2 jumps, t = 0.25 gives frac 0.5 and the full height_, and t = 0.5
    // gives 0, a landing.
    const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = height_ * 4.0f * frac * (1.0f - frac);
    target_->setPosition(start_ + delta_ * t + Vec2(0.0f, lift));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo();
    a->initWithDuration(duration);
    a->end_ = position;
    a->height_ = height;
    a->jumps_ = std::max(1, jumps);
    return autoreleased(a);
}
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Has to follow the base call, which reads start_; JumpBy::update then does the rest.
    delta_ = end_ - start_;
}

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime();
    a->initWithDuration(duration);
    return autoreleased(a);
}

// --- Sequence
// -------------------------------------------------------------------------------------

// Both forms read the caller's list in place: composed animations are built often (a cleared
// row makes one per tile), so no temporary copy and one allocation per member vector.
Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createFromList(std::span<FiniteTimeAction* const>(actions.begin(), actions.size()));
}
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createFromList(std::span<FiniteTimeAction* const>(actions));
}
// The span points into the caller's list, which need only live during this call, as
// initWithActions copies and retains the pointers.
Sequence* Sequence::createFromList(std::span<FiniteTimeAction* const> actions) {
    auto* a = new Sequence();
    a->initWithActions(actions);
    return autoreleased(a);
}
// actions_ and startTimes_ grow together, so one index serves both. Durations of 1, 0 and 2 give
// start times 0, 1 and 1 and a total of 3.
void Sequence::initWithActions(std::span<FiniteTimeAction* const> actions) {
    actions_.reserve(actions.size());
    startTimes_.reserve(actions.size());
    float total = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;  // a failed create() upstream must not crash the sequence
        action->retain();
        actions_.push_back(action);
        startTimes_.push_back(total);
        total += action->getDuration();
    }
    initWithDuration(total);
}
Sequence::~Sequence() {
    for (FiniteTimeAction* a : actions_) a->release();
}
// No child is started here. Each is started in update when its turn comes, so it reads the node
// state its predecessor left.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}
// Loops until it meets a child still under way, so one long frame can finish several. With
// durations 0.5, 0 and 1.5 and t = 0.3, now is 0.6: the first two get update(1) and stop, and the
// third starts and gets 0.1 / 1.5, about 0.07.
void Sequence::update(float t) {
    if (!target_) return;
    const float now = t * duration_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        const float end = startTimes_[current_] + action->getDuration();
        // The test on t finishes the last child even if rounding leaves now just short of its end.
        if (t >= 1.0f || now >= end) {
            action->update(1.0f);
            action->stop();
            ++current_;
            currentStarted_ = false;
            if (!target_) return;  // a call-back in the sequence stopped it
            continue;
        }
        const float d = action->getDuration();
        action->update(d > 0.0f ? (now - startTimes_[current_]) / d : 1.0f);
        break;
    }
}
// Only a child that has started and not finished is stopped. Moving current_ to the end makes a
// later update do nothing until the next start.
void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    current_ = actions_.size();
    ActionInterval::stop();
}

// --- Spawn
// ----------------------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createFromList(std::span<FiniteTimeAction* const>(actions.begin(), actions.size()));
}
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createFromList(std::span<FiniteTimeAction* const>(actions));
}
Spawn* Spawn::createFromList(std::span<FiniteTimeAction* const> actions) {
    auto* a = new Spawn();
    a->initWithActions(actions);
    return autoreleased(a);
}
void Spawn::initWithActions(std::span<FiniteTimeAction* const> actions) {
    actions_.reserve(actions.size());
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        actions_.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    initWithDuration(longest);
}
Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_) a->release();
}
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}
void Spawn::update(float t) {
    const float now = t * duration_;
    for (FiniteTimeAction* a : actions_) {
        if (!target_) return;
        const float d = a->getDuration();
        a->update(d > 0.0f ? std::min(1.0f, now / d) : 1.0f);
    }
}
// Children are not tracked one by one, so those that have already reached their end are stopped
// here too.
void Spawn::stop() {
    for (FiniteTimeAction* a : actions_) a->stop();
    ActionInterval::stop();
}

// --- Repeat / RepeatForever
// -----------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    auto* a = new Repeat();
    action->retain();
    a->inner_ = action;
    a->times_ = std::max(1u, times);
    a->initWithDuration(action->getDuration() * static_cast<float>(a->times_));
    return autoreleased(a);
}
Repeat::~Repeat() {
    if (inner_) inner_->release();
}
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
}
// loops counts the rounds due and completed_ those closed. With times_ 3 and t = 0.5, loops is
// 1.5: the first round gets update(1) and stop, then the second starts and gets 0.5. At t >= 1
// times_ is taken as it is, so rounding cannot lose the last round.
void Repeat::update(float t) {
    if (!target_) return;
    const float loops = t * static_cast<float>(times_);
    const auto whole = t >= 1.0f ? times_ : static_cast<unsigned int>(loops);
    while (completed_ < whole) {
        inner_->update(1.0f);
        inner_->stop();
        ++completed_;
        if (!target_) return;
        // There is no restart after the last round, so the inner action stays stopped and stop()
        // leaves it alone.
        if (completed_ < times_) inner_->startWithTarget(target_);
    }
    if (completed_ < times_) inner_->update(loops - static_cast<float>(completed_));
}
void Repeat::stop() {
    if (completed_ < times_) inner_->stop();
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* a = new RepeatForever();
    action->retain();
    a->inner_ = action;
    return autoreleased(a);
}
RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}
void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}
void RepeatForever::step(float dt) {
    if (!target_) return;
    inner_->step(dt);
    if (inner_->isDone() && target_) {
        // Carry the overshoot into the next round so the loop keeps its rhythm.
        float overshoot = inner_->getElapsed() - inner_->getDuration();
        // Whole rounds missed in a long frame are dropped: a duration of 0.5 and an overshoot of
        // 1.2 leave 0.2. The test is needed because fmod by 0 gives NaN.
        if (inner_->getDuration() > 0.0f) overshoot = std::fmod(overshoot, inner_->getDuration());
        inner_->stop();
        inner_->startWithTarget(target_);
        inner_->step(0.0f);
        inner_->step(overshoot);
    }
}
void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

}  // namespace engine
