// The level-end panel's count of the pack share left until the crown.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/LevelEndPanelCountdown.h"

namespace {

using Tick = LevelEndPanelCountdown::Tick;

// Runs the count to its end; returns the last tick and the label's last text.
Tick runOut(LevelEndPanelCountdown& c, std::string& text, int& ticks) {
    // Starts as NOTHING, so a count that never reports anything hands NOTHING back to the caller.
    Tick last = Tick::NOTHING;
    ticks = 0;
    // The bound is inclusive, so tick() runs repeatCount() + 1 times: 101 calls for a count of
    // 100. Calls answered with NOTHING leave the last real tick in place.
    for (unsigned int i = 0; i <= c.repeatCount(); ++i) {
        const Tick t = c.tick(text);
        if (t != Tick::NOTHING) {
            last = t;
            ++ticks;
        }
    }
    return last;
}

// The panel shows what is still unsolved, so 0.5 solved reads 50.00%. With nothing solved the
// first text is 99.99% and not 100.00%, which keeps two digits before the point.
TEST(LevelEndPanelCountdown, FirstTexts) {
    struct Case {
        float before, after;
        bool interstitial;
        const char* first;
        bool counts;
    } const cases[] = {
        {0.0f, 0.25f, false, "99.99%", true},  // nothing solved before
        {0.5f, 0.5f, false, "50.00%", false},  // a replay: shown as it is
        {0.25f, 0.5f, true, "50.00%", false},  // after an interstitial: the final share
        {0.9f, 1.0f, true, "0.00%", false},
    };
    for (const Case& c : cases) {
        const LevelEndPanelCountdown count(c.before, c.after, c.interstitial);
        EXPECT_EQ(count.firstText(), c.first) << c.before << " " << c.after;
        EXPECT_EQ(count.counts(), c.counts) << c.before << " " << c.after;
    }
}

TEST(LevelEndPanelCountdown, CountsDownToTheShareLeft) {
    LevelEndPanelCountdown c(0.25f, 0.5f, false);
    EXPECT_EQ(c.repeatCount(), 100u);
    EXPECT_EQ(c.pulseCount(), 2);
    std::string text;
    EXPECT_EQ(c.tick(text), Tick::COUNTING);
    // The share left goes from 75% to 50% in 100 steps of 0.25 points, so the first tick shows 75
    // - 0.25 = 74.75.
    EXPECT_EQ(text, "74.75%");
    int ticks = 0;
    EXPECT_EQ(runOut(c, text, ticks), Tick::FINAL_SHARE);
    EXPECT_EQ(text, "50.00%");
    EXPECT_TRUE(c.isFinished());
    // A finished count stays finished: a late tick reports NOTHING.
    EXPECT_EQ(c.tick(text), Tick::NOTHING);
}

TEST(LevelEndPanelCountdown, ThePacksLastMapEndsCompletedWhateverTheRounding) {
    // Thirds and twenty-fourths have no exact float, so the steps may not add up to exactly zero.
    // The end must still be COMPLETED and not FINAL_SHARE.
    for (const float before : {0.0f, 1.0f / 3.0f, 0.9f, 23.0f / 24.0f, 0.99f}) {
        LevelEndPanelCountdown c(before, 1.0f, false);
        std::string text;
        int ticks = 0;
        EXPECT_EQ(runOut(c, text, ticks), Tick::COMPLETED) << before;
        EXPECT_LE(ticks, static_cast<int>(c.repeatCount()) + 1) << before;
    }
}

TEST(LevelEndPanelCountdown, TickerTextHasTwoDigitsAPointAndTwoMore) {
    // tickerText() takes a fraction and pads with a space to keep the width, while formatFinal()
    // takes a percentage.
    EXPECT_EQ(LevelEndPanelCountdown::tickerText(0.4567f), "45.67%");
    EXPECT_EQ(LevelEndPanelCountdown::tickerText(0.05f), " 5.00%");
    EXPECT_EQ(LevelEndPanelCountdown::tickerText(0.0f), " 0.00%");
    EXPECT_EQ(LevelEndPanelCountdown::formatFinal(33.333f), "33.33%");
}

}  // namespace
