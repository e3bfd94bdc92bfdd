#pragma once
// Scene change through a colour: the outgoing scene fades to the colour during the first
// half, the incoming scene fades in from it during the second.
#include "engine/core/TransitionScene.h"

namespace engine {

class ColorLayer;

class TransitionFade : public TransitionScene {
public:
    /// Fades through black. Null when `next` is null or already running.
    static TransitionFade* create(float duration, Scene* next);
    static TransitionFade* create(float duration, Scene* next, const Color3B& color);
    void visit(Renderer& renderer, const AffineTransform& parentTransform,
               uint32_t parentFlags) override;
    /// Opacity of the colour veil at the current progress (0 at both ends, 255 halfway).
    uint8_t getVeilOpacity() const;

protected:
    TransitionFade() = default;

private:
    RefPtr<ColorLayer> veil_;
};

}  // namespace engine
