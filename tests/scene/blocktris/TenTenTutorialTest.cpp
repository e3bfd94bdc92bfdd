/*
 * Plays the three tutorial steps with simulated drags and checks the layout, the points, the
 * stored step and the change to a free run. A test can begin at any step, since the scene starts
 * from the number in the settings. Finishing a step stores the next number at once, while the next
 * layout follows about a second later. The settings mark a finished tutorial with 4, whereas the
 * scene reports 0 for a free run. Points are one per placed cell plus 10, 40 or 90 for one, two or
 * three lines closed together.
 */
#include <string>
#include <vector>

#include "TenTenSceneFixture.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "game/host/HostMethods.h"

class TenTenTutorialTest : public TenTenSceneTest {
protected:
    // Reads as step 1 when nothing is stored.
    int storedStep() { return settings()->getIntegerForKey(TUTORIAL_KEY, 1); }
    int praiseSprites() {
        int n = 0;
        for (const char* frame : {"1010TextBG.png", "1010TextGood.png", "1010TextNice.png",
                                  "1010TextGreat.png", "1010TextHighscore.png"}) {
            n += spritesShowing(frame);
        }
        return n;
    }
    // Counts tagged nodes in the tile layer, because ghosts are not filled cells and
    // filledCellCount() leaves them out. The comparison adds 1 or 0 per node.
    int ghostCount() {
        int n = 0;
        for (const engine::Node* child : board->getTileLayer()->getChildren())
            n += child->getTag() == TenTenMap::BOARD_TILE_TAG;
        return n;
    }
};

TEST_F(TenTenTutorialTest, StepOneTakesTheFlatPairOnlyWhereShownAndClearsItsRow) {
    open(1);
    EXPECT_EQ(game->getTutorialStep(), 1);
    EXPECT_EQ(host->argumentsOf(host_method::SEND_EVENT),
              std::vector<std::string>{"com.kv.tten.tutorial"});
    ASSERT_NE(game->getTutorialHand(), nullptr);
    EXPECT_TRUE(game->getTutorialHand()->isVisible());
    // Eight filled cells and two ghosts make up the ten of the row that the pair closes.
    EXPECT_EQ(board->filledCellCount(), 8);
    EXPECT_EQ(ghostCount(), 2);
    EXPECT_EQ(game->getOffered(1), nullptr);

    EXPECT_FALSE(drag(0, 0, 0));  // elsewhere: back to the slot
    // Right column but one row too high, so a near miss is refused too.
    EXPECT_FALSE(drag(0, 4, 6));
    ASSERT_TRUE(drag(0, 4, 5));
    EXPECT_EQ(game->getScore(), 2 + 10);
    EXPECT_EQ(praiseSprites(), 0);
    EXPECT_EQ(storedStep(), 2);
    EXPECT_EQ(ghostCount(), 0);
    EXPECT_FALSE(game->getTutorialHand()->isVisible());

    frames(70);  // the next step is laid out after a second
    EXPECT_EQ(game->getTutorialStep(), 2);
    EXPECT_NE(game->getOffered(1), nullptr);
}

TEST_F(TenTenTutorialTest, StepTwoLocksTheSecondCornerUntilTheFirstIsPlaced) {
    open(2);
    // The 14 cells and two corners of three make 20, which is exactly columns 4 and 5.
    EXPECT_EQ(board->filledCellCount(), 14);
    EXPECT_FALSE(drag(1, 4, 3));  // cannot be picked up yet
    EXPECT_FALSE(game->getOffered(1)->dragEnabled);
    // This spot belongs to the second corner, so being free is not enough for the first one to
    // land there.
    EXPECT_FALSE(drag(0, 4, 3));  // the first corner only fits its own ghost
    ASSERT_TRUE(drag(0, 4, 4));
    EXPECT_TRUE(game->getOffered(1)->dragEnabled);
    ASSERT_TRUE(drag(1, 4, 3));
    EXPECT_EQ(game->getScore(), 3 + 3 + 40);  // columns 4 and 5 close together
    EXPECT_EQ(storedStep(), 3);
}

