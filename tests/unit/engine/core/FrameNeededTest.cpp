// When the Director needs its next frame: what lets a still game sleep between frames.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

// Puts nodes straight into the running scene, where their timers and actions are live. The tests
// read secondsUntilFrameNeeded in three ways: 0 asks for a frame at once, infinity means nothing
// is pending, and a value between is the time left to the nearest timer.
class FrameNeededTest : public EngineTest {
protected:
    Node* onScene() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
};

// After 30 frames 0.5 s have passed, so the 1 s timer is 0.5 s away. Steps of 0.49 s and then
// about 0.01 s show that it fires when due and not before.
TEST_F(FrameNeededTest, StillSceneWaitsForItsNextTimerAndOneStepOfThatLengthFiresIt) {
    Node* node = onScene();
    int polls = 0, ticks = 0, once = 0;
    node->schedule([&](float) { ++polls; }, "poll");  // every frame, decides nothing by time
    node->schedule([&](float) { ++ticks; }, 1.0f, "tick");
    node->scheduleOnce([&](float) { ++once; }, 2.5f, "once");
    frames(30);
    EXPECT_NEAR(director->secondsUntilFrameNeeded(), 0.5, 1e-3);

    // A loop that slept a little short of the due time: the timer is not due yet.
    director->step(static_cast<float>(director->secondsUntilFrameNeeded()) - 0.01f);
    EXPECT_EQ(ticks, 0);
    // Sleeping until the answer and stepping by the time slept fires it, however long.
    director->step(static_cast<float>(director->secondsUntilFrameNeeded()));
    EXPECT_EQ(ticks, 1);
    EXPECT_NEAR(director->secondsUntilFrameNeeded(), 1.0, 0.02);
    // Two steps should be enough, one to 2 s and one to 2.5 s; the spare rounds allow for a step
    // that lands a hair short through rounding.
    for (int i = 0; i < 4 && once == 0; ++i)
        director->step(static_cast<float>(director->secondsUntilFrameNeeded()));
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 2);  // at 2 s, on the way to 2.5 s
    // The poll also ran on the long steps, although it never shortened the wait.
    EXPECT_GT(polls, 30);
}

TEST_F(FrameNeededTest, WithFixedStepsTheAnswerNamesTheFrameThatFiresTheTimer) {
    Node* node = onScene();
    std::vector<uint64_t> firedAt;  // frames completed before the one that fired
    node->schedule([&](float) { firedAt.push_back(director->getFrameCount()); }, 0.5f, "half");
    frames(1);
    // One frame of the 0.5 s has passed, leaving 29/60 s, which is 29 frames. The count read
    // inside the callback leaves out the frame in progress, hence the - 1 below.
    const uint64_t framesToGo =
        static_cast<uint64_t>(std::ceil(director->secondsUntilFrameNeeded() * 60.0));
    const uint64_t asked = director->getFrameCount();
    frames(40);
    ASSERT_FALSE(firedAt.empty());
    EXPECT_EQ(firedAt.front(), asked + framesToGo - 1);
}

TEST_F(FrameNeededTest, AnythingThatMovesNeedsTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(Node*)> start;
    };
    // A waiting action counts as movement even though nothing changes on screen. A zero interval
    // with a repeat count also needs each frame, unlike an endless poll, because its runs are
    // numbered.
    const Case cases[] = {
        {"an action", [](Node* n) { n->runAction(MoveBy::create(2.0f, Vec2(10, 0))); }},
        {"an action that only waits", [](Node* n) { n->runAction(DelayTime::create(5.0f)); }},
        {"a per-frame update", [](Node* n) { n->scheduleUpdate(); }},
        {"a one-shot for the next frame",
         [](Node* n) { n->scheduleOnce([](float) {}, 0.0f, "next"); }},
        {"a timer counting frames",
         [](Node* n) { n->schedule([](float) {}, 0.0f, 3, 0.0f, "three"); }},
        {"a scene switch", [](Node*) { Director::getInstance()->replaceScene(Scene::create()); }},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh director and scene, so that an action or scene switch from the
        // case before cannot decide the answer. The test framework also calls both functions
        // around the whole loop.
        SetUp();
        Node* node = onScene();
        frames(1);
        // The baseline has to be idle, or the 0 afterwards would prove nothing about the case.
        EXPECT_TRUE(std::isinf(director->secondsUntilFrameNeeded())) << c.what;
        c.start(node);
        EXPECT_EQ(director->secondsUntilFrameNeeded(), 0.0) << c.what;
        TearDown();
    }
}

