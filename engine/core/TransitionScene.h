#pragma once
// A scene that shows the change from the running scene to the next one over `duration` seconds,
// then hands over to it. Input is off while it runs. The look is drawn by subclasses in the
// render layer; this base only keeps time and the lifecycle of both scenes right.
#include "engine/core/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    /// `next` becomes the running scene after `duration` seconds.
    bool initWithDuration(float duration, Scene* next);
    ~TransitionScene() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform,
               uint32_t parentFlags) override;

    float getDuration() const { return duration_; }
    /// Progress 0..1 of the transition.
    float getProgress() const;

protected:
    void finish();
    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    bool finished_ = false;
};

}  // namespace engine
