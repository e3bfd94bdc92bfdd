#pragma once
// Shows its children only where its stencil node draws (or only where it does not, when
// inverted), through the stencil buffer. With an alpha threshold below 1, only stencil pixels
// more opaque than the threshold count, so a sprite's transparent parts do not clip.
// Clipping nodes nest up to the number of stencil bits (8).
#include "engine/core/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    /// `stencil` is drawn in this node's space; it is retained, not added as a child.
    static ClippingNode* create(Node* stencil);
    bool init() override;

    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    /// 1 (the default) uses every drawn stencil pixel; lower values drop those with alpha <= it.
    void setAlphaThreshold(float threshold);
    void setInverted(bool inverted);

    void visit(Renderer& renderer, const AffineTransform& parentTransform,
               uint32_t parentFlags) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    ~ClippingNode() override;

protected:
    ClippingNode() = default;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

}  // namespace engine