TEST_F(TenTenTutorialTest, StepThreeClosesThreeLinesWithoutPraiseAndThenARunBegins) {
    open(3);
    ASSERT_TRUE(drag(0, 4, 4));
    EXPECT_EQ(game->getScore(), 4);
    // The first piece closes no line, so its four cells are simply added to the 20.
    EXPECT_EQ(board->filledCellCount(), 20 + 4);
    ASSERT_TRUE(drag(1, 3, 3));
    EXPECT_EQ(game->getScore(), 4 + 4 + 90);
    EXPECT_EQ(storedStep(), 4);
    EXPECT_EQ(spritesShowing("1010TextGood.png") + spritesShowing("1010TextNice.png"), 0);
    EXPECT_EQ(spritesShowing("1010TextBG.png"), 1);  // the end-of-tutorial banner
    EXPECT_EQ(soundsPlayed("1010Text2.mp3"), 1);

    // 90 frames are one and a half seconds.
    frames(90);  // the banner ends and the tutorial hands over to a run
    EXPECT_EQ(game->getTutorialStep(), 0);
    EXPECT_EQ(game->getTutorialHand(), nullptr);
    // The 98 points of the tutorial step do not carry over into the run.
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(board->filledCellCount(), 0);
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(game->getOffered(slot), nullptr);
    EXPECT_EQ(host->argumentsOf(host_method::SEND_EVENT).back(), "com.kv.tten.on_map");
}

TEST_F(TenTenTutorialTest, ReopeningResumesAtTheStoredStepAndFinishedNeverShowsTheHand) {
    open(2);
    ASSERT_TRUE(drag(0, 4, 4));
    ASSERT_TRUE(drag(1, 4, 3));
    // Only one frame has passed since the second corner landed, so step 3 was never laid out here.
    // The stored number alone has to bring it back.
    director->reset();  // quit after step two
    open(storedStep());
    EXPECT_EQ(game->getTutorialStep(), 3);
    EXPECT_EQ(game->getOffered(0)->pieceType, 11);
    director->reset();
    open(4);
    EXPECT_EQ(game->getTutorialHand(), nullptr);
    EXPECT_EQ(game->getTutorialStep(), 0);
}

TEST_F(TenTenTutorialTest, RestartInTheTutorialLaysTheStepOutAgain) {
    open(2);
    ASSERT_TRUE(drag(0, 4, 4));
    tap(game->getTopMenu()->getChildByTag(TenTenScene::RESTART_BUTTON_TAG));
    EXPECT_EQ(game->getTutorialStep(), 2);
    EXPECT_EQ(board->filledCellCount(), 14);
    EXPECT_EQ(game->getOffered(0)->pieceType, 6);
    // Both corners have their three ghosts again, including the one that was already covered.
    EXPECT_EQ(ghostCount(), 6);
}

TEST_F(TenTenTutorialTest, RestartInTheTutorialTakesBackThePointsOfTheStep) {
    open(1);
    ASSERT_TRUE(drag(0, 4, 5));  // the pair and its row: 2 + 10
    frames(70);                  // on to step 2
    ASSERT_EQ(game->getTutorialStep(), 2);
    ASSERT_EQ(game->getScore(), 12);
    // Each round goes from 12 to 15 and back to 12. If the points were kept, five rounds would
    // reach 12 + 5 * 3 = 27.
    for (int cycle = 0; cycle < 5; ++cycle) {
        ASSERT_TRUE(drag(0, 4, 4));
        ASSERT_EQ(game->getScore(), 15);
        tap(game->getTopMenu()->getChildByTag(TenTenScene::RESTART_BUTTON_TAG));
        EXPECT_EQ(game->getScore(), 12);
        EXPECT_EQ(game->getScoreLabel()->getString(), "12");
    }
    EXPECT_EQ(db()->get1010Highscore(), 15) << "replaying a step cannot farm the best score";
}
