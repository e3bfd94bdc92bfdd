#pragma once
// Shows its children only where its stencil node draws (fragments above the alpha threshold).
// A small stand-in until the render layer's clipping node is available.
#include "engine/core/Node.h"

class TangramClipNode : public engine::Node {
public:
    /// Clips to `stencil` (drawn with this node's transform, never shown itself).
    static TangramClipNode* create(engine::Node* stencil);
    bool init(engine::Node* stencil);

    engine::Node* getStencil() const { return stencil_.get(); }
    void setStencil(engine::Node* stencil) { stencil_ = stencil; }
    /// Stencil fragments with alpha at or below this are left out (1: everything counts).
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               uint32_t parentFlags) override;

private:
    engine::RefPtr<engine::Node> stencil_;
    float alphaThreshold_ = 1.0f;
};
