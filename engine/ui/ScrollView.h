#pragma once
// A clipped view onto a larger container that the finger drags. A touch becomes a drag once
// it has moved past the drag threshold; after release the content coasts (inertia) and, when
// dragged past an end, springs back (bounce). The content offset is the container's position:
// (0, 0) shows its bottom-left corner, minContainerOffset() its top (for vertical lists).
#include <functional>
#include <vector>

#include "engine/core/Layer.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

class ScrollView : public Layer {
public:
    enum class Direction { HORIZONTAL, VERTICAL, BOTH };

    /// `container` (a fresh Layer when null) holds the scrolling content.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // --- geometry
    // ---------------------------------------------------------------------------------
    /// Moves the container to `offset`, at once or over a short animation. Without bounce
    /// the offset is kept inside the limits.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    /// The lowest offsets (view size minus content size): the top of a vertical list.
    Vec2 minContainerOffset() const;
    /// The highest offsets, (0, 0).
    Vec2 maxContainerOffset() const;
    /// Size of the scrolling content (the container); the view's own size is the view size.
    void setContentSize(const Size& size) override;
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    /// Children go into the container (and are removed from there).
    void addChild(Node* child, int localZOrder, int tag) override;
    using Node::addChild;
    void removeChild(Node* child, bool cleanup = true) override;

    // --- behaviour -------------------------------------------------------------------------------
    void setDirection(Direction direction) { direction_ = direction; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    void setTouchEnabled(bool enabled);
    /// About a millimetre on a phone showing the 1080-unit-wide design: a steady finger stays
    /// under it, a deliberate swipe passes it at once.
    static constexpr float DEFAULT_DRAG_THRESHOLD = 16.0f;
    float getDragThreshold() const { return dragThreshold_; }
    /// True from a claimed touch's start until it ends.
    bool isDragging() const { return dragging_; }
    /// True once the current touch has moved past the drag threshold.
    bool isTouchMoved() const { return touchMoved_; }
    /// The touches this view is handling now.
    const std::vector<Touch*>& getTouches() const { return touches_; }
    /// True while coasting or animating to an offset.
    bool isScrolling() const;
    /// Called whenever the content offset changes.
    std::function<void(ScrollView*)> onScroll;

    // --- touches (the view's listener calls these; subclasses extend them)
    // -------------------------
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void visit(Renderer& renderer, const AffineTransform& parentTransform,
               uint32_t parentFlags) override;
    void onEnter() override;
    void onExit() override;

protected:
    ScrollView() = default;
    /// True when a world point lies inside the view.
    bool viewContains(const Vec2& worldPoint) const;
    /// Clamps into the limits and moves there (animated or not) when outside.
    void relocateContainer(bool animated);

private:
    void coast(float dt);
    void stopCoasting();
    Vec2 restrictToDirection(const Vec2& v) const;
    void notifyScroll();

    Node* container_ = nullptr;  // child
    Size viewSize_;
    Direction direction_ = Direction::VERTICAL;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    bool coasting_ = false;
    float dragThreshold_ = DEFAULT_DRAG_THRESHOLD;
    Vec2 touchPoint_;      // node space, last accepted point
    Vec2 scrollDistance_;  // last step of the drag, continued while coasting
    std::vector<Touch*> touches_;
    EventListenerTouchOneByOne* listener_ = nullptr;
};

}  // namespace engine
