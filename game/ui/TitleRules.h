#pragma once
// The title scene's rules apart from its nodes: bottom-row slots, banner reserve, counter
// texts, the progress ring, the map grid and the entry pages' slide-in and scroll restore.
#include <string>

#include "engine/core/Math.h"

namespace title_rules {

/// Slots of the bottom button row.
struct BottomRow {
    int slots = 0;
    int step = 0;    ///< distance between slot centres
    int firstX = 0;  ///< centre of slot 0
    int slotX(int slot) const { return firstX + slot * step; }
};
/// Four slots over 0.9 of the width when ads may be shown, else three over 0.75.
BottomRow bottomRow(bool adsAllowed, float visibleWidth);

/// Height reserved for a banner the host reports as `hostHeight` (0 reserves nothing).
int reservedBannerHeight(int hostHeight);

/// "a/b".
std::string fraction(int a, int b);

/// Map and entry counters of a pack card.
struct PackCounters {
    std::string maps;
    std::string entries;
    int doneMaps = 0;
    int totalMaps = 0;
};
/// Per entry: its map count and solved maps. Entries without maps are left out of both
/// counters; a pack whose entries all have none shows the placeholder counters.
struct EntryProgress {
    int maps = 0;
    int doneMaps = 0;
};
PackCounters packCounters(const EntryProgress* entries, int entryCount, int doneEntries);

/// Dots of the 60-dot ring lit for `done` of `total` maps (truncated; 0 without maps).
int litProgressDots(int done, int total);
/// Centre of ring dot `i` around the ring's centre: from the top, clockwise.
engine::Vec2 progressDotOffset(int i);
inline constexpr int PROGRESS_DOTS = 60;

/// The badge text of an unfinished entry: the solved share in whole percent, then "%".
std::string percentText(int done, int count);

/// Map grid: content size and the centre of button `i` of `count` (five to a row).
engine::Size mapGridContentSize(int count, float visibleWidth);
engine::Vec2 mapButtonPosition(int i, int count, float visibleWidth);
inline constexpr int MAP_COLUMNS = 5;
inline constexpr float MAP_CELL = 180.0f;
/// Start delay of button `i` when the grid grows in.
float mapGrowDelay(int i);

/// Slide-in of entry card `k` of `n` (the bottom card is added first): its delay.
float slideInDelay(int k, int n);

/// Content offset y that shows an item of the restored selection near the middle of the view.
float restoreOffsetY(float viewHeight, float itemY, float itemHeight, float contentHeight);

/// y of the next entry card's centre line and the y after it (cards stack upwards).
float entryCardY(int y, float itemHeight);
int nextEntryCardY(int y, float itemHeight);

/// Centre of pack card `k`, counted from the bottom of the pack list.
float packCardY(int k);

}  // namespace title_rules
