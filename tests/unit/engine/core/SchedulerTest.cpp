/*
 * Checks when timers on a node fire, using fixed frames of 1/60 s and counters raised in the
 * callbacks. A timer runs only while its node is in the running scene, and unlike an action it
 * counts the very first frame. Callbacks may unschedule their own key or remove their own node
 * while the scheduler is calling them.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Node.h"

using engine::Node;

class SchedulerTest : public EngineTest {};

TEST_F(SchedulerTest, IntervalTimerFiresOnWholeSecondsWithFixedSteps) {
    Node* node = Node::create();
    scene->addChild(node);
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 1.0f, "tick");
    // Sixty steps of 1/60 s may add up to slightly less than 1 in floating point; the timer must
    // still fire on the 60th and not one frame late.
    frames(59);
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(120);
    EXPECT_EQ(runs, 3);
}

TEST_F(SchedulerTest, TimersPauseWhileTheNodeIsOffScene) {
    // The RefPtr keeps the node alive while no parent holds it.
    engine::RefPtr<Node> node = Node::create();
    scene->addChild(node);
    int runs = 0;
    node->schedule([&](float) { ++runs; }, "every-frame");
    frames(3);
    EXPECT_EQ(runs, 3);
    node->removeFromParentAndCleanup(false);  // keep timers, but off the scene
    frames(5);
    EXPECT_EQ(runs, 3);
    scene->addChild(node);
    frames(2);
    EXPECT_EQ(runs, 5);
}

TEST_F(SchedulerTest, OnceTimerRunsOnceAndKeyCanBeUnscheduledFromItsOwnCallback) {
    Node* node = Node::create();
    scene->addChild(node);
    int once = 0, repeating = 0;
    node->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    node->schedule(
        [&](float) {
            ++repeating;
            node->unschedule("rep");
        },
        "rep");
    frames(60);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeating, 1);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, RepeatCountAndDelay) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<uint64_t> firedAt;
    const uint64_t start = director->getFrameCount();
    // A repeat count of 2 means three runs. The first comes in the 60th frame, when 59 are
    // complete, and the others follow 30 frames apart.
    node->schedule([&](float) { firedAt.push_back(director->getFrameCount() - start); }, 0.5f, 2,
                   1.0f, "r");
    frames(240);
    // First run after the 1 s delay, then two more every 0.5 s.
    ASSERT_EQ(firedAt.size(), 3u);
    EXPECT_EQ(firedAt[0], 59u);
    EXPECT_EQ(firedAt[1], 89u);
    EXPECT_EQ(firedAt[2], 119u);
}

TEST_F(SchedulerTest, RemovingANodeFromItsOwnTimerIsSafe) {
    Node* node = Node::create();
    scene->addChild(node);
    node->schedule([node](float) { node->removeFromParent(); }, "bye");
    frames(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
