/*
 * Checks the node tree and how the director maps the window onto the design area. Nodes are placed
 * in a tree under the running scene, and the tests read back positions, child order, running
 * state, reference counts and opacity. The window tests change the frame size first and the design
 * resolution second, then compare the visible area with values worked out by hand. A scene keeps
 * the layout area it was created with, so a resize shows only in scenes made afterwards.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Layer.h"
#include "engine/core/Node.h"

using engine::Node;
using engine::Vec2;

class NodeTest : public EngineTest {};

TEST_F(NodeTest, ConvertsThroughRotatedAndScaledParents) {
    Node* outer = Node::create();
    outer->setPosition(100, 200);
    outer->setRotation(90);  // clockwise
    outer->setScale(2.0f);
    Node* inner = Node::create();
    inner->setContentSize({10, 10});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(10, 0);
    outer->addChild(inner);
    scene->addChild(outer);

    // (10,0) scaled by 2 then turned 90 degrees clockwise lands 20 units below the parent.
    const Vec2 world = outer->convertToWorldSpace({10, 0});
    EXPECT_NEAR(world.x, 100.0f, 1e-3f);
    EXPECT_NEAR(world.y, 180.0f, 1e-3f);
    // The inner node's anchor (its centre) is at that point too, and converting back is exact.
    const Vec2 centre = inner->convertToWorldSpaceAR({0, 0});
    EXPECT_NEAR(centre.x, 100.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 180.0f, 1e-3f);
    // Node space starts at the lower left corner of the content, not at the anchor, so the centre
    // of a 10 by 10 node is (5, 5).
    const Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 5.0f, 1e-3f);
    EXPECT_NEAR(back.y, 5.0f, 1e-3f);
}

TEST_F(NodeTest, EqualZKeepsInsertionOrderAndReorderMovesToEnd) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    // The order is read only after an explicit sort, since adding or reordering a child need not
    // sort the list at once.
    parent->sortAllChildren();
    ASSERT_EQ(parent->getChildren().size(), 3u);
    EXPECT_EQ(parent->getChildren()[0], b);
    EXPECT_EQ(parent->getChildren()[1], a);
    EXPECT_EQ(parent->getChildren()[2], c);
    // The z value stays the same, yet the call counts as a new arrival: a now comes after c, its
    // equal.
    parent->reorderChild(a, 1);
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren()[2], a);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 0, 7);
    // Having a parent is not enough; the parent must itself be in the running scene.
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(parent->getChildByTag(7), child);
    // No frame has run since the nodes were created, so the autorelease pool still holds them and
    // child can be read after the removal.
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, AutoreleasedNodeSurvivesOnlyWhenAdopted) {
    engine::RefPtr<Node> kept = Node::create();
    Node* adopted = Node::create();
    scene->addChild(adopted);
    frames(1);  // drains the pool
    // Once the pool has let go, one reference is left for each node: the RefPtr's for the first,
    // the scene's for the second.
    EXPECT_EQ(kept->getReferenceCount(), 1);
    EXPECT_EQ(adopted->getReferenceCount(), 1);
}

TEST_F(NodeTest, CascadedOpacityMultipliesIntoChildren) {
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    Node* child = Node::create();
    child->setOpacity(128);
    parent->addChild(child);
    parent->setOpacity(128);
    // Integer arithmetic: 128 * 128 / 255 is 64. The child's own opacity stays 128 and shows again
    // as soon as cascading is switched off.
    EXPECT_EQ(child->getDisplayedOpacity(), 128 * 128 / 255);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, DesignResolutionRulesGiveVisibleArea) {
    director->setFrameSize({1536, 2048});
    director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::FIXED_HEIGHT);
    // The scale is 2048 / 1920, so 1536 pixels show 1440 units. The extra 360 are split between
    // both sides, which puts the left edge at -180.
    const engine::Rect window = director->getWindowVisibleArea();
    EXPECT_NEAR(window.size.height, 1920.0f, 1e-3f);
    EXPECT_NEAR(window.size.width, 1440.0f, 1e-3f);
    EXPECT_NEAR(window.origin.x, -180.0f, 1e-3f);
    // Pixel (0,0) is the top-left corner of the visible area.
    const Vec2 topLeft = director->convertToGL({0, 0});
    EXPECT_NEAR(topLeft.x, -180.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 1920.0f, 1e-3f);
}

TEST_F(NodeTest, ShowAllKeepsTheDesignAreaVisibleWithMargins) {
    director->setFrameSize({1920, 1080});
    director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::SHOW_ALL);
    const engine::Rect window = director->getWindowVisibleArea();
    EXPECT_NEAR(window.size.width, 1080.0f, 1e-3f);
    EXPECT_NEAR(window.size.height, 1920.0f, 1e-3f);
    EXPECT_NEAR(window.origin.x, 0.0f, 1e-3f);
    const engine::Rect frame = director->getFrameWorldRect();
    // The smaller scale, 1080 / 1920, applies, so the whole window spans about 3413 units in width
    // while the visible area stays at 1080.
    EXPECT_NEAR(frame.size.width, 1920.0f * 1920.0f / 1080.0f, 0.5f);
    // The middle of the window is the middle of the design area.
    const Vec2 centre = director->convertToGL({960, 540});
    EXPECT_NEAR(centre.x, 540.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 960.0f, 1e-2f);
}

TEST_F(NodeTest, AResizeReachesTheNextSceneNotTheRunningOne) {
    const engine::Rect laidOut(0, 0, 1080, 1920);
    // Compares the director's answers, which follow the scene made last until another one starts
    // to run.
    const auto answers = [&](const engine::Rect& area) {
        EXPECT_EQ(director->getVisibleOrigin(), area.origin);
        EXPECT_EQ(director->getVisibleSize(), area.size);
    };
    director->setFrameSize({1440, 1920});
    director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::FIXED_HEIGHT);
    const engine::Rect resized(-180, 0, 1440, 1920);
    answers(laidOut);  // what the running scene builds now matches what it built before
    EXPECT_EQ(scene->getLayoutArea(), laidOut);

    engine::Scene* next = engine::Scene::create();
    EXPECT_EQ(next->getLayoutArea(), resized);
    answers(resized);  // the scene being made lays out for the window as it is now
    director->replaceScene(next);
    frames(1);
    answers(resized);

    // A scene made before a later one still answers with its own area once it runs.
    engine::Scene* earlier = engine::Scene::create();
    director->setFrameSize({1080, 1920});
    director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::FIXED_WIDTH);
    // The result is dropped on purpose: creating a scene is enough to change the answers, even if
    // it never runs.
    engine::Scene::create();
    answers(laidOut);
    director->replaceScene(earlier);
    // The switch takes place in the next frame, so the answers change only after it.
    frames(1);
    answers(resized);
}
