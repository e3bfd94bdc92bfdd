/*
 * Checks the player's counters, best score, play time and hour events as they live in the settings
 * store. Hints, experience and level each occupy two keys, the value under .q and a check under
 * .p, and a pair that does not match reads as 0. Changes are written at once, which writeCount()
 * makes visible, and restart() reads them back as a new run would. Some tests write to settings()
 * directly to stage damaged or borrowed values.
 */
#include "ProgressFixture.h"
#include "game/host/FakeHost.h"
#include "game/host/ZelInterface.h"

namespace {

TEST_F(ProgressTest, EmptyStoreGivesTheDefaults) {
    EXPECT_EQ(db()->getHintNumber(), 5);
    EXPECT_EQ(db()->getPlayerExp(), 0);
    EXPECT_EQ(db()->getPlayerLevel(), 0);
    EXPECT_EQ(db()->getPlayTimeMinutes(), 0);
    EXPECT_EQ(db()->get1010Highscore(), 0);
    EXPECT_EQ(db()->storedVersion, -1);
    EXPECT_TRUE(db()->getAudioState());
    EXPECT_TRUE(db()->firstTitleShow);
}

TEST_F(ProgressTest, GuardedCountersSurviveARestart) {
    db()->setHintNumber(12);
    db()->addExp(40);
    restart();
    EXPECT_EQ(db()->getHintNumber(), 12);
    // Of the 40 points, 10 pay for level 0 and 18 for level 1, which leaves 12 at level 2.
    EXPECT_EQ(db()->getPlayerLevel(), 2);
    EXPECT_EQ(db()->getPlayerExp(), 12);
}

TEST_F(ProgressTest, EditedCounterReadsAsZero) {
    db()->setHintNumber(7);
    db()->addExp(40);
    // Raising a value without its check, or damaging a check, is caught.
    settings()->setIntegerForKey("c.kv.tangram.h.p",
                                 settings()->getIntegerForKey("c.kv.tangram.h.p", 0) + 1);
    settings()->setIntegerForKey("c.kv.tangram.pl.q", 30);
    restart();
    EXPECT_EQ(db()->getHintNumber(), 0);
    EXPECT_EQ(db()->getPlayerLevel(), 0);
    // Damage stays with its own counter: hints and level fall to 0 while the untouched experience
    // keeps its 12.
    EXPECT_EQ(db()->getPlayerExp(), 12);

    // Only a check altered on an otherwise empty store also gives 0, not the default 5.
    settings()->clear();
    settings()->setIntegerForKey("c.kv.tangram.h.p", 1234);
    restart();
    EXPECT_EQ(db()->getHintNumber(), 0);
}

TEST_F(ProgressTest, CheckValuesDependOnTheCounter) {
    // The same value stored under the hints keys must not pass as experience or level.
    db()->setHintNumber(3);
    settings()->setIntegerForKey("c.kv.tangram.ex.q", 3);
    // The check copied here is right for 3 hints but not for 3 points of experience, so the pair
    // is rejected although both numbers are genuine.
    settings()->setIntegerForKey("c.kv.tangram.ex.p",
                                 settings()->getIntegerForKey("c.kv.tangram.h.p", 0));
    restart();
    EXPECT_EQ(db()->getHintNumber(), 3);
    EXPECT_EQ(db()->getPlayerExp(), 0);
}

TEST_F(ProgressTest, ExperienceThresholds) {
    // Each pair is a level and the experience needed to leave it.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 18}, {2, 25}, {3, 32}, {4, 39}, {9, 70}};
    for (const auto& [level, exp] : cases) {
        EXPECT_EQ(CollectionDB::expForLevel(level), exp) << "level " << level;
    }
    EXPECT_EQ(db()->getNextLevelExp(), 10);
}

TEST_F(ProgressTest, AddExpRaisesLevelsAndKeepsTheRemainder) {
    struct Case {
        int startExp;  // added first, from level 0
        int amount;
        int level;
        int exp;
    };
    const Case cases[] = {
        {9, 1, 1, 0},    // exactly fills level 0
        {0, 40, 2, 12},  // 10 + 18 used
        {0, 9, 0, 9},
        {5, 23, 2, 0},  // 28 = 10 + 18
    };
    for (const Case& c : cases) {
        // Both the stored values and the store in memory are reset, otherwise levels would pile up
        // from row to row.
        settings()->clear();
        restart();
        // A start of 0 changes nothing, so those rows begin at an empty level 0. In the last row 5
        // + 23 = 28 uses up 10 and 18 and leaves nothing over at level 2.
        db()->addExp(c.startExp);
        EXPECT_EQ(db()->addExp(c.amount), 0);
        EXPECT_EQ(db()->getPlayerLevel(), c.level) << c.startExp << "+" << c.amount;
        EXPECT_EQ(db()->getPlayerExp(), c.exp) << c.startExp << "+" << c.amount;
        EXPECT_EQ(db()->getNextLevelExp(), CollectionDB::expForLevel(c.level));
    }
}

TEST_F(ProgressTest, AddExpWritesAllFourKeysAndNothingForNonPositiveAmounts) {
    const int64_t before = settings()->writeCount();
    EXPECT_EQ(db()->addExp(0), 0);
    EXPECT_EQ(db()->addExp(-5), 0);
    EXPECT_EQ(settings()->writeCount(), before);
    EXPECT_EQ(db()->getPlayerExp(), 0);

    db()->addExp(3);
    // Experience and level are written as two pairs. Three points raise no level, yet the level
    // pair is stored as well.
    EXPECT_EQ(settings()->writeCount(), before + 4);
    EXPECT_TRUE(settings()->hasKey("c.kv.tangram.pl.q"));
    EXPECT_TRUE(settings()->hasKey("c.kv.tangram.pl.p"));
}

TEST_F(ProgressTest, HugeRewardDoesNotWrapTheCounters) {
    db()->addExp(std::numeric_limits<int>::max());
    // The second call adds the largest int to what the first left behind, where a plain int sum
    // could overflow. The remainder must still end up below the next threshold.
    db()->addExp(std::numeric_limits<int>::max());
    EXPECT_GE(db()->getPlayerExp(), 0);
    EXPECT_LT(db()->getPlayerExp(), db()->getNextLevelExp());
    EXPECT_GT(db()->getPlayerLevel(), 0);
}

TEST_F(ProgressTest, HighscoreIsKeptOnlyWhenBeaten) {
    db()->set1010Highscore(700);
    const int64_t before = settings()->writeCount();
    // An equal score does not count as beaten, so neither this call nor the lower one writes
    // anything.
    db()->set1010Highscore(700);
    db()->set1010Highscore(300);
    EXPECT_EQ(settings()->writeCount(), before);
    EXPECT_EQ(db()->get1010Highscore(), 700);
    restart();
    EXPECT_EQ(db()->get1010Highscore(), 700);
}

TEST_F(ProgressTest, BlocktrisStarsFollowTheBestScore) {
    // The pairs straddle the steps at 500, 1000, 2000, 3000 and 4000 points; 90000 shows that the
    // stars stop at five.
    const std::pair<int, int> cases[] = {{0, 0},    {499, 0},  {500, 1},  {999, 1},  {1000, 2},
                                         {2000, 3}, {2999, 3}, {3000, 4}, {4000, 5}, {90000, 5}};
    for (const auto& [score, stars] : cases) {
        EXPECT_EQ(CollectionDB::starsForHighscore(score), stars) << score;
    }
    db()->set1010Highscore(2500);
    EXPECT_EQ(db()->get1010StarNum(), 3);
}

TEST_F(ProgressTest, PlayTimeIsSavedEveryMinute) {
    for (int i = 0; i < 3; ++i) {
        db()->addMinutePlayTime();
    }
    // Read from the settings before the restart, which proves that the calls themselves saved the
    // minutes.
    EXPECT_EQ(settings()->getIntegerForKey("c.kv.tangram.stats.pt", 0), 3);
    restart();
    EXPECT_EQ(db()->getPlayTimeMinutes(), 3);
}

TEST_F(ProgressTest, HourEventsAreSentAtTheSixtiethMinuteOfARun) {
    FakeHost host;
    host.install(ZelInterface::hostRegistry());
    const auto hourEvents = [&] { return host.argumentsOf("sendFBEvent"); };

    for (int i = 0; i < 59; ++i) {
        db()->addMinutePlayTime();
    }
    EXPECT_TRUE(hourEvents().empty());
    db()->addMinutePlayTime();
    EXPECT_EQ(hourEvents(), (std::vector<std::string>{"session_time_60", "session_time_60_first"}));
    EXPECT_TRUE(settings()->getBoolForKey("c.kv.tangram.stats.st.zfb", false));
    // Minute 61 adds no event: the hour is reported when it is reached, not from then on.
    db()->addMinutePlayTime();
    EXPECT_EQ(hourEvents().size(), 2u);

    // The next run sends its hour event again, but the first-hour event never again.
    host.clearCalls();
    restart();
    // The count for the run starts again at 0 while the total goes on from 61, so the event comes
    // when the total is 121. The stored flag holds back the first-hour event.
    for (int i = 0; i < 61; ++i) {
        db()->addMinutePlayTime();
    }
    EXPECT_EQ(hourEvents(), (std::vector<std::string>{"session_time_60"}));
    EXPECT_EQ(db()->getPlayTimeMinutes(), 122);
    // The registry is shared between tests, so it is emptied before the local host goes out of
    // scope.
    ZelInterface::hostRegistry().clear();
}

}  // namespace
