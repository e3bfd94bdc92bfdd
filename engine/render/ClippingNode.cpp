/*
 * Draws a node's children through a mask made by a separate stencil node. The stencil is not a
 * child, so this class passes on to it the enter, exit and cleanup calls and the visit that a
 * child would get from its parent. In visit() the order is fixed: begin the mask, draw the
 * stencil, switch to content, draw the children, end the clip.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

bool ClippingNode::init() { return Node::init(); }

ClippingNode::~ClippingNode() = default;

void ClippingNode::setStencil(Node* stencil) {
    // Setting the same stencil again must not send it through exit and enter.
    if (stencil_.get() == stencil) {
        return;
    }
    // The stencil follows this node's lifecycle so actions on it run while it is on screen.
    if (stencil_ && running_) {
        stencil_->onExitTransitionDidStart();
        stencil_->onExit();
    }
    stencil_ = stencil;
    if (stencil_ && running_) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
    markDirty();
}

void ClippingNode::setAlphaThreshold(float threshold) {
    alphaThreshold_ = threshold;
    markDirty();
}

void ClippingNode::setInverted(bool inverted) {
    inverted_ = inverted;
    markDirty();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) {
        stencil_->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) {
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onExitTransitionDidStart() {
    // The stencil exits before this node, the reverse of entering, where the node goes first.
    if (stencil_) {
        stencil_->onExitTransitionDidStart();
    }
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) {
        stencil_->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) {
        stencil_->cleanup();
    }
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform,
                         uint32_t parentFlags) {
    if (!visible_) {
        return;
    }
    if (!stencil_ || !stencil_->isVisible()) {
        // Nothing to clip with: an inverted clip hides nothing, a plain one hides everything.
        if (inverted_) {
            Node::visit(renderer, parentTransform, parentFlags);
        }
        return;
    }
    // When no mask can be started the children are drawn unclipped, and endClip() is skipped
    // because it pairs only with a successful begin.
    if (!renderer.beginClipMask(inverted_, alphaThreshold_)) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The stencil lives in this node's space, so the node's own transform is applied here;
    // Node::visit() below is given the parent's transform instead.
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    stencil_->visit(renderer, transform, parentFlags);
    renderer.beginClipContent();
    Node::visit(renderer, parentTransform, parentFlags);
    renderer.endClip();
}

}  // namespace engine
