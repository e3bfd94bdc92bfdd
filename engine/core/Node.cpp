/*
 * Keeps the scene tree: who owns whom, where each node sits, how it looks and when it is live. A
 * parent holds one reference per child, and children point back without owning. Setters that
 * change something mark the Director's redraw flag, and visit later walks the tree, sorting
 * children on the way and multiplying transforms downward. Opacity and colour are pushed down to
 * children when set, while transforms are computed on demand. Actions, timers and listeners live
 * in the Director's managers, keyed by node, so a node must be removed from them before it dies.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"

namespace engine {

// Shared by all nodes: visit raises it on entry and lowers it on exit, so it is above zero while
// any part of a tree is being drawn.
int Node::visitDepth_ = 0;

namespace {
// Grows with each insertion or reorder in any parent, so siblings with the same z order always
// have a definite sequence.
uint64_t g_nextOrderOfArrival = 1;
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }
}  // namespace

Node::Node() = default;

Node* Node::create() { return createAndInit<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    for (Node* child : children_) {
        // Cleared before the release, because a child someone else still holds outlives this node
        // and must not point back to it.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // The managers know this node by its address; entries left behind would refer to a destroyed
    // object.
    scheduler()->unscheduleAllForTarget(this);
    actionManager()->removeAllActionsFromTarget(this);
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
}

void Node::markDirty() { Director::markDirty(); }

bool Node::refuseTreeChangeWhileVisiting() const {
    // The assert stops builds that have assertions on; with NDEBUG the returned value makes the
    // caller leave the tree untouched.
    assert(!isVisiting() && "the node tree must not change while it is being drawn");
    return isVisiting();
}

// --- tree -------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // A null child passes through with placeholder values and is turned away by the three-argument
    // overload.
    addChild(child, child ? child->localZOrder_ : 0, child ? child->tag_ : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    assert(child && child->parent_ == nullptr && child != this && "a node has one parent");
    // Repeats the assertion as a plain check, so a child that already has a parent is ignored when
    // assertions are compiled out. Move a node by removing it first.
    if (!child || child->parent_ || child == this || refuseTreeChangeWhileVisiting()) return;
    child->tag_ = tag;
    insertChild(child, localZOrder);
    child->parent_ = this;
    // Displayed opacity and colour are settled before onEnter, so the child's own code sees final
    // values. 255 and white are the neutral factors when this node does not cascade.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // A child joining a live node is brought to the same state at once; otherwise it waits for
    // this node's onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
    markDirty();
}

void Node::insertChild(Node* child, int z) {
    child->retain();
    child->localZOrder_ = z;
    child->orderOfArrival_ = g_nextOrderOfArrival++;
    children_.push_back(child);
    // Appended unsorted; the sort waits until the next visit, so adding many children costs one
    // sort.
    reorderDirty_ = true;
}

// Looks at direct children only. If several share the tag, the first in the current order is
// returned, and sorting can change which one that is.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || refuseTreeChangeWhileVisiting()) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    // A node that is not a direct child is left alone.
    if (it == children_.end()) return;
    detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    child->retain();  // survive until the lifecycle calls are done
    // Leaves the list before the exit calls run, so code in them no longer finds the child there,
    // though its parent_ is still set until they finish.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its actions and timers, which suits a node that will be
    // added again.
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // Drops the reference taken in insertChild; the next release drops the temporary one and may
    // destroy the child.
    child->release();  // the parent's reference
    child->release();
    markDirty();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

// Takes the last child each time and checks the list afresh, so exit code that changes the list
// cannot invalidate an iterator.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    if (refuseTreeChangeWhileVisiting()) return;
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    // A new arrival number puts the child in front of siblings with equal z, even when its z does
    // not change. setLocalZOrder keeps the old number, so there the child falls back to its
    // earlier place among equals.
    child->orderOfArrival_ = g_nextOrderOfArrival++;
    child->localZOrder_ = localZOrder;
    reorderDirty_ = true;
    markDirty();
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    if (parent_) parent_->reorderDirty_ = true;
    markDirty();
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    // Lower z comes first and is drawn first; equal z falls back to arrival, so later children
    // cover earlier ones.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

// --- geometry ---------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    if (position == position_) return;
    position_ = position;
    // With a redraw step set, small moves add up unseen until they reach it on one axis. Example
    // with view scale 0.5 and a step of 1 pixel: a move of 1.5 units is 0.75 pixels and draws
    // nothing; 1.5 more makes 1.5 pixels since redrawnPosition_ and asks for a frame. position_ is
    // up to date either way.
    if (redrawStep_ > 0.0f) {
        const float scale = Director::getInstance()->getViewScale();
        const Vec2 moved = position - redrawnPosition_;
        if (std::max(std::abs(moved.x), std::abs(moved.y)) * scale < redrawStep_) return;
        redrawnPosition_ = position;
    }
    markDirty();
}

void Node::jumpPosition(const Vec2& position, bool shows) {
    // Shifts the reference point by the same jump, so the jump itself does not count as movement
    // but distance gathered before it does. At position 100 with 99 last drawn, a jump to 0 gives
    // -1, still 1 unit apart.
    redrawnPosition_ = redrawnPosition_ + (position - position_);
    position_ = position;
    if (shows) markDirty();
}

void Node::setRedrawStep(float pixels) {
    redrawStep_ = pixels;
    // Measuring starts from here, not from wherever an earlier step left off.
    redrawnPosition_ = position_;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == anchorPoint_) return;
    anchorPoint_ = anchor;
    markDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    markDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == ignoreAnchor_) return;
    ignoreAnchor_ = ignore;
    markDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    if (scaleX == scaleX_) return;
    scaleX_ = scaleX;
    markDirty();
}

void Node::setScaleY(float scaleY) {
    if (scaleY == scaleY_) return;
    scaleY_ = scaleY;
    markDirty();
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    markDirty();
}

void Node::fillDesignArea() {
    // Position then names the bottom-left corner, while scale and rotation still turn about the
    // middle: (540, 960) for a 1080x1920 design at position (0, 0).
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
}

// Given in the parent's space; a rotated node gets the upright box around its turned corners.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(
        Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- look -------------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    markDirty();
}

// One hidden ancestor is enough to hide the node. It does not tell whether the tree is part of the
// running scene.
bool Node::isShown() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

uint8_t Node::parentDisplayedOpacity() const {
    return parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
}

Color3B Node::parentDisplayedColor() const {
    return parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE;
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    // opacity_ keeps the node's own value; the displayed value is recomputed from it, so a
    // parent's fade never overwrites it.
    updateDisplayedOpacity(parentDisplayedOpacity());
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parentDisplayedColor());
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it cannot overflow a byte, and the division truncates:
    // 128 under a parent of 128 gives 16384 / 255 = 64.
    const auto displayed = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    if (displayed != displayedOpacity_) markDirty();
    displayedOpacity_ = displayed;
    if (cascadeOpacity_) {
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is multiplied on its own, so a white parent changes nothing and a black one
    // turns the subtree black.
    const Color3B displayed(static_cast<uint8_t>(color_.r * parentColor.r / 255),
                            static_cast<uint8_t>(color_.g * parentColor.g / 255),
                            static_cast<uint8_t>(color_.b * parentColor.b / 255));
    if (displayed != displayedColor_) markDirty();
    displayedColor_ = displayed;
    if (cascadeColor_) {
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == cascadeOpacity_) return;
    cascadeOpacity_ = enabled;
    // The node's own look stays as it was; only what its children inherit changes, so they are
    // recomputed at once.
    for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == cascadeColor_) return;
    cascadeColor_ = enabled;
    for (Node* child : children_)
        child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

// --- transforms ---------------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    // Position names the anchor; rotation and scale turn about it.
    const Vec2 pivot = ignoreAnchor_ ? position_ + anchor : position_;
    // The rightmost factor acts first: move the anchor to the origin, scale, rotate, then move to
    // the pivot. Example: size 100x50, middle anchor, position (200, 100), scale 2. Corner (0, 0)
    // goes to (-50, -25), then (-100, -50), then (100, 50).
    AffineTransform m = AffineTransform::translation(pivot.x, pivot.y);
    if (rotation_ != 0.0f) m = m * AffineTransform::rotation(rotation_);
    if (scaleX_ != 1.0f || scaleY_ != 1.0f) m = m * AffineTransform::scaling(scaleX_, scaleY_);
    if (anchor.x != 0.0f || anchor.y != 0.0f)
        m = m * AffineTransform::translation(-anchor.x, -anchor.y);
    return m;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform m = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so the map nearest the node is applied first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->getNodeToParentTransform() * m;
    return m;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measured from the anchor instead of the bottom-left corner; a point on the anchor gives (0,
    // 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

// --- lifecycle ----------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are entered, so one added during their onEnter is entered by
    // addChild itself, and the running_ test in the loop keeps others from being entered twice.
    running_ = true;
    // Iterate over a copy: a child's onEnter may add or remove siblings.
    std::vector<Node*> children = children_;
    // The extra reference keeps each copied pointer valid even if a sibling removes that child
    // during the loop; the parent_ test then skips it.
    for (Node* c : children) c->retain();
    for (Node* c : children) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    }
    for (Node* c : children) c->release();
    markDirty();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = children_;
    for (Node* c : children) c->retain();
    for (Node* c : children) {
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
    }
    for (Node* c : children) c->release();
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = children_;
    for (Node* c : children) c->retain();
    for (Node* c : children) {
        if (c->parent_ == this) c->onExitTransitionDidStart();
    }
    for (Node* c : children) c->release();
}

void Node::onExit() {
    // Lowered first, so a child added while the others exit is not entered into a node that is
    // leaving.
    running_ = false;
    std::vector<Node*> children = children_;
    for (Node* c : children) c->retain();
    for (Node* c : children) {
        if (c->parent_ == this && c->running_) c->onExit();
    }
    for (Node* c : children) c->release();
}

// Stops actions and timers for the whole subtree but leaves the tree, listeners and running state
// alone.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> children = children_;
    for (Node* c : children) c->retain();
    for (Node* c : children) c->cleanup();
    for (Node* c : children) c->release();
}

void Node::pause() { paused_ = true; }

void Node::resume() { paused_ = false; }

// --- actions
// --------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actionManager()->addAction(action, this);
    markDirty();
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- timers
// ---------------------------------------------------------------------------------------

void Node::schedule(TimerCallback callback, const std::string& key) {
    // Interval 0 with no delay and endless repeats; the shorter overloads all end in the full one.
    schedule(std::move(callback), 0.0f, REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    scheduler()->schedule(this, std::move(callback), interval, repeat, delay, key);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    // A zero delay still waits for the next frame, as players expect of "later".
    scheduler()->schedule(this, std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(this, key); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdate() { scheduler()->scheduleUpdate(this); }

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

// --- drawing
// --------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    // Hides the whole subtree, and returns before the depth counter rises so the counter stays
    // balanced.
    if (!visible_) return;
    ++visitDepth_;
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    // Must come before the loops, which rely on ascending z to split the children at 0.
    sortAllChildren();
    std::size_t i = 0;
    // Children with negative z are drawn before this node and so lie behind it; the rest follow in
    // front. With z values -1, 0 and 2 the order is -1, the node itself, 0, 2.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, transform, parentFlags);
    }
    draw(renderer, transform, parentFlags);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform, parentFlags);
    --visitDepth_;
}

}  // namespace engine
