#pragma once
// Base classes of timed actions. An interval action maps elapsed time to t in [0, 1] and calls
// update(t); at completion update(1) is always called, so end values are exact. A zero-length
// action completes on its first step.
#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    /// Binds the action to `target` and resets its clock.
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is stopped.
    virtual void stop();
    virtual bool isDone() const { return true; }
    /// Advances by `dt` seconds.
    virtual void step(float dt) {}
    /// Applies progress t in [0, 1].
    virtual void update(float t) {}
    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    static constexpr int INVALID_TAG = -1;

protected:
    Action() = default;
    Node* target_ = nullptr;
    int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    float duration_ = 0.0f;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }

protected:
    float elapsed_ = 0.0f;
    bool firstTick_ = true;
};

/// Happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    bool done_ = false;
};

}  // namespace engine
