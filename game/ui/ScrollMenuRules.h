#pragma once
// The scroll menu's arithmetic, apart from any node: how big the content is, how tall the
// view may be above the banner, and when each item of the stagger animations starts.
#include <vector>

#include "engine/core/Math.h"

namespace scroll_menu {

/// Position, content size and anchor of one child, as the layout reads them.
struct ChildBox {
    engine::Vec2 position;
    engine::Size size;
    engine::Vec2 anchor;
};

/// Content size: the highest right and top edges of the scrolling items, the static items
/// counting half their height above the anchor; then the menu's y, the top inset and the
/// extra height are added, and the width is at least the visible width.
engine::Size contentSize(const std::vector<ChildBox>& items, const std::vector<ChildBox>& statics,
                         float menuY, float topInset, int extraHeight, float visibleWidth);

/// View height: what the visible height leaves above the menu's foot and the banner.
float viewHeight(float visibleHeight, float menuY, float topInset, int bannerHeight);

/// Height of a list row the animations scale each item to (a share of the visible height).
float rowTargetHeight(float visibleHeight);

/// Start delay of item `tag` when the list grows in (seconds).
float animateInDelay(int tag);

/// Start delay of item `tag` when the list shrinks away around `pivotTag`: rows of five, each
/// row below the pivot's a little later, rows above at once.
float animateOutDelay(int tag, int pivotTag);

}  // namespace scroll_menu
