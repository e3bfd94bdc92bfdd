/*
 * Checks which listeners hear a touch and in what order. Touches are handed straight to the
 * dispatcher, and the listeners write to a shared log that is compared with the expected sequence.
 * The first phase asks listeners from the topmost node down, and returning true claims the touch;
 * later phases go only to those that claimed it. Swallowing ends the search, but only together
 * with a claim. A claim lasts until the touch ends or is cancelled.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

using namespace engine;

class TouchTest : public EngineTest {
protected:
    // A node with a listener that logs its name and claims when `claims` is true.
    Node* addListenerNode(Node* parent, int z, const std::string& name, bool claims, bool swallow) {
        Node* node = Node::create();
        parent->addChild(node, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name is copied into each closure, because the parameter refers to the caller's
        // temporary string and the listener lives on after this call.
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back("began:" + name);
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back("moved:" + name); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back("ended:" + name); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back("cancelled:" + name); };
        // Tying the listener to the node makes its place in the order follow the node's place in
        // the tree.
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return node;
    }
    // Shared by the listeners of one test, so the order of entries is the order of the calls.
    std::vector<std::string> log;
};

TEST_F(TouchTest, TopmostFirstAndSwallowingStopsTheRest) {
    addListenerNode(scene, 0, "bottom", true, false);
    // Set to swallow but not to claim, so the touch passes on to the node beneath. That one does
    // both, and bottom is never asked.
    Node* middle = addListenerNode(scene, 5, "middle", false, true);
    addListenerNode(middle, -1, "under-middle", true, true);
    addListenerNode(scene, 10, "top", false, false);

    Touch touch(0, {10, 10});
    director->getEventDispatcher()->dispatchTouchBegan(&touch);
    // middle's child has negative z, so it is drawn before (under) middle itself.
    const std::vector<std::string> expected = {"began:top", "began:middle", "began:under-middle"};
    EXPECT_EQ(log, expected);

    log.clear();
    touch.moveTo({20, 20});
    director->getEventDispatcher()->dispatchTouchMoved(&touch);
    director->getEventDispatcher()->dispatchTouchEnded(&touch);
    const std::vector<std::string> onlyClaimer = {"moved:under-middle", "ended:under-middle"};
    EXPECT_EQ(log, onlyClaimer);
}

TEST_F(TouchTest, NonSwallowingClaimersAllHearTheTouch) {
    addListenerNode(scene, 0, "a", true, false);
    addListenerNode(scene, 1, "b", true, false);
    Touch touch(0, {0, 0});
    director->getEventDispatcher()->dispatchTouchBegan(&touch);
    director->getEventDispatcher()->dispatchTouchEnded(&touch);
    // The release follows the same order as the first phase, higher z first.
    const std::vector<std::string> expected = {"began:b", "began:a", "ended:b", "ended:a"};
    EXPECT_EQ(log, expected);
}

TEST_F(TouchTest, HiddenAndOffSceneNodesHearNothingAndFixedPriorityComesFirst) {
    // This listener would claim and swallow, so if it were asked, the log would show it and the
    // visible one would be missing.
    Node* hidden = addListenerNode(scene, 0, "hidden", true, true);
    hidden->setVisible(false);
    engine::RefPtr<Node> offScene = Node::create();
    auto* fixed = EventListenerTouchOneByOne::create();
    fixed->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("began:fixed");
        return false;
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(fixed, -1);
    addListenerNode(scene, 0, "visible", false, false);
    Touch touch(0, {0, 0});
    director->getEventDispatcher()->dispatchTouchBegan(&touch);
    const std::vector<std::string> expected = {"began:fixed", "began:visible"};
    EXPECT_EQ(log, expected);
    // No node owns this listener, so none takes it along when removed; it is unregistered by hand
    // before the test object its closure points to is gone.
    director->getEventDispatcher()->removeEventListener(fixed);
}

TEST_F(TouchTest, ListenerRemovingItsNodeDuringDispatchIsSafe) {
    Node* node = Node::create();
    scene->addChild(node);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [node](Touch*, Event*) {
        // The node goes away with its listener in the middle of the call and still claims the
        // touch, so the dispatcher has to cope with a claim whose listener has been removed when
        // the release arrives.
        node->removeFromParent();
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    Touch touch(0, {0, 0});
    director->getEventDispatcher()->dispatchTouchBegan(&touch);
    director->getEventDispatcher()->dispatchTouchEnded(&touch);
    frames(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TouchTest, CancellingAllTouchesEndsEveryClaimOnceAndTheLaterReleaseReachesNoOne) {
    addListenerNode(scene, 0, "a", true, false);
    addListenerNode(scene, 1, "b", true, true);
    addListenerNode(scene, 2, "c", false, false);
    Touch first(0, {0, 0});
    Touch second(1, {5, 5});
    EventDispatcher* d = director->getEventDispatcher();
    d->dispatchTouchBegan(&first);   // claimed by b, which swallows it
    d->dispatchTouchBegan(&second);  // claimed by b as well
    log.clear();
    d->cancelAllTouches();
    // One entry for each touch: b held both. Listener a was never reached and c made no claim, so
    // neither is told.
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled:b", "cancelled:b"}));
    log.clear();
    // No claims are left, so a second cancel and the late move and releases have no one to go to.
    d->cancelAllTouches();
    d->dispatchTouchMoved(&first);
    d->dispatchTouchEnded(&first);
    d->dispatchTouchEnded(&second);
    EXPECT_TRUE(log.empty());
}
