/*
 * Shows a window of a fixed size onto a container node that moves beneath it. Children added to
 * the view go into the container, and scrolling means changing the container's position. A drag
 * moves it directly; on release it either coasts on with the last step as its speed or is brought
 * back within its limits by a short animation. A new touch stops both. Drawing first lays down a
 * mask of the window and then draws the children through it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Seconds taken by an animated offset change, including the return from past an end.
constexpr float BOUNCE_DURATION = 0.15f;
/// Share of the view the content may be dragged or coast past an end before it stops.
constexpr float BOUNCE_SHARE = 0.2f;
/// Speed kept per 1/60 s while coasting.
constexpr float DECELERATION_PER_FRAME = 0.95f;
// Turns seconds into 1/60 s frames, the unit of the coasting speed.
constexpr float FRAMES_PER_SECOND = 60.0f;
/// Coasting stops below this speed (units per frame).
constexpr float STOP_SPEED = 1.0f;
// Marks the container's scroll animation, so that it can be found and stopped without touching
// other actions on the container.
constexpr int ANIMATION_TAG = 0x5C011;
const char* const COAST_KEY = "ScrollView.coast";
const char* const ANIMATION_WATCH_KEY = "ScrollView.animation";

// The lower bound is applied last and wins when the bounds cross: 10 between 40 and 0 gives 40.
Vec2 clampVec(const Vec2& v, const Vec2& lo, const Vec2& hi) {
    return {std::max(lo.x, std::min(hi.x, v.x)), std::max(lo.y, std::min(hi.y, v.y))};
}
}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    viewSize_ = viewSize;
    setContainer(container ? container : Layer::create());
    // Nothing to scroll until the owner sizes the content.
    if (!container) {
        setContentSize(viewSize);
    }
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) {
        return;
    }
    if (container_) {
        Layer::removeChild(container_, true);
    }
    container_ = container;
    // With the anchor at its bottom-left corner, the container's position is the scroll offset
    // itself, as the limit calculations assume.
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    container_->setPosition(0, 0);
    Layer::addChild(container_, 0, INVALID_TAG);
    // The base version is called because the view's own setContentSize would write the size back
    // to the container.
    Node::setContentSize(container_->getContentSize());
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        return;
    }
    // The container itself, and children added before there is one, belong to the view; passing
    // the container on would make it its own child.
    if (child == container_ || !container_) {
        Layer::addChild(child, localZOrder, tag);
        return;
    }
    container_->addChild(child, localZOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Mirrors addChild: children that were passed on to the container are removed from there.
    if (child && container_ && child != container_ && child->getParent() == container_) {
        container_->removeChild(child, cleanup);
        return;
    }
    Layer::removeChild(child, cleanup);
}

// Sets the size of the scrolled content, kept equal on view and container; the visible window is
// viewSize_.
void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (container_) {
        container_->setContentSize(size);
    }
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    markDirty();
}

Vec2 ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Vec2::ZERO;
}

// The offset at which the content's top right corner meets the window's. A window 100 high over
// content 300 high gives -200; content 60 high gives a positive 40.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) {
        return Vec2::ZERO;
    }
    const Size& content = container_->getContentSize();
    return {viewSize_.width - content.width * container_->getScaleX(),
            viewSize_.height - content.height * container_->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

void ScrollView::notifyScroll() {
    if (onScroll) {
        onScroll(this);
    }
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, BOUNCE_DURATION);
        return;
    }
    if (!container_) {
        return;
    }
    Vec2 target = offset;
    if (!bounceable_) {
        target = clampVec(target, minContainerOffset(), maxContainerOffset());
    }
    // A running animation would move the container away from the new position on its next step.
    container_->stopActionByTag(ANIMATION_TAG);
    unschedule(ANIMATION_WATCH_KEY);
    container_->setPosition(target);
    notifyScroll();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    if (!container_) {
        return;
    }
    // Two tagged moves at once would pull the container towards different targets.
    container_->stopActionByTag(ANIMATION_TAG);
    Action* move = MoveTo::create(duration, offset);
    move->setTag(ANIMATION_TAG);
    container_->runAction(move);
    // Report each animated step; the watch ends with the animation.
    schedule(
        [this](float) {
            notifyScroll();
            // Also ends the watch when a touch has stopped the animation early, after one last
            // report.
            if (!container_->getActionByTag(ANIMATION_TAG)) {
                unschedule(ANIMATION_WATCH_KEY);
            }
        },
        ANIMATION_WATCH_KEY);
}

bool ScrollView::isScrolling() const {
    return coasting_ || (container_ && container_->getActionByTag(ANIMATION_TAG) != nullptr);
}

Vec2 ScrollView::restrictToDirection(const Vec2& v) const {
    switch (direction_) {
        case Direction::VERTICAL:
            return {0, v.y};
        case Direction::HORIZONTAL:
            return {v.x, 0};
        case Direction::BOTH:
            break;
    }
    return v;
}

void ScrollView::relocateContainer(bool animated) {
    if (!container_) {
        return;
    }
    const Vec2 current = container_->getPosition();
    Vec2 min = minContainerOffset();
    // Content smaller than the view rests at its top (for vertical lists) or left.
    min = Vec2(std::min(min.x, 0.0f), min.y);
    Vec2 max = maxContainerOffset();
    // For short content both y limits become the same value: a window of 100 over content of 60
    // pins y to 40, which puts the content's top at the window's top.
    if (min.y > max.y) {
        max.y = min.y;
    }
    const Vec2 clamped = clampVec(current, min, max);
    if (clamped != current) {
        setContentOffset(clamped, animated);
    }
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) {
        return;
    }
    touchEnabled_ = enabled;
    if (!enabled) {
        if (listener_) {
            Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
        }
        listener_ = nullptr;
        touches_.clear();
        dragging_ = false;
        touchMoved_ = false;
    } else if (running_) {
        onEnter();  // registers the listener again; Node::onEnter is not repeated below
    }
}

void ScrollView::onEnter() {
    // A view that is already running comes here from setTouchEnabled and must not enter a second
    // time.
    if (!running_) {
        Layer::onEnter();
    }
    if (!touchEnabled_ || listener_) {
        return;
    }
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_,
                                                                                          this);
}

void ScrollView::onExit() {
    if (listener_) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    }
    listener_ = nullptr;
    touches_.clear();
    dragging_ = false;
    touchMoved_ = false;
    // Removes the timer and clears the flag, so that the view does not resume coasting when it
    // enters again.
    stopCoasting();
    Layer::onExit();
}

// Tests the window, not the content, which may reach far beyond it; all four edges count as
// inside.
bool ScrollView::viewContains(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    return local.x >= 0 && local.y >= 0 && local.x <= viewSize_.width &&
           local.y <= viewSize_.height;
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!touchEnabled_ || !isShown() || !container_) {
        return false;
    }
    // One finger scrolls; a second is ignored; a touch outside the view is not ours.
    if (!touches_.empty() || !viewContains(touch->getLocation())) {
        return false;
    }
    stopCoasting();
    container_->stopActionByTag(ANIMATION_TAG);
    touches_.push_back(touch);
    // Measured in the view's space, which stays put while the container moves under the finger.
    touchPoint_ = convertToNodeSpace(touch->getLocation());
    touchMoved_ = false;
    dragging_ = true;
    scrollDistance_ = Vec2::ZERO;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (!dragging_ || std::find(touches_.begin(), touches_.end(), touch) == touches_.end()) {
        return;
    }
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    Vec2 moved = restrictToDirection(point - touchPoint_);
    // With a threshold of 10, a vertical drag from 100 to 106 does nothing. Reaching 112 starts
    // the drag without moving the content and makes 112 the new reference, so going on to 115
    // moves it by 3.
    if (!touchMoved_) {
        if (moved.length() < dragThreshold_) {
            return;
        }
        // Crossing the threshold does not jump the content by the threshold distance.
        moved = Vec2::ZERO;
    }
    touchPoint_ = point;
    touchMoved_ = true;
    // The last step doubles as the starting speed if the finger lifts now.
    scrollDistance_ = moved;
    container_->setPosition(container_->getPosition() + moved);
    if (!bounceable_) {
        container_->setPosition(
            clampVec(container_->getPosition(), minContainerOffset(), maxContainerOffset()));
    }
    notifyScroll();
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    auto it = std::find(touches_.begin(), touches_.end(), touch);
    if (it == touches_.end()) {
        return;
    }
    const bool wasMoved = touchMoved_;
    touches_.erase(it);
    dragging_ = false;
    touchMoved_ = false;
    // A tap, or a drag released right at the threshold, has no speed to coast with and just
    // settles within the limits.
    if (wasMoved && scrollDistance_ != Vec2::ZERO) {
        coasting_ = true;
        schedule([this](float dt) { coast(dt); }, COAST_KEY);
    } else {
        relocateContainer(true);
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    auto it = std::find(touches_.begin(), touches_.end(), touch);
    if (it == touches_.end()) {
        return;
    }
    touches_.erase(it);
    dragging_ = false;
    touchMoved_ = false;
    // A cancelled touch does not coast, however fast the last step was.
    relocateContainer(true);
}

void ScrollView::stopCoasting() {
    if (!coasting_) {
        return;
    }
    coasting_ = false;
    unschedule(COAST_KEY);
}

void ScrollView::coast(float dt) {
    if (dragging_ || !container_) {
        stopCoasting();
        return;
    }
    // Makes the motion independent of the frame rate. At speed 10 and dt 1/30 this is 2 frames:
    // the content moves 20 and the speed drops to 10 * 0.95 * 0.95, about 9.03.
    const float frames = dt * FRAMES_PER_SECOND;
    // A window of 100 over content of 300 has limits -200 and 0; a share of 0.2 widens them to
    // -220 and 20.
    const Vec2 limitLow =
        minContainerOffset() - Vec2(viewSize_.width, viewSize_.height) * BOUNCE_SHARE;
    const Vec2 limitHigh =
        maxContainerOffset() + Vec2(viewSize_.width, viewSize_.height) * BOUNCE_SHARE;
    Vec2 next = container_->getPosition() + scrollDistance_ * frames;
    // Tested before the clamp below, which would hide the overshoot. Without bouncing,
    // setContentOffset does the clamping and coasting runs on until the speed has decayed.
    const bool hitLimit = bounceable_ && (next.x < limitLow.x || next.y < limitLow.y ||
                                          next.x > limitHigh.x || next.y > limitHigh.y);
    if (bounceable_) {
        next = clampVec(next, Vec2(limitLow.x, std::min(limitLow.y, limitHigh.y)), limitHigh);
    }
    scrollDistance_ = scrollDistance_ * std::pow(DECELERATION_PER_FRAME, frames);
    setContentOffset(next, false);
    if (hitLimit || scrollDistance_.length() <= STOP_SPEED) {
        // Coasting has to end before the return animation starts, since its next step would stop
        // that animation.
        stopCoasting();
        relocateContainer(true);
    }
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform,
                       uint32_t parentFlags) {
    if (!visible_) {
        return;
    }
    // When no mask can be started, the content is drawn unclipped, and endClip must not be called.
    if (!renderer.beginClipMask(false, 1.0f)) {
        Layer::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The corners are transformed here so that the mask follows the view's own position, scale and
    // rotation.
    const AffineTransform t = parentTransform * getNodeToParentTransform();
    const Vec2 corners[4] = {
        {0, 0}, {viewSize_.width, 0}, {0, viewSize_.height}, {viewSize_.width, viewSize_.height}};
    Vertex mask[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = t.apply(corners[i]);
        mask[i].x = p.x;
        mask[i].y = p.y;
    }
    renderer.drawQuad(nullptr, mask, BlendFunc::ALPHA_PREMULTIPLIED);
    // The order matters: the mask quad comes before this call, the clipped children between it and
    // endClip.
    renderer.beginClipContent();
    Layer::visit(renderer, parentTransform, parentFlags);
    renderer.endClip();
}

}  // namespace engine
