#pragma once
// Actions that happen at once: call-backs, showing, hiding, removing the target, placing it.
#include <functional>
#include <memory>

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);
    void update(float t) override;

private:
    // Shared so running it needs no copy of the callable (copies allocate).
    std::shared_ptr<std::function<void()>> callback_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

/// Removes the target from its parent (with clean-up).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float t) override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;

private:
    Vec2 position_;
};

}  // namespace engine
