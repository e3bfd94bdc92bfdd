#pragma once
// Delivers touches and keys to listeners. Scene-graph listeners are ordered by drawing order,
// topmost first; fixed-priority listeners with a negative priority come before them and the
// others after, lower values first. A listener whose node is not running, is paused or is not
// shown receives nothing.
#include <cstdint>
#include <vector>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

namespace engine {

class Node;
class Touch;

class EventDispatcher {
public:
    ~EventDispatcher();
    /// Registers `listener` for `node` (retains the listener); ordered by the node's place in the
    /// tree.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Registers a listener with a fixed priority (not 0).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void dispatchTouchBegan(Touch* touch);
    void dispatchTouchMoved(Touch* touch);
    void dispatchTouchEnded(Touch* touch);
    void dispatchTouchCancelled(Touch* touch);
    /// Cancels every touch a listener has claimed and not yet heard the end of (the
    /// application left the screen). A claimed touch must stay alive until it ends or is
    /// cancelled; its later end reaches no one.
    void cancelAllTouches();
    void dispatchKey(KeyCode key, bool pressed);

    /// Listeners registered for `node` (the scene inspector and tests use it).
    std::vector<EventListener*> listenersForNode(const Node* node) const;
    std::size_t listenerCount() const;

private:
    enum class Phase { MOVED, ENDED, CANCELLED };
    std::vector<EventListener*> orderedListeners(EventListener::Type type);
    std::vector<EventListener*> claimersOf(const Touch* touch) const;
    void registerListener(EventListener* listener, Node* node, int priority);
    static void markRemoved(EventListener* listener);
    bool canDeliver(const EventListener* listener) const;
    void dispatchClaimed(Touch* touch, Phase phase);
    void sweep();

    std::vector<EventListener*> listeners_;
    int dispatching_ = 0;
    uint64_t claimSerial_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
