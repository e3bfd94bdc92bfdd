/*
 * Turns frame times into progress for update(). Starting an action rearms its clock or done flag,
 * so one object can run again, and stepping then drives it until isDone().
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    elapsed_ = 0.0f;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0f;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        // The first step starts the clock: an action run this frame shows its start state.
        firstTick_ = false;
        elapsed_ = 0.0f;
    } else {
        elapsed_ += dt;
    }
    // Zero length skips the division and gives 1; with duration 2 and elapsed 0.5, t is 0.25.
    const float t = duration_ <= 0.0f ? 1.0f : std::min(1.0f, elapsed_ / duration_);
    update(std::max(0.0f, t));
}

// Without the firstTick_ test, a zero-length action would count as done before its update(1).
bool ActionInterval::isDone() const { return !firstTick_ && elapsed_ >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    update(1.0f);
    done_ = true;
}

}  // namespace engine
