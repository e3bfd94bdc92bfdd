#pragma once
// A plain filled rectangle of one colour (dim layers, preview squares, the experience bar).
// Minimal stand-in until the render layer offers its colour layer; it draws for real.
#include "engine/core/Node.h"

class ColorRect : public engine::Node {
public:
    /// A rectangle of `size` design units, anchored at its bottom-left corner; colour and
    /// opacity come from the node (so tint and fade actions work on it).
    static ColorRect* create(const engine::Color4B& color, const engine::Size& size);
    bool initWithColor(const engine::Color4B& color, const engine::Size& size);
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform,
              uint32_t flags) override;
};
