/*
 * Draws the stencil into a mask and then the node's own subtree through it, in a fixed order:
 * begin mask, stencil, begin content, subtree, end.
 */
#include "game/tangram/TangramClipNode.h"

#include "engine/render/Renderer.h"

TangramClipNode* TangramClipNode::create(engine::Node* stencil) {
    return engine::createAndInit<TangramClipNode>(stencil);
}

bool TangramClipNode::init(engine::Node* stencil) {
    if (!engine::Node::init()) return false;
    stencil_ = stencil;
    return true;
}

void TangramClipNode::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
                            uint32_t parentFlags) {
    if (!isVisible()) return;
    // This path returns before endClip, which is called only after beginClipMask has succeeded.
    if (!stencil_ || !renderer.beginClipMask(false, alphaThreshold_)) {
        // Without a mask the content is still better shown than lost.
        engine::Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The stencil is visited by hand, so this node's own transform must be multiplied in first.
    const engine::AffineTransform transform = parentTransform * getNodeToParentTransform();
    stencil_->visit(renderer, transform, parentFlags);
    renderer.beginClipContent();
    engine::Node::visit(renderer, parentTransform, parentFlags);
    renderer.endClip();
}
