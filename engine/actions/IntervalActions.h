/*
 * Declares value actions and composites on one pattern: create() fixes the parameters,
 * startWithTarget captures what depends on the node, and update(t) applies the progress. Repeat
 * and RepeatForever return null for a null inner action, while Sequence and Spawn leave null
 * entries out. An action object holds the state of a single run, such as start values and
 * counters, so one object cannot serve two running places at once.
 */
#pragma once
// Actions that take time: movement, scale, rotation, fades, tint, jumps, delays and the
// composites (sequence, spawn, repeat). Each has a static create() returning an autoreleased
// action, or null for invalid arguments.
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // start_ has meaning only after startWithTarget; end_ is set by create().
    Vec2 start_, end_;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 start_, delta_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // ScaleBy writes the end values at each start and inherits update unchanged.
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1, factorY_ = 1;
};

/// Rotates to an angle (degrees, clockwise) along the shorter way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // diff_ is the signed turn, from -180 to 180; end_ serves only to derive it at the start.
    float start_ = 0, end_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float start_ = 0, delta_ = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t from_ = 255, to_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B from_, to_;
};

/// Parabolic jumps: `jumps` arcs of `height` while moving by `delta`.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // delta_ comes from create() in JumpBy, but JumpTo overwrites it at each start.
    Vec2 start_, delta_;
    float height_ = 0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
};

/// Runs actions one after another.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    static Sequence* createFromList(std::span<FiniteTimeAction* const> actions);
    void initWithActions(std::span<FiniteTimeAction* const> actions);
    std::vector<FiniteTimeAction*> actions_;
    // startTimes_[i] is the moment actions_[i] begins, counted from the start of the sequence.
    std::vector<float> startTimes_;
    // Index of the child whose turn it is; at or past actions_.size() once the sequence has
    // finished or been stopped.
    std::size_t current_ = 0;
    // Keeps the current child from being started again at each update; cleared when that child
    // ends.
    bool currentStarted_ = false;
};

/// Runs actions at the same time; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    static Spawn* createFromList(std::span<FiniteTimeAction* const> actions);
    void initWithActions(std::span<FiniteTimeAction* const> actions);
    // Holds no nulls; each pointer carries one reference, given back in the destructor.
    std::vector<FiniteTimeAction*> actions_;
};

/// Runs an action `times` times.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned int times_ = 1;
    // Rounds closed since the last start. Once it equals times_, inner_ is no longer running.
    unsigned int completed_ = 0;
};

/// Runs an interval action again and again until stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // It does not end by itself, so ActionManager drops it only on a removal. Having no duration
    // of its own, it derives from Action and does not fit the FiniteTimeAction lists of Sequence
    // and Spawn.
    bool isDone() const override { return false; }
    void stop() override;

private:
    // Has to be an interval action, since step reads its elapsed time and duration to find the
    // overshoot.
    ActionInterval* inner_ = nullptr;
};

}  // namespace engine
