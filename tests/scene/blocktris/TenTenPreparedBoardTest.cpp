#include "TenTenSceneFixture.h"

// A prepared board opens as a free run whatever tutorial step is stored, and leaves the stored
// step alone; a deal that no longer fits ends the run at once, as after a normal deal.
TEST_F(TenTenSceneTest, PreparedBoardIsAFreeRunThatLeavesTheStoredTutorialAlone) {
    settings()->setIntegerForKey(TUTORIAL_KEY, 2);
    TenTenScene::PreparedBoard prepared;
    prepared.tiles = {{514, 0, 0}, {771, 1, 0}, {1028, 9, 9}};
    prepared.pieces = {{4, 0}, {10, 2}, {3, 1}, {12, 0}};  // the fourth has no slot
    director->runWithScene(TenTenScene::createPreparedScene(prepared));
    game = dynamic_cast<TenTenScene*>(director->getRunningScene()->getChildren().front());
    ASSERT_NE(game, nullptr);
    frames(30);
    EXPECT_EQ(game->getTutorialStep(), 0);
    EXPECT_EQ(game->getTutorialHand(), nullptr);
    EXPECT_EQ(settings()->getIntegerForKey(TUTORIAL_KEY, 0), 2);
    EXPECT_EQ(game->getBoard()->filledCellCount(), 3);
    ASSERT_NE(game->getBoard()->tileAt(9, 9), nullptr);
    EXPECT_EQ(game->getBoard()->tileAt(9, 9)->getLook(), 1028);
    const int types[] = {4, 10, 3};
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(game->getOffered(slot), nullptr);
        EXPECT_EQ(game->getOffered(slot)->pieceType, types[slot]);
    }
    EXPECT_EQ(host->callCount("sendAEvent"), 1);  // no tutorial event
    EXPECT_EQ(host->argumentsOf("sendAEvent").front(), "com.kv.tten.on_map");

    TenTenScene::PreparedBoard full;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            if (c != r) full.tiles.push_back({0, c, r});
    full.pieces = {{2, 0}};
    director->replaceScene(TenTenScene::createPreparedScene(full));
    frames(2);
    game = dynamic_cast<TenTenScene*>(director->getRunningScene()->getChildren().front());
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->getChildByTag(TenTenScene::LEVEL_END_TAG), nullptr);
}
