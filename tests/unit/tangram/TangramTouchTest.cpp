// A drag as the player makes it: touch the piece in the tray, move the finger so that the piece
// (held one cell above the finger) lies over its solution, release.
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "tests/unit/tangram/TangramTestSupport.h"

namespace {

class TangramTouchTest : public tangramtest::TangramTest {
protected:
    void SetUp() override {
        TangramTest::SetUp();
        ASSERT_EQ(load("two"), TangramMap::LOAD_OK);
        scene = engine::Scene::create();
        TangramTile::Callbacks callbacks;
        callbacks.inputBlocked = [this] { return blocked; };
        for (TangramTile* t : map->tiles) t->setCallbacks(callbacks);
        map->setScale(2.0f);
        map->setPosition(540, 1200);
        scene->addChild(map, 3);
        tray = engine::Node::create();
        scene->addChild(tray, 4);
        float x = 100;
        for (TangramTile* t : map->tiles) {
            t->setScale(0.5f);
            t->setPosition(x, 100);
            t->setTraySlot(engine::Rect(x, 100, 150, 150));
            tray->addChild(t, TangramTile::kTrayZ);
            x += 300;
        }
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        TangramTest::TearDown();
    }

    // World point where the finger must be for `t`'s held image to lie over grid (gx, gy).
    engine::Vec2 fingerFor(TangramTile* t, int gx, int gy) {
        const float h = t->getTileRect().size.height;
        const engine::Vec2 board(gx * 96.0f, (map->getMapHeight() - gy - h) * 96.0f);
        const engine::Vec2 corner =
            t->convertToNodeSpace(map->getBoardNode()->convertToWorldSpace(board));
        const float k = map->getScale() / t->getScale();
        const float lean = (t->getShape().centreOfGravity().x - 0.5f) * 0.5f + 0.5f;
        const float width = t->getGhostSprite()->getContentSize().width;
        return t->convertToWorldSpace(
            engine::Vec2(corner.x + lean * k * width, corner.y - k * 96.0f));
    }

    void drag(TangramTile* t, const engine::Vec2& from, const engine::Vec2& to) {
        engine::EventDispatcher* d = engine::Director::getInstance()->getEventDispatcher();
        engine::Touch touch(1, from);
        d->dispatchTouchBegan(&touch);
        touch.moveTo((from + to) * 0.5f);
        d->dispatchTouchMoved(&touch);
        touch.moveTo(to);
        d->dispatchTouchMoved(&touch);
        d->dispatchTouchEnded(&touch);
    }

    engine::Scene* scene = nullptr;
    engine::Node* tray = nullptr;
    bool blocked = false;  // what the screen answers the pieces
};

TEST_F(TangramTouchTest, DraggingAPieceOntoItsSolutionPlacesIt) {
    TangramTile* t = piece(0);
    ASSERT_NE(t->getTouchListener(), nullptr);
    drag(t, t->convertToWorldSpace(engine::Vec2(20, 20)), fingerFor(t, 0, 0));
    EXPECT_TRUE(t->isPlaced());
    EXPECT_EQ(t->getPlacedPos(), engine::Vec2(0, 0));
    EXPECT_EQ(t->getLocalZOrder(), TangramTile::DRAG_Z);
    EXPECT_EQ(t->getFlatSprite()->getColor(), PLACED_COLOUR);
}

TEST_F(TangramTouchTest, DroppingOffTheMapSendsThePieceBack) {
    TangramTile* t = piece(1);
    drag(t, t->convertToWorldSpace(engine::Vec2(20, 20)), fingerFor(t, 3, 0));
    EXPECT_FALSE(t->isPlaced());
    EXPECT_EQ(t->getBodyPosition().x, TangramBoard::PARK_X);
}

TEST_F(TangramTouchTest, TouchesOutsideTheTraySlotOrWhileBlockedAreRefused) {
    TangramTile* t = piece(0);
    blocked = true;
    drag(t, t->convertToWorldSpace(engine::Vec2(20, 20)), fingerFor(t, 0, 0));
    EXPECT_FALSE(t->isPlaced());
    blocked = false;
    drag(t, engine::Vec2(1000, 40), fingerFor(t, 0, 0));
    EXPECT_FALSE(t->isPlaced());
}

}  // namespace

namespace {

// With the magnet on, a piece held where it would touch the outline jumps to the grid and a
// translucent copy stays under the finger; released, it lands on the snapped cell.
TEST_F(TangramTouchTest, MagnetSnapsTheImageAndLeavesAGhostUnderTheFinger) {
    TangramTile* t = piece(0);
    engine::EventDispatcher* d = engine::Director::getInstance()->getEventDispatcher();
    engine::Touch touch(1, t->convertToWorldSpace(engine::Vec2(20, 20)));
    d->dispatchTouchBegan(&touch);
    // A little off the exact cell: the ghost follows the finger, the image snaps.
    touch.moveTo(fingerFor(t, 0, 0) + engine::Vec2(20, -15));
    d->dispatchTouchMoved(&touch);
    EXPECT_TRUE(t->isSnapFound());
    EXPECT_TRUE(t->getGhostSprite()->isVisible());
    EXPECT_EQ(t->getGhostSprite()->getOpacity(), TangramTile::kGhostOpacity);
    EXPECT_NE(t->getPieceSprite()->getActionByTag(TangramTile::SNAP_ACTION_TAG), nullptr);
    d->dispatchTouchEnded(&touch);
    EXPECT_TRUE(t->isPlaced());
    EXPECT_EQ(t->getPlacedPos(), engine::Vec2(0, 0));
    EXPECT_FALSE(t->getGhostSprite()->isVisible());
}

}  // namespace
