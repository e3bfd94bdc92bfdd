#pragma once
// Easing wrappers: they reshape the time curve of an inner interval action. Every easing maps
// 0 to 0 and 1 to 1 exactly, so the inner action still ends on its exact end value.
#include "engine/actions/Action.h"

namespace engine {

/// Easing curves as plain functions, for tests and for code that eases by hand.
namespace easing {
float exponentialIn(float t);
float exponentialOut(float t);
float elasticOut(float t, float period);
float bounceOut(float t);
float sineOut(float t);
float backOut(float t);
float quadInOut(float t);
}  // namespace easing

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    bool initWithAction(ActionInterval* inner);
    virtual float ease(float t) const = 0;
    ActionInterval* inner_ = nullptr;
};

class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);

protected:
    float ease(float t) const override { return easing::exponentialIn(t); }
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);

protected:
    float ease(float t) const override { return easing::exponentialOut(t); }
};

class EaseElasticOut : public ActionEase {
public:
    /// `period` of the oscillation in fractions of the duration (0.3 is a lively default).
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);

protected:
    float ease(float t) const override { return easing::elasticOut(t, period_); }

private:
    float period_ = 0.3f;
};

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);

protected:
    float ease(float t) const override { return easing::bounceOut(t); }
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);

protected:
    float ease(float t) const override { return easing::sineOut(t); }
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    float ease(float t) const override { return easing::backOut(t); }
};

class EaseQuadInOut : public ActionEase {
public:
    static EaseQuadInOut* create(ActionInterval* action);

protected:
    float ease(float t) const override { return easing::quadInOut(t); }
};

}  // namespace engine
