/*
 * Computes the title's layout, counters and animation delays from plain numbers, without touching
 * nodes or stored progress. Results depend on the arguments and the constants here alone. Some
 * functions belong together and must change together: the grid's size with its button positions,
 * and a card's centre with the step to the next card.
 */
#include "game/ui/TitleRules.h"

#include <algorithm>
#include <cmath>

namespace title_rules {
namespace {
constexpr float SHARE_WITH_ADS = 0.9f;
constexpr float SHARE_WITHOUT_ADS = 0.75f;
constexpr int SLOTS_WITH_ADS = 4;
constexpr int SLOTS_WITHOUT_ADS = 3;
constexpr int BANNER_MARGIN = 6;
constexpr const char* PLACEHOLDER_MAPS = "200/999";
constexpr const char* PLACEHOLDER_ENTRIES = "99/5";
constexpr float RING_RADIUS = 130.0f;
constexpr float DEGREES_PER_DOT = 6.0f;
constexpr float PI = 3.14159265358979f;
constexpr float GRID_WIDTH = 900.0f;
constexpr float MAP_GROW_STEP = 0.03f;
constexpr float SLIDE_STEP = 0.1f;
constexpr float ENTRY_CENTRE_SHARE = 0.6f;
constexpr float ENTRY_STEP_SHARE = 1.1f;
constexpr float PACK_FIRST_Y = 210.0f;
constexpr float PACK_STEP = 420.0f;
constexpr int PERCENT = 100;
}  // namespace

BottomRow bottomRow(bool adsAllowed, float visibleWidth) {
    const float share = adsAllowed ? SHARE_WITH_ADS : SHARE_WITHOUT_ADS;
    BottomRow row;
    row.slots = adsAllowed ? SLOTS_WITH_ADS : SLOTS_WITHOUT_ADS;
    // With a width of 1080 and no ads the row takes 810, so three slots are 270 apart; the first
    // centre is 135 + 135 = 270, and the last, at 810, leaves the same space on the right.
    row.step = static_cast<int>(share * visibleWidth) / row.slots;
    row.firstX = static_cast<int>((1 - share) * visibleWidth * 0.5f) + row.step / 2;
    return row;
}

int reservedBannerHeight(int hostHeight) {
    // Without a banner no margin is reserved either.
    return hostHeight == 0 ? 0 : hostHeight + BANNER_MARGIN;
}

std::string fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

PackCounters packCounters(const EntryProgress* entries, int entryCount, int doneEntries) {
    PackCounters c;
    int empty = 0;
    for (int i = 0; i < entryCount; ++i) {
        if (entries[i].maps == 0) {
            ++empty;
            continue;
        }
        c.doneMaps += entries[i].doneMaps;
        c.totalMaps += entries[i].maps;
    }
    if (empty == entryCount) {
        c.maps = PLACEHOLDER_MAPS;
        c.entries = PLACEHOLDER_ENTRIES;
        return c;
    }
    c.maps = fraction(c.doneMaps, c.totalMaps);
    // Entries without maps are taken off both numbers, so doneEntries must count them as done: 5
    // done of 10 with 2 empty gives "3/8".
    c.entries = fraction(doneEntries - empty, entryCount - empty);
    return c;
}

int litProgressDots(int done, int total) {
    if (total <= 0) {
        return 0;
    }
    const double dots = static_cast<double>(done) * PROGRESS_DOTS / static_cast<double>(total);
    // Rounding down keeps the ring from closing before everything is done.
    return std::clamp(static_cast<int>(dots), 0, PROGRESS_DOTS);
}

engine::Vec2 progressDotOffset(int i) {
    const float a = static_cast<float>(i) * DEGREES_PER_DOT * PI / 180.0f;
    // Sine for x and cosine for y put dot 0 at the top and run clockwise: dot 15, at 90 degrees,
    // sits at (130, 0).
    return {RING_RADIUS * std::sin(a), RING_RADIUS * std::cos(a)};
}

std::string percentText(int done, int count) {
    // Rounds down, so 2 of 3 gives 66%.
    const int percent = count > 0 ? done * PERCENT / count : 0;
    return std::to_string(percent) + "%";
}

engine::Size mapGridContentSize(int count, float visibleWidth) {
    const int rows = (count + MAP_COLUMNS - 1) / MAP_COLUMNS;
    // Row 0 is the highest, and the extra row of height stays free below the last buttons.
    return {visibleWidth, MAP_CELL * static_cast<float>(rows + 1)};
}

engine::Vec2 mapButtonPosition(int i, int count, float visibleWidth) {
    const int rows = (count + MAP_COLUMNS - 1) / MAP_COLUMNS;
    const int r = i / MAP_COLUMNS;
    const int c = i % MAP_COLUMNS;
    const float margin = (visibleWidth - GRID_WIDTH) / 2;
    return {margin + MAP_CELL * static_cast<float>(c) + MAP_CELL / 2,
            MAP_CELL * static_cast<float>(rows - r) + MAP_CELL / 2};
}

float mapGrowDelay(int i) { return static_cast<float>(i) * MAP_GROW_STEP; }

// The last card moves first: of 5 cards, k = 4 waits 0.1 seconds and k = 0 waits 0.5.
float slideInDelay(int k, int n) { return static_cast<float>(n - k) * SLIDE_STEP; }

float restoreOffsetY(float viewHeight, float itemY, float itemHeight, float contentHeight) {
    // View 1000, content 3000 and a card 200 high at 1500 give -1200, within the limits of -2000
    // and 0.
    const float wanted = viewHeight / 2 - itemY - itemHeight;
    const float lowest = viewHeight - contentHeight;
    // A list shorter than its view has only one place: its top.
    return std::clamp(wanted, std::min(lowest, 0.0f), 0.0f);
}

float entryCardY(int y, float itemHeight) {
    return static_cast<float>(y) + ENTRY_CENTRE_SHARE * itemHeight;
}

int nextEntryCardY(int y, float itemHeight) {
    // For y = 100 and a height of 200 the centre is 220 and the next y is 320, which leaves a gap
    // of 20 between cards.
    return static_cast<int>(static_cast<float>(y) + ENTRY_STEP_SHARE * itemHeight);
}

float packCardY(int k) { return PACK_FIRST_Y + PACK_STEP * static_cast<float>(k); }

}  // namespace title_rules
