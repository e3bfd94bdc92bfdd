/*
 * Drives a draggable node with synthetic touches sent through the director's event dispatcher, and
 * checks when it is grabbed, where it moves and which callback ends the drag. SetUp wires the drop
 * and move callbacks to counters, so a test can press, move, release or cancel and then compare
 * counts.
 */
#include <gtest/gtest.h>

#include "BlocktrisFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "game/blocktris/DragAndDropNode.h"

using namespace engine;

class DragTest : public BlocktrisTest {
protected:
    void SetUp() override {
        BlocktrisTest::SetUp();
        node = DragAndDropNode::create();
        node->initWithCallback([this](DragAndDropNode*) { ++drops; },
                               [this](DragAndDropNode*) { ++moves; }, 1.5f);
        // With a bottom-left anchor at (200, 300) the box spans x 200 to 300 and y 300 to 350,
        // which the touch points below rely on.
        node->setContentSize(Size(100, 50));
        node->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        node->setPosition(200, 300);
        scene->addChild(node, 4);
    }
    bool press(const Vec2& at) {
        // The touch is kept as a member because the later move, release or cancel must send the
        // same one; the next press replaces it.
        touch = std::make_unique<Touch>(++touchId, at);
        dispatcher()->dispatchTouchBegan(touch.get());
        return node->isGrabbed();
    }
    void release() { dispatcher()->dispatchTouchEnded(touch.get()); }
    static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
    DragAndDropNode* node = nullptr;
    std::unique_ptr<Touch> touch;
    int touchId = 0;
    int drops = 0;
    int moves = 0;
};

TEST_F(DragTest, OwnBoxIncludesLeftAndBottomEdgesOnly) {
    EXPECT_TRUE(press({200, 300}));
    release();
    EXPECT_FALSE(press({300, 320}));  // x = width
    EXPECT_FALSE(press({250, 350}));  // y = height
    EXPECT_EQ(drops, 1);
}

TEST_F(DragTest, TouchRectGrabsOutsideTheNodeAndEachGrabRaisesIt) {
    node->touchRect = Rect(0, 0, 1000, 1000);
    node->useTouchRect = true;
    // Both points lie inside touchRect but outside the node's own box. The order climbs from 4 to
    // 5 to 6, as a release does not lower it again.
    EXPECT_TRUE(press({900, 900}));
    EXPECT_EQ(node->getLocalZOrder(), 5);
    release();
    EXPECT_TRUE(press({10, 10}));
    EXPECT_EQ(node->getLocalZOrder(), 6);
}

TEST_F(DragTest, MovingPlacesTheNodeAtFingerPlusOffsetThenReports) {
    node->dragOffset = Vec2(0, 100);
    ASSERT_TRUE(press({210, 310}));
    touch->moveTo({500, 600});
    dispatcher()->dispatchTouchMoved(touch.get());
    // The finger's position plus the offset gives (500, 600 + 100); where inside the node it was
    // grabbed plays no part.
    EXPECT_EQ(node->getPosition(), Vec2(500, 700));
    EXPECT_EQ(moves, 1);
    // One second of frames lets the scale reach the 1.5 given in SetUp.
    frames(60);
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
    dispatcher()->dispatchTouchCancelled(touch.get());
    EXPECT_EQ(drops, 1);  // a cancelled touch drops like a lifted finger
}

TEST_F(DragTest, ACancelGoesToTheCancelCallbackWhenThereIsOne) {
    int cancels = 0;
    node->cancelCallback = [&cancels](DragAndDropNode*) { ++cancels; };
    ASSERT_TRUE(press({210, 310}));
    dispatcher()->dispatchTouchCancelled(touch.get());
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(drops, 0);
    EXPECT_FALSE(node->isGrabbed());
    EXPECT_TRUE(press({210, 310})) << "free to be taken again";
}

TEST_F(DragTest, AfterRemoveListenerTouchesPassThroughToWhatLiesBelow) {
    int below = 0;
    Node* under = Node::create();
    scene->addChild(under, 0);
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts a touch wherever it lands, and returns true to claim it.
    listener->onTouchBegan = [&below](Touch*, Event*) {
        ++below;
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, under);

    EXPECT_TRUE(press({220, 320}));
    release();
    EXPECT_EQ(below, 0);  // swallowed by the node above
    node->removeListener();
    EXPECT_FALSE(press({220, 320}));
    release();
    EXPECT_EQ(below, 1);
    // The second release no longer reaches the node, so the count stays at the one drop from
    // before the removal.
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(moves, 0);
}

TEST_F(DragTest, DropCallbackMayRemoveTheNode) {
    // Replaces the counting callback and detaches the node while its own touch end is still being
    // handled.
    node->dropCallback = [](DragAndDropNode* n) { n->removeFromParent(); };
    ASSERT_TRUE(press({220, 320}));
    release();
    frames(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
