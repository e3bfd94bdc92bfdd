/*
 * Checks easing curves and the actions that move, fade, repeat and chain changes on a node.
 * Actions are attached to nodes in the running scene and advanced by fixed frames of 1/60 s, after
 * which the node's state and its number of running actions are read. An action's first step only
 * starts its clock, so a timed action needs one frame more than its length. Finished actions must
 * leave their exact end value behind and drop out of the manager.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class ActionTest : public EngineTest {};

TEST(Easing, KnownValuesAndExactEnds) {
    struct Case {
        float (*f)(float);
        float t;
        float expected;
    };
    // Halfway, exponentialOut is 1 - 2^-5 and exponentialIn is 2^-5. The raw formula would end at
    // 1 - 2^-10, about 0.999, which this tolerance rejects, so the ends have to be exact.
    const Case cases[] = {
        {easing::exponentialOut, 0.5f, 1.0f - 1.0f / 32.0f},
        {easing::exponentialIn, 0.5f, 1.0f / 32.0f},
        {easing::bounceOut, 0.5f, 0.765625f},
        {easing::exponentialOut, 1.0f, 1.0f},
        {easing::exponentialIn, 1.0f, 1.0f},
        {easing::bounceOut, 1.0f, 1.0f},
        {easing::exponentialIn, 0.0f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.f(c.t), c.expected, 1e-5f) << c.t;
    EXPECT_FLOAT_EQ(easing::elasticOut(1.0f, 0.3f), 1.0f);
    // The sine's angle is 1.5 * PI, where it is -1, so the result is 1 - 0.125 = 0.875.
    EXPECT_NEAR(easing::elasticOut(0.3f, 0.3f),
                1.0f + std::pow(2.0f, -3.0f) * std::sin(0.225f * 2 * PI / 0.3f), 1e-5f);
}

TEST_F(ActionTest, EasedMoveHitsKnownValuesAndExactEnd) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(EaseExponentialOut::create(MoveTo::create(1.0f, Vec2(100, 0))));
    frames(1);  // the first step starts the clock
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 100.0f * easing::exponentialOut(0.5f), 0.5f);
    // 70 frames after the clock started, the 1 s move is over; the end is compared exactly because
    // the last step must not leave a rounding error.
    frames(40);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A length of zero counts as complete on the step that starts the clock, and the sequence goes on
// to its next action within that same step.
TEST_F(ActionTest, ZeroLengthActionsCompleteOnFirstStep) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(
        Sequence::create({MoveTo::create(0, Vec2(5, 5)), CallFunc::create([&] { ++calls; })}));
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceSpawnRepeatEndExactly) {
    Node* node = Node::create();
    scene->addChild(node);
    // The parts take 0.5, 0.3 and 0.3 s, 1.1 s in all, so 200 frames are ample. The scale is done
    // after 0.25 s and must hold its value while the longer fade finishes.
    node->runAction(Sequence::create({
        Spawn::create({ScaleTo::create(0.25f, 2.0f), FadeTo::create(0.5f, 10)}),
        Repeat::create(RotateBy::create(0.1f, 30.0f), 3),
        JumpBy::create(0.3f, Vec2(10, 0), 50, 2),
    }));
    frames(200);
    EXPECT_EQ(node->getScale(), 2.0f);
    EXPECT_EQ(node->getOpacity(), 10);
    EXPECT_NEAR(node->getRotation(), 90.0f, 1e-4f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

TEST_F(ActionTest, TaggedActionsStopByTagAndRepeatForeverLoops) {
    Node* node = Node::create();
    scene->addChild(node);
    Action* spin = RepeatForever::create(RotateBy::create(1.0f, 360.0f));
    spin->setTag(5);
    node->runAction(spin);
    node->runAction(TintTo::create(0.5f, 10, 20, 30));
    // 2.5 s is more than two full turns, so the spin has restarted, while the tint ended after 0.5
    // s and only the tagged action is left to stop.
    frames(150);
    EXPECT_NE(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->getColor(), Color3B(10, 20, 30));
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfAndCallbackStoppingItsOwnSequence) {
    Node* node = Node::create();
    scene->addChild(node);
    // The node leaves the scene while its sequence still has an action to go, so the sequence is
    // torn down in the middle of its own step.
    node->runAction(
        Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([] {})}));
    Node* other = Node::create();
    scene->addChild(other);
    // The call-back stops the sequence that is running it; the move behind it must then never
    // start.
    other->runAction(Sequence::create(
        {CallFunc::create([other] { other->stopAllActions(); }), MoveTo::create(1, Vec2(9, 9))}));
    frames(30);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(other->getPosition(), Vec2(0, 0));
}

// Each node's actions are found and removed through the node; the others' stay untouched, also
// when the removal happens inside another node's action.
TEST_F(ActionTest, RemovingANodesActionsLeavesEveryOtherNodesActions) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    auto forever = [](int tag) {
        Action* action = RepeatForever::create(MoveBy::create(1.0f, Vec2(1, 0)));
        action->setTag(tag);
        return action;
    };
    for (Node* n : {a, b}) {
        n->runAction(forever(1));
        n->runAction(forever(1));
        n->runAction(forever(2));
    }
    ActionManager* manager = Director::getInstance()->getActionManager();
    // Counts both nodes' looping actions, so the later check also shows that the manager itself
    // let go of the stopped ones.
    const std::size_t before = manager->actionCount();

    a->stopActionByTag(1);  // one of the two
    EXPECT_EQ(a->getNumberOfRunningActions(), 2u);
    a->stopAllActionsByTag(1);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    EXPECT_NE(a->getActionByTag(2), nullptr);
    EXPECT_EQ(a->getActionByTag(1), nullptr);
    EXPECT_EQ(b->getNumberOfRunningActions(), 3u);

    // From inside a frame: b's call-back stops all of a's actions and one of its own.
    Action* bTwo = b->getActionByTag(2);
    b->runAction(CallFunc::create([a, b, bTwo] {
        a->stopAllActions();
        b->stopAction(bTwo);
    }));
    frames(2);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 2u);
    // Three of a's actions and one of b's are gone; the call-back action came after the first
    // count and has finished, so it does not show.
    EXPECT_EQ(manager->actionCount(), before - 4);
    const float x = b->getPositionX();
    frames(30);
    EXPECT_GT(b->getPositionX(), x);  // b's remaining actions still run
}
