/*
 * Works out the tray's layout as plain numbers. The constructor fixes the tray's height and one
 * slot origin per movable piece; the scale from pieceScale then goes into piecePosition to centre
 * a piece in its slot. placeMap fits the map between tray and top bar, and backdropSpan works from
 * its result.
 */
#include "game/tangram/TangramTray.h"

#include <algorithm>
#include <cmath>

TangramTray::TangramTray(int movable, int perRow, float visibleWidth)
    : pieces(std::max(0, movable)), perLine(std::max(1, perRow)), trayWidth(visibleWidth) {
    // Rounds up: 7 pieces at 3 per row need 3 rows, and no pieces need none.
    rowCount = (pieces + perLine - 1) / perLine;
    cellSize = std::trunc(ROW_WIDTH / static_cast<float>(perLine));
    trayHeight = static_cast<float>(rowCount) * cellSize + MARGIN;
    if (rowCount >= 1) {
        trayHeight += SLOT_GAP * static_cast<float>(rowCount - 1);
    }

    const float step = std::trunc(visibleWidth * ROW_STEP_SHARE / static_cast<float>(perLine));
    engine::Vec2 slot(FIRST_SLOT_X, trayHeight - TOP_MARGIN - cellSize);
    for (int i = 1; i <= pieces; ++i) {
        slotOrigins.push_back(slot);
        if (i % perLine != 0) {
            slot.x += step;
            continue;
        }
        slot.y -= cellSize + SLOT_GAP;
        // A short last row is centred.
        slot.x = perLine + i <= pieces
                     ? FIRST_SLOT_X
                     : trayWidth / 2 - std::trunc(static_cast<float>(pieces - i) * step / 2);
    }
}

float TangramTray::pieceScale(int largestCells) const {
    const float extent = static_cast<float>(largestCells) * CELL;
    return extent > 0 ? slotSide() / extent : 1.0f;
}

engine::Vec2 TangramTray::piecePosition(const engine::Vec2& origin, int w, int h,
                                        float scale) const {
    const float side = slotSide();
    return origin + engine::Vec2(side / 2, side / 2) -
           engine::Vec2(static_cast<float>(w) * CELL * scale,
                        static_cast<float>(h) * CELL * scale) /
               2;
}

TangramTray::MapPlacement TangramTray::placeMap(const engine::Rect& tray, float visibleHeight,
                                                float topBarHeight, const engine::Size& mapSize,
                                                float minAxisScale) {
    MapPlacement p;
    p.bottom = tray.origin.y + tray.size.height + MAP_GAP;
    p.area = engine::Size(tray.size.width - 2 * MAP_SIDE,
                          visibleHeight - p.bottom - topBarHeight - MAP_GAP);
    p.centre =
        engine::Vec2(tray.origin.x + MAP_SIDE + p.area.width / 2, p.bottom + p.area.height / 2);
    if (mapSize.width > 0 && mapSize.height > 0) {
        // The floor applies to each axis before the smaller scale is taken, so a map held at the
        // floor can be larger than its area. An empty map keeps the default scale.
        const float sx = std::max(minAxisScale, p.area.width / mapSize.width);
        const float sy = std::max(minAxisScale, p.area.height / mapSize.height);
        p.scale = std::min(sx, sy);
    }
    return p;
}

void TangramTray::backdropSpan(const MapPlacement& placement, float visibleHeight,
                               float topBarHeight, float imageHeight, float& y, float& scaleY) {
    // Taking the gap off again gives the tray's top edge; from there the image is stretched up to
    // the top bar's lower edge.
    y = placement.bottom - MAP_GAP;
    scaleY = imageHeight > 0
                 ? (visibleHeight - placement.bottom - topBarHeight + MAP_GAP) / imageHeight
                 : 1.0f;
}
