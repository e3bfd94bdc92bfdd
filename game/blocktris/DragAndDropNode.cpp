/*
 * Lets one finger pick the node up, carry it and release it, reporting to the owner through
 * callbacks. A touch that passes hitTest sets grabbed_, each move places the node before
 * moveCallback runs, and the end of the touch clears grabbed_ before dropCallback or
 * cancelCallback. The listener is registered on entering the scene and removed on leaving it, or
 * earlier through removeListener().
 */
#include "game/blocktris/DragAndDropNode.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

using namespace engine;

DragAndDropNode* DragAndDropNode::create() { return createAndInit<DragAndDropNode>(); }

bool DragAndDropNode::init() { return initWithCallback(nullptr, nullptr, 1.0f); }

bool DragAndDropNode::initWithCallback(Callback drop, Callback move, float scale) {
    if (!Node::init()) {
        return false;
    }
    dropCallback = std::move(drop);
    moveCallback = std::move(move);
    dragScale = scale;
    dragEnabled = true;
    return true;
}

void DragAndDropNode::removeListener() {
    // onEnter registers a new listener but leaves this flag alone, so a node that re-enters a
    // scene declines touches until its owner sets dragEnabled again.
    dragEnabled = false;
    grabbed_ = false;
    if (!touchListener) {
        return;
    }
    Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
    touchListener = nullptr;
}

void DragAndDropNode::onEnter() {
    Node::onEnter();
    if (touchListener) {
        return;
    }
    touchListener = EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* t, Event*) {
        return onTouchBegan(t->getLocation());
    };
    touchListener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t->getLocation()); };
    touchListener->onTouchEnded = [this](Touch*, Event*) { onTouchEnded(); };
    touchListener->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener, this);
}

void DragAndDropNode::onExit() {
    removeListener();
    Node::onExit();
}

bool DragAndDropNode::hitTest(const Vec2& worldPoint) const {
    if (useTouchRect) {
        return touchRect.containsPoint(worldPoint);
    }
    const Vec2 p = convertToNodeSpace(worldPoint);
    return p.x >= 0 && p.y >= 0 && p.x < contentSize_.width && p.y < contentSize_.height;
}

bool DragAndDropNode::onTouchBegan(const Vec2& location) {
    // One finger at a time: a second finger on a carried piece would fight the first.
    if (!dragEnabled || grabbed_ || !hitTest(location)) {
        return false;
    }
    // An action still running, such as a glide back to its place, would go on changing the node
    // against the finger, so it is stopped before the grow animation starts.
    stopAllActions();
    if (parent_) {
        // One z step up draws the carried node over siblings that shared its level.
        parent_->reorderChild(this, localZOrder_ + 1);
    }
    runAction(
        EaseElasticOut::create(ScaleTo::create(GRAB_SCALE_DURATION, dragScale), GRAB_SCALE_PERIOD));
    placeAtFinger(location);
    grabbed_ = true;
    return true;
}

void DragAndDropNode::onTouchMoved(const Vec2& location) {
    if (!dragEnabled) {
        return;
    }
    placeAtFinger(location);
    if (moveCallback) {
        RefPtr<DragAndDropNode> keep(this);
        moveCallback(this);
    }
}

void DragAndDropNode::onTouchEnded() {
    // Cleared first, so isGrabbed() is already false inside the callback, and also when dragging
    // was disabled during the touch.
    grabbed_ = false;
    if (!dragEnabled || !dropCallback) {
        return;
    }
    // The owner usually removes the node from inside the callback; it must outlive the call.
    RefPtr<DragAndDropNode> keep(this);
    // A copy is called because the callback may assign a new dropCallback, which would destroy the
    // function while it is running.
    Callback drop = dropCallback;
    drop(this);
}

void DragAndDropNode::onTouchCancelled() {
    if (!cancelCallback) {
        // Without a cancelCallback, a cancelled touch counts as a drop at the node's present
        // position.
        onTouchEnded();
        return;
    }
    grabbed_ = false;
    if (!dragEnabled) {
        return;
    }
    RefPtr<DragAndDropNode> keep(this);
    Callback cancel = cancelCallback;
    cancel(this);
}

void DragAndDropNode::placeAtFinger(const Vec2& location) {
    // The offset is added in world units, before conversion, so the parent's scale does not alter
    // the gap on screen: a finger at (100, 200) with offset (0, 150) gives the world point (100,
    // 350).
    const Vec2 target = location + dragOffset;
    setPosition(parent_ ? parent_->convertToNodeSpace(target) : target);
}
