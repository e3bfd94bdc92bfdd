#pragma once
// A rectangle of one colour (node colour) and opacity (node opacity); full screen by default.
#include "engine/core/Layer.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class ColorLayer : public Layer {
public:
    /// Design-size layer of `color` (its alpha becomes the node's opacity).
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend);
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    ColorLayer() = default;
    /// Premultiplied colours of the corners: bottom-left, bottom-right, top-left, top-right.
    virtual void cornerColors(Color4B out[4]) const;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
