/*
 * Keeps one list of retained listeners and works out, for each touch began or key, who hears it
 * and in what order. A began handler that returns true records the touch on its listener, and
 * later moves, ends and cancels go to those claimers alone, without sorting the tree again.
 * Handlers may add or remove listeners while a dispatch runs: removal only flags an entry,
 * dispatches walk their own retained copies, and the outermost dispatch drops the flagged entries
 * at its end through sweep.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"

namespace engine {
namespace {

// Numbers every node of the running scene in drawing order (later = drawn on top).
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& counter) {
    // Sorting first puts negative z-orders in front, which the split below relies on. With leaf
    // children at -1, 0 and 2 and the counter at 0, the child at -1 gets 0, the node 1, and the
    // others 2 and 3.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order, counter);
    }
    order[node] = counter++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, counter);
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    for (EventListener* l : listeners_) l->release();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    assert(listener && !listener->registered_ && "listener registered twice");
    if (!listener || listener->registered_ || !node) return;
    registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    assert(listener && !listener->registered_ && priority != 0);
    // Zero is kept for scene-graph listeners, which are stored with priority 0 and a node.
    if (!listener || listener->registered_ || priority == 0) return;
    registerListener(listener, nullptr, priority);
}

void EventDispatcher::registerListener(EventListener* listener, Node* node, int priority) {
    // A listener removed during this dispatch is still in the list: revive it, do not add twice.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        // One reference per list entry: a revived listener still holds the one from its first
        // registration, and sweep or the destructor gives it back.
        listener->retain();
        listeners_.push_back(listener);
    }
    listener->registered_ = true;
    listener->removed_ = false;
    listener->node_ = node;
    listener->fixedPriority_ = priority;
}

// Only flags the entry, so callers can do this while looping over the list and during a dispatch.
// Clearing registered_ lets the same listener be added again at once, even before sweep runs.
void EventDispatcher::markRemoved(EventListener* listener) {
    listener->removed_ = true;
    listener->registered_ = false;
    listener->node_ = nullptr;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    for (EventListener* l : listeners_) {
        if (l == listener && !l->removed_) markRemoved(l);
    }
    if (!dispatching_) sweep();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    for (EventListener* l : listeners_) {
        if (!l->removed_ && l->node_ == node) markRemoved(l);
    }
    if (!dispatching_) sweep();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* l : listeners_) {
        if (!l->removed_) markRemoved(l);
    }
    if (!dispatching_) sweep();
}

// Asked right before a handler runs rather than when the order is built, since an earlier handler
// may have disabled, paused or removed the next listener or its node.
bool EventDispatcher::canDeliver(const EventListener* l) const {
    if (l->removed_ || !l->enabled_) return false;
    if (!l->node_) return true;
    return l->node_->isRunning() && !l->node_->isPaused() && l->node_->isShown();
}

std::vector<EventListener*> EventDispatcher::orderedListeners(EventListener::Type type) {
    std::vector<EventListener*> fixedBefore, sceneGraph, fixedAfter;
    for (EventListener* l : listeners_) {
        if (l->removed_ || l->type_ != type) continue;
        if (l->node_)
            sceneGraph.push_back(l);
        else if (l->fixedPriority_ < 0)
            fixedBefore.push_back(l);
        else
            fixedAfter.push_back(l);
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    std::stable_sort(fixedBefore.begin(), fixedBefore.end(), byPriority);
    std::stable_sort(fixedAfter.begin(), fixedAfter.end(), byPriority);
    if (!sceneGraph.empty()) {
        std::unordered_map<const Node*, int> order;
        int counter = 0;
        if (Scene* scene = Director::getInstance()->getRunningScene())
            numberInDrawOrder(scene, order, counter);
        // Nodes outside the running scene's tree rank -1 and so sort last; higher numbers are
        // drawn later and come first. Ranks 5, 2 and -1 are heard in that order.
        auto rank = [&](const EventListener* l) {
            auto it = order.find(l->node_);
            return it == order.end() ? -1 : it->second;
        };
        std::stable_sort(
            sceneGraph.begin(), sceneGraph.end(),
            [&](const EventListener* a, const EventListener* b) { return rank(a) > rank(b); });
    }
    std::vector<EventListener*> all;
    all.reserve(fixedBefore.size() + sceneGraph.size() + fixedAfter.size());
    all.insert(all.end(), fixedBefore.begin(), fixedBefore.end());
    all.insert(all.end(), sceneGraph.begin(), sceneGraph.end());
    all.insert(all.end(), fixedAfter.begin(), fixedAfter.end());
    return all;
}

void EventDispatcher::dispatchTouchBegan(Touch* touch) {
    if (!enabled_ || !touch) return;
    // A depth count rather than a flag, because a handler may start another dispatch; only the
    // return to 0 lets sweep release listeners.
    ++dispatching_;
    // Hold the listeners: a handler may remove its own listener or node.
    std::vector<EventListener*> ordered = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    for (EventListener* l : ordered) l->retain();
    Event event;
    for (EventListener* base : ordered) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        if (!canDeliver(l) || !l->onTouchBegan) continue;
        const bool claimed = l->onTouchBegan(touch, &event);
        // A listener that removed itself inside the handler gets no claim. Without swallow_ the
        // loop goes on, so several listeners can claim the same touch.
        if (claimed && !l->removed_) {
            if (!l->hasClaimed(touch)) l->claimed_.push_back(touch);
            // The serial belongs to the listener, not to the touch: claiming a second finger moves
            // the listener behind those that claimed earlier, for every touch it holds.
            l->claimSerial_ = ++claimSerial_;
            if (l->swallow_) break;
        }
        if (event.isStopped()) break;
    }
    for (EventListener* l : ordered) l->release();
    --dispatching_;
    if (!dispatching_) sweep();
}

std::vector<EventListener*> EventDispatcher::claimersOf(const Touch* touch) const {
    // Only the claimers matter after began, in the order they claimed (topmost first), so the
    // tree need not be renumbered for every move.
    std::vector<EventListener*> claimers;
    for (EventListener* l : listeners_) {
        if (!l->removed_ && l->type_ == EventListener::Type::TOUCH_ONE_BY_ONE &&
            static_cast<EventListenerTouchOneByOne*>(l)->hasClaimed(touch)) {
            claimers.push_back(l);
        }
    }
    // listeners_ is in registration order, so the claim order has to be restored from the serials.
    std::stable_sort(claimers.begin(), claimers.end(),
                     [](const EventListener* a, const EventListener* b) {
                         return static_cast<const EventListenerTouchOneByOne*>(a)->claimSerial_ <
                                static_cast<const EventListenerTouchOneByOne*>(b)->claimSerial_;
                     });
    return claimers;
}

void EventDispatcher::dispatchClaimed(Touch* touch, Phase phase) {
    if (!touch) return;
    ++dispatching_;
    std::vector<EventListener*> ordered = claimersOf(touch);
    for (EventListener* l : ordered) l->retain();
    Event event;
    for (EventListener* base : ordered) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        // Checked again because an earlier handler may have ended or cancelled this touch in a
        // nested dispatch, which takes the claim away.
        if (!l->hasClaimed(touch)) continue;
        // The claim goes before the handler runs, so a handler that calls cancelAllTouches does
        // not hear this touch again.
        if (phase != Phase::MOVED)
            l->claimed_.erase(std::remove(l->claimed_.begin(), l->claimed_.end(), touch),
                              l->claimed_.end());
        // A claimer whose node left the screen still hears the end of its touch, so it can
        // put things back; moves are dropped.
        if (l->removed_) continue;
        if (phase == Phase::MOVED && !canDeliver(l)) continue;
        switch (phase) {
            case Phase::MOVED:
                if (l->onTouchMoved) l->onTouchMoved(touch, &event);
                break;
            case Phase::ENDED:
                if (l->onTouchEnded) l->onTouchEnded(touch, &event);
                break;
            case Phase::CANCELLED:
                if (l->onTouchCancelled) l->onTouchCancelled(touch, &event);
                break;
        }
        if (event.isStopped()) break;
    }
    for (EventListener* l : ordered) l->release();
    --dispatching_;
    if (!dispatching_) sweep();
}

// Only moves respect enabled_. Ends and cancels pass while input is off, so a touch claimed before
// a scene transition can still be finished by its claimer.
void EventDispatcher::dispatchTouchMoved(Touch* touch) {
    if (enabled_) dispatchClaimed(touch, Phase::MOVED);
}
void EventDispatcher::dispatchTouchEnded(Touch* touch) { dispatchClaimed(touch, Phase::ENDED); }
void EventDispatcher::dispatchTouchCancelled(Touch* touch) {
    dispatchClaimed(touch, Phase::CANCELLED);
}

void EventDispatcher::cancelAllTouches() {
    // Collected first, since dispatchClaimed erases from the claimed_ vectors walked here. A touch
    // claimed by two listeners is listed once, because one dispatch covers its claimers.
    std::vector<Touch*> inProgress;
    for (const EventListener* l : listeners_) {
        if (l->removed_ || l->type_ != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
        for (Touch* touch : static_cast<const EventListenerTouchOneByOne*>(l)->claimed_) {
            if (std::find(inProgress.begin(), inProgress.end(), touch) == inProgress.end()) {
                inProgress.push_back(touch);
            }
        }
    }
    for (Touch* touch : inProgress) dispatchClaimed(touch, Phase::CANCELLED);
}

// Keys have no claims: press and release each go through the full order again, so a release may
// reach a listener that never heard the press. Only stopPropagation ends the round early.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!enabled_) return;
    ++dispatching_;
    std::vector<EventListener*> ordered = orderedListeners(EventListener::Type::KEYBOARD);
    for (EventListener* l : ordered) l->retain();
    Event event;
    for (EventListener* base : ordered) {
        auto* l = static_cast<EventListenerKeyboard*>(base);
        if (!canDeliver(l)) continue;
        auto& handler = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (handler) handler(key, &event);
        if (event.isStopped()) break;
    }
    for (EventListener* l : ordered) l->release();
    --dispatching_;
    if (!dispatching_) sweep();
}

std::vector<EventListener*> EventDispatcher::listenersForNode(const Node* node) const {
    std::vector<EventListener*> found;
    for (EventListener* l : listeners_) {
        if (!l->removed_ && l->node_ == node) found.push_back(l);
    }
    return found;
}

// Counts instead of taking the list size, which still includes flagged entries while a dispatch
// runs.
std::size_t EventDispatcher::listenerCount() const {
    return static_cast<std::size_t>(std::count_if(
        listeners_.begin(), listeners_.end(), [](const EventListener* l) { return !l->removed_; }));
}

void EventDispatcher::sweep() {
    // Removed listeners are released only here, so no pointer in the list is ever dangling.
    // Filtered in place: destroying a node without listeners must not allocate.
    std::size_t kept = 0;
    for (EventListener* l : listeners_) {
        if (l->removed_) {
            l->release();
        } else {
            // kept never runs ahead of the loop, so this writes only to slots already read. From
            // A, removed B, C, the C moves to slot 1 and the list shrinks to 2.
            listeners_[kept++] = l;
        }
    }
    listeners_.resize(kept);
}

}  // namespace engine