TEST_F(FrameNeededTest, PollsPausedNodesAndAStoppedClockNeedNoFrame) {
    Node* node = onScene();
    node->schedule([](float) {}, "poll");
    Node* paused = onScene();
    paused->schedule([](float) {}, 0.2f, "paused-timer");
    paused->scheduleUpdate();
    paused->pause();
    Node* later = onScene();
    later->schedule([](float) {}, 3.0f, "later");
    frames(1);
    // Only the 3 s timer counts: the poll has no due time, and the paused node's shorter timer and
    // update are left out until it resumes.
    EXPECT_NEAR(director->secondsUntilFrameNeeded(), 3.0 - 1.0 / 60.0, 1e-3);
    paused->resume();
    EXPECT_EQ(director->secondsUntilFrameNeeded(), 0.0);
    // A stopped clock outweighs the resumed node's update, which had just asked for a frame at
    // once.
    director->stopAnimation();
    EXPECT_TRUE(std::isinf(director->secondsUntilFrameNeeded()));
    director->startAnimation();
}

TEST_F(FrameNeededTest, APendingRedrawNeedsAFrameOnlyWithSomethingToDrawWith) {
    struct CountingDrawer : FrameDrawer {
        int draws = 0;
        void drawScene(Scene*) override { ++draws; }
    } drawer;
    frames(1);
    Director::markDirty();
    EXPECT_TRUE(std::isinf(director->secondsUntilFrameNeeded()));  // headless: nothing is drawn
    director->setFrameDrawer(&drawer);
    EXPECT_EQ(director->secondsUntilFrameNeeded(), 0.0);
    frames(1);
    EXPECT_EQ(drawer.draws, 1);
    EXPECT_TRUE(std::isinf(director->secondsUntilFrameNeeded()));
    // The drawer lives on this function's stack, while the director outlives it, so it must be
    // detached before the function returns.
    director->setFrameDrawer(nullptr);
}

TEST_F(FrameNeededTest, AMoveBelowTheRedrawStepChangesThePositionWithoutARedraw) {
    struct CountingDrawer : FrameDrawer {
        int draws = 0;
        void drawScene(Scene*) override { ++draws; }
    } drawer;
    director->setFrameDrawer(&drawer);
    Node* node = onScene();
    frames(1);
    node->setRedrawStep(1.0f);
    const float quarterPixel = 0.25f / director->getViewScale();
    for (int i = 1; i <= 8; ++i) {
        // Each move is a quarter of a pixel. The redraw step of 1 is reached at the fourth and
        // eighth move, which with the first frame makes three draws.
        node->setPositionX(quarterPixel * static_cast<float>(i));
        frames(1);
    }
    EXPECT_NEAR(node->getPositionX(), 8 * quarterPixel, 1e-4f);
    EXPECT_EQ(drawer.draws, 3) << "the first frame, then a redraw every whole pixel";

    // A wrap-round jump keeps the count of the drift: the next redraw still comes at the next
    // whole pixel of it, and an unseen jump asks for none.
    node->jumpPosition({node->getPositionX() + 100.0f, 0.0f}, false);
    frames(1);
    EXPECT_EQ(drawer.draws, 3);
    // Three quarters of a pixel have built up since the last redraw; the 100 units jumped are not
    // counted. The next quarter completes the pixel.
    node->setPositionX(node->getPositionX() + 3 * quarterPixel);
    frames(1);
    EXPECT_EQ(drawer.draws, 3);
    node->setPositionX(node->getPositionX() + quarterPixel);
    frames(1);
    EXPECT_EQ(drawer.draws, 4);
    // Passing true marks the jump as seen, so it is drawn at once, however little drift has built
    // up.
    node->jumpPosition({0.0f, 0.0f}, true);
    frames(1);
    EXPECT_EQ(drawer.draws, 5);
    director->setFrameDrawer(nullptr);
}
