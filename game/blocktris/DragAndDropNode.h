#pragma once
// A node the player picks up with one finger, carries and lets go. It knows nothing of what it
// is dropped on: each movement and the release are reported to callbacks of its owner.
#include <functional>

#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
}

class DragAndDropNode : public engine::Node {
public:
    using Callback = std::function<void(DragAndDropNode* node)>;

    /// Seconds and elastic period of the grow-to-drag-scale animation on a grab.
    static constexpr float GRAB_SCALE_DURATION = 0.65f;
    static constexpr float GRAB_SCALE_PERIOD = 0.3f;

    static DragAndDropNode* create();
    /// No callbacks, drag enabled, drag scale 1.
    bool init() override;
    /// Stores both callbacks (either may be empty) and the scale the node grows to when grabbed.
    bool initWithCallback(Callback drop, Callback move, float dragScale);

    /// Called when the finger is lifted, and when the touch is cancelled unless
    /// cancelCallback is set.
    Callback dropCallback;
    /// Called instead of dropCallback when the touch is cancelled (the application left the
    /// screen): the owner puts the node back rather than dropping it where it hovers.
    Callback cancelCallback;
    /// Called after each movement of the finger, once the node has moved.
    Callback moveCallback;
    /// Added to the finger position (world units) before placing the node.
    engine::Vec2 dragOffset;
    /// Grab area in world coordinates, used instead of the node's box when useTouchRect is set.
    engine::Rect touchRect;
    bool useTouchRect = false;
    /// Touches are declined while false.
    bool dragEnabled = true;
    float dragScale = 1.0f;

    /// Final for the scene: disables dragging and unregisters the touch listener.
    void removeListener();
    /// True while a claimed touch is being dragged.
    bool isGrabbed() const { return grabbed_; }

    void onEnter() override;
    void onExit() override;

    /// True when the world point grabs the node (touch rectangle or own box, right and top
    /// edges excluded).
    bool hitTest(const engine::Vec2& worldPoint) const;

protected:
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    bool onTouchBegan(const engine::Vec2& location);
    void onTouchMoved(const engine::Vec2& location);
    void onTouchEnded();
    void onTouchCancelled();
    void placeAtFinger(const engine::Vec2& location);
    bool grabbed_ = false;
};
