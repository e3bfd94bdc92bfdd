/*
 * Pure functions that turn positions, sizes and tags into the scroll menu's sizes and delays; they
 * share only the constants here and keep no state.
 */
#include "game/ui/ScrollMenuRules.h"

#include <algorithm>

namespace scroll_menu {
namespace {
constexpr float ROW_HEIGHT_DESIGN = 180.0f;
constexpr float ROW_HEIGHT_REFERENCE = 1706.0f;  // visible height the row height was drawn for
constexpr float IN_STEP = 0.025f;
constexpr float OUT_STEP = 0.005f;
constexpr int ITEMS_PER_ROW = 5;
// Static items count half their height: they hang over the list's top edge.
constexpr float STATIC_TOP_SHARE = 0.5f;
}  // namespace

engine::Size contentSize(const std::vector<ChildBox>& items, const std::vector<ChildBox>& statics,
                         float menuY, float topInset, int extraHeight, float visibleWidth) {
    float width = 0;
    float height = 0;
    // Takes in the part of a child beyond its anchor: at y 300, height 100 and anchor 0.5 the top
    // is 350 for an item and 325 for a static one. Starting from 0, edges at negative coordinates
    // add nothing.
    auto grow = [&](const ChildBox& c, float topShare) {
        width = std::max(width, c.position.x + c.size.width * (1 - c.anchor.x));
        height = std::max(height, c.position.y + c.size.height * (1 - c.anchor.y) * topShare);
    };
    for (const ChildBox& c : items) {
        grow(c, 1.0f);
    }
    for (const ChildBox& c : statics) {
        grow(c, STATIC_TOP_SHARE);
    }
    height += menuY + topInset + static_cast<float>(extraHeight);
    width = std::max(width, visibleWidth);
    return {width, height};
}

float viewHeight(float visibleHeight, float menuY, float topInset, int bannerHeight) {
    return visibleHeight - (menuY - topInset - static_cast<float>(bannerHeight));
}

// Scales in proportion: a visible height of 1706 gives 180, and 853 gives 90.
float rowTargetHeight(float visibleHeight) {
    return visibleHeight * ROW_HEIGHT_DESIGN / ROW_HEIGHT_REFERENCE;
}

float animateInDelay(int tag) { return static_cast<float>(tag) * IN_STEP; }

float animateOutDelay(int tag, int pivotTag) {
    // Integer division turns tags into rows, 0 to 4 being the first. Tag 12 with pivot 3 is two
    // rows below, so it waits 0.01 seconds.
    const int rows = tag / ITEMS_PER_ROW - pivotTag / ITEMS_PER_ROW;
    return rows > 0 ? static_cast<float>(rows) * OUT_STEP : 0.0f;
}

}  // namespace scroll_menu
