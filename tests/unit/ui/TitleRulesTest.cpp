// The title's arithmetic: bottom row, banner reserve, card counters, ring, grid and restore.
#include <gtest/gtest.h>

#include "game/ui/ScrollMenuRules.h"
#include "game/ui/TitleArt.h"
#include "game/ui/TitleRules.h"

using namespace title_rules;

TEST(TitleRules, BottomRowHasFourSlotsWithAdsAndThreeWithout) {
    const BottomRow withAds = bottomRow(true, 1080);
    EXPECT_EQ(withAds.slots, 4);
    EXPECT_EQ(withAds.step, 972 / 4);
    EXPECT_EQ(withAds.firstX, 54 + 243 / 2);
    const BottomRow without = bottomRow(false, 1080);
    EXPECT_EQ(without.slots, 3);
    EXPECT_EQ(without.step, 810 / 3);
    // The advertising check's own formula gives the same row.
    EXPECT_EQ(without.firstX, 810 / 6 + 135);
    EXPECT_EQ(without.slotX(2), 135 + 135 + 2 * 270);
}

TEST(TitleRules, BannerOfZeroReservesNothingOtherwiseSixMore) {
    EXPECT_EQ(reservedBannerHeight(0), 0);
    EXPECT_EQ(reservedBannerHeight(150), 156);
}

TEST(TitleRules, PackCountersLeaveOutEmptyEntriesAndShowPlaceholdersWhenAllAreEmpty) {
    const EntryProgress mixed[] = {{3, 1}, {0, 0}, {2, 2}};
    const PackCounters c = packCounters(mixed, 3, 2);
    EXPECT_EQ(c.maps, "3/5");
    // The empty entry counts as solved by the catalogue but is left out here.
    EXPECT_EQ(c.entries, "1/2");
    const EntryProgress empty[] = {{0, 0}, {0, 0}};
    const PackCounters e = packCounters(empty, 2, 2);
    EXPECT_EQ(e.maps, "200/999");
    EXPECT_EQ(e.entries, "99/5");
}

TEST(TitleRules, RingLightsTruncatedShareOfSixtyDots) {
    EXPECT_EQ(litProgressDots(0, 10), 0);
    EXPECT_EQ(litProgressDots(299, 300), 59);  // just below 60 stays 59
    EXPECT_EQ(litProgressDots(300, 300), 60);
    EXPECT_EQ(litProgressDots(0, 0), 0);
    const engine::Vec2 top = progressDotOffset(0);
    EXPECT_NEAR(top.x, 0, 1e-3);
    EXPECT_NEAR(top.y, 130, 1e-3);
    const engine::Vec2 right = progressDotOffset(15);  // a quarter turn clockwise
    EXPECT_NEAR(right.x, 130, 1e-3);
    EXPECT_NEAR(right.y, 0, 1e-3);
}

TEST(TitleRules, PercentTruncates) {
    EXPECT_EQ(percentText(1, 3), "33%");
    EXPECT_EQ(percentText(2, 3), "66%");
    EXPECT_EQ(percentText(0, 4), "0%");
}

TEST(TitleRules, SevenMapsMakeTwoRowsFirstAtTopLeft) {
    EXPECT_EQ(mapGridContentSize(7, 1080).height, 540);
    EXPECT_EQ(mapGridContentSize(0, 1080).height, 180);
    EXPECT_EQ(mapButtonPosition(0, 7, 1080), engine::Vec2(90 + 90, 450));
    EXPECT_EQ(mapButtonPosition(4, 7, 1080), engine::Vec2(90 + 4 * 180 + 90, 450));
    EXPECT_EQ(mapButtonPosition(5, 7, 1080), engine::Vec2(180, 270));
    EXPECT_EQ(mapButtonPosition(6, 7, 1080), engine::Vec2(360, 270));
    EXPECT_FLOAT_EQ(mapGrowDelay(3), 0.09f);
}

TEST(TitleRules, SlideInBringsTheTopCardFirst) {
    // Five cards, the bottom one added first: the last added (top) waits 0.1 s.
    EXPECT_FLOAT_EQ(slideInDelay(4, 5), 0.1f);
    EXPECT_FLOAT_EQ(slideInDelay(0, 5), 0.5f);
}

TEST(TitleRules, RestoreOffsetStaysInsideTheList) {
    // Content 2000 high in a view of 1000: offsets between -1000 and 0.
    EXPECT_FLOAT_EQ(restoreOffsetY(1000, 100, 188, 2000), 0);
    EXPECT_FLOAT_EQ(restoreOffsetY(1000, 1200, 188, 2000), -888);
    EXPECT_FLOAT_EQ(restoreOffsetY(1000, 1900, 188, 2000), -1000);
    // A list shorter than its view keeps its top and does not trip over the limits.
    EXPECT_FLOAT_EQ(restoreOffsetY(1000, 100, 188, 400), 0);
}

TEST(TitleArt, ColourSetsRepeatAfterFourteen) {
    EXPECT_EQ(&pkgColorSetFor(14), &pkgColorSets[0]);
    EXPECT_EQ(&pkgColorSetFor(27), &pkgColorSets[13]);
    EXPECT_EQ(pkgColorSets[2].light, engine::Color3B(255, 83, 128));
    EXPECT_EQ(slotAnchorFor(3), engine::Vec2(0.6f, 0.5f));
    EXPECT_EQ(slotAnchorFor(7), engine::Vec2(0, 0));
}

TEST(ScrollMenuRules, EmptyLayersGiveMenuHeightAndVisibleWidth) {
    const engine::Size s = scroll_menu::contentSize({}, {}, 248, 180, 18, 1080);
    EXPECT_EQ(s, engine::Size(1080, 248 + 180 + 18));
}

TEST(ScrollMenuRules, StaticItemsCountHalfTheirHeightAboveTheAnchor) {
    const scroll_menu::ChildBox item{{540, 200}, {850, 340}, {0.5f, 0.5f}};
    const scroll_menu::ChildBox pinned{{100, 1000}, {50, 100}, {0, 0}};
    const engine::Size s = scroll_menu::contentSize({item}, {pinned}, 0, 0, 0, 100);
    EXPECT_FLOAT_EQ(s.width, 965);
    EXPECT_FLOAT_EQ(s.height, 1050);
}

TEST(ScrollMenuRules, ViewHeightLeavesRoomForTheBanner) {
    EXPECT_FLOAT_EQ(scroll_menu::viewHeight(1920, 248, 180, 0), 1920 - 248 + 180);
    EXPECT_FLOAT_EQ(scroll_menu::viewHeight(1920, 404, 180, 156), 1920 - 404 + 180 + 156);
}

TEST(ScrollMenuRules, StaggerDelays) {
    EXPECT_FLOAT_EQ(scroll_menu::animateInDelay(4), 0.1f);
    // Rows of five around the pivot's row; rows above it go at once.
    EXPECT_FLOAT_EQ(scroll_menu::animateOutDelay(3, 7), 0);
    EXPECT_FLOAT_EQ(scroll_menu::animateOutDelay(9, 7), 0);
    EXPECT_FLOAT_EQ(scroll_menu::animateOutDelay(10, 7), 0.005f);
    EXPECT_FLOAT_EQ(scroll_menu::animateOutDelay(27, 2), 0.025f);
    EXPECT_FLOAT_EQ(scroll_menu::rowTargetHeight(1706), 180);
}
