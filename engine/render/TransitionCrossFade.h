#pragma once
// Scene change that fades the incoming scene in over the outgoing one. The incoming scene is
// drawn into an offscreen target the size of the screen and laid over with rising opacity,
// so overlapping nodes of one scene do not show through each other mid-fade.
#include "engine/core/TransitionScene.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class TransitionCrossFade : public TransitionScene {
public:
    /// Null when `next` is null or already running.
    static TransitionCrossFade* create(float duration, Scene* next);
    void visit(Renderer& renderer, const AffineTransform& parentTransform,
               uint32_t parentFlags) override;
    /// Frees the offscreen target: a screen of pixels (and its stencil) is not kept past the fade.
    void onExit() override;
    /// Whether the offscreen target is held (made on the first drawn frame of the fade).
    bool hasTarget() const { return target_ != nullptr; }

protected:
    TransitionCrossFade() = default;

private:
    /// The screen-sized target, made on first use; null when it cannot be made.
    RenderTexture* target();
    RefPtr<RenderTexture> target_;
    bool targetFailed_ = false;
};

}  // namespace engine
