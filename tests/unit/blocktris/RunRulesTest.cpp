/*
 * Checks the rules of a run as plain functions from numbers to answers: where the tutorial lets a
 * piece go, how cleared lines are praised, and how scores and positions are turned into rewards
 * and cells. No scene or saved state is involved, so the calls can come in any order. Most values
 * lie on either side of a limit.
 */
#include <gtest/gtest.h>

#include "game/blocktris/TenTenRunRules.h"
#include "game/progress/SoundEffects.h"

using namespace tenten;

TEST(RunRules, TutorialPlacementRule) {
    struct Case {
        int step, slot, column, row;
        bool allowed;
    };
    // Step 1 ties the cell but not the slot. In steps 2 and 3 slots 0 and 1 each have their own
    // cell and slot 2 is refused, while steps 0 and 4 accept the placements tried here.
    const Case cases[] = {
        {1, 0, 4, 5, true}, {1, 0, 5, 5, false}, {1, 2, 4, 5, true},  {2, 0, 4, 4, true},
        {2, 1, 4, 3, true}, {2, 1, 4, 4, false}, {2, 2, 4, 4, false}, {3, 0, 4, 4, true},
        {3, 1, 3, 3, true}, {3, 1, 4, 4, false}, {3, 2, 3, 3, false}, {0, 2, 9, 9, true},
        {4, 1, 0, 0, true},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(tutorialAllows(k.step, k.slot, k.column, k.row), k.allowed)
            << "step " << k.step << " slot " << k.slot << " at " << k.column << "," << k.row;
    }
}

TEST(RunRules, PraiseSoundsAndDelaysByLines) {
    EXPECT_EQ(praiseFor(2, 1), Praise::None);
    // With three lines the second argument picks between two words.
    EXPECT_EQ(praiseFor(3, 1), Praise::GOOD);
    EXPECT_EQ(praiseFor(3, 2), Praise::NICE);
    EXPECT_EQ(praiseFor(4, 0), Praise::GREAT);
    EXPECT_EQ(praiseFor(5, 0), Praise::AMAZING);
    EXPECT_EQ(praiseFor(7, 0), Praise::PHENOMENAL);
    EXPECT_EQ(praiseSound(2), SE_NONE);
    EXPECT_EQ(praiseSound(4), SE_1010_TEXT1);
    EXPECT_EQ(praiseSound(6), SE_1010_TEXT2);
    EXPECT_FALSE(praiseHasBanner(2));
    EXPECT_EQ(highscoreDelay(2), 0.0f);
    EXPECT_EQ(highscoreDelay(3), 1.5f);
}

TEST(RunRules, ExperienceCrownsAndMilestones) {
    EXPECT_EQ(xpForScore(99), 0);
    EXPECT_EQ(xpForScore(1250), 12);
    EXPECT_EQ(xpForScore(-5), 0);
    EXPECT_EQ(crownTarget(0), 500);
    EXPECT_EQ(crownTarget(2999), 3000);
    EXPECT_EQ(crownTarget(4500), 0);
    EXPECT_STREQ(gameOverMilestone(2), "blocks_3_gameover");
    EXPECT_STREQ(gameOverMilestone(5), "blocks_6_gameover");
    EXPECT_STREQ(gameOverMilestone(9), "blocks_10_gameover");
    // Counts without a milestone give null, so a caller has to test the result before using it as
    // a string.
    EXPECT_EQ(gameOverMilestone(3), nullptr);
    EXPECT_EQ(tutorialStepFromStored(4), 0);
    EXPECT_EQ(tutorialStepFromStored(2), 2);
    // Cells are 86 apart, so the change comes at 43. Rounding must also work below zero: -50 is
    // nearer to -86 than to 0 and gives -1.
    EXPECT_EQ(nearestCell(42.9f), 0);
    EXPECT_EQ(nearestCell(43.1f), 1);
    EXPECT_EQ(nearestCell(-50.0f), -1);
}
