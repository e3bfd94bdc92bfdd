// Both games' level ends count in one place, and their shared milestone is reached once.
#include "ProgressFixture.h"
#include "game/progress/LevelEndCount.h"

namespace {

TEST(LevelEndCount, AMilestoneOfBothGamesWithRunsCountingTwice) {
    EXPECT_FALSE(LevelEndCount::reachesMilestone(197, 1));
    EXPECT_TRUE(LevelEndCount::reachesMilestone(198, 1));
    EXPECT_TRUE(LevelEndCount::reachesMilestone(0, 100));
    EXPECT_FALSE(LevelEndCount::reachesMilestone(199, 0));
}

TEST_F(ProgressTest, EachGameCountsItsOwnLevelsAndTheMilestoneComesOnce) {
    EXPECT_EQ(LevelEndCount::record(FinishedGame::TANGRAM).doneBefore, 0);
    EXPECT_EQ(LevelEndCount::record(FinishedGame::TANGRAM).doneBefore, 1);
    EXPECT_EQ(LevelEndCount::record(FinishedGame::BLOCKTRIS).doneBefore, 0);
    // 2 maps and 1 run so far: 98 more runs reach 2 + 2 x 99 = 200.
    for (int run = 1; run < 98; ++run) {
        EXPECT_FALSE(LevelEndCount::record(FinishedGame::BLOCKTRIS).milestoneReached) << run;
    }
    const LevelEndCount reaching = LevelEndCount::record(FinishedGame::BLOCKTRIS);
    EXPECT_EQ(reaching.doneBefore, 98);
    EXPECT_TRUE(reaching.milestoneReached);
    EXPECT_FALSE(LevelEndCount::record(FinishedGame::TANGRAM).milestoneReached);
    EXPECT_FALSE(LevelEndCount::record(FinishedGame::BLOCKTRIS).milestoneReached);
}

}  // namespace
