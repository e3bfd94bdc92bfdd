#pragma once
// The arithmetic of the Tangram play screen's layout: rows and slots of the piece tray along
// the bottom, the area and scale of the map above it, and the sky backdrop between the two.
// Plain values, so the layout can be checked without building a scene.
#include <vector>

#include "engine/core/Math.h"

class TangramTray {
public:
    /// Cell of the grid the map files use, in design units.
    static constexpr float CELL = 96;
    /// Width the slots of one row share before the gaps.
    static constexpr float ROW_WIDTH = 864;
    static constexpr float SLOT_GAP = 24;  ///< between rows, and the slot's inner margin
    static constexpr float FIRST_SLOT_X = 72;
    static constexpr float TOP_MARGIN = 48;        ///< above the first row
    static constexpr float MARGIN = 96;            ///< added to the rows' height
    static constexpr float ROW_STEP_SHARE = 0.9f;  ///< of the visible width, split over a row
    static constexpr float MAP_GAP = 72;           ///< between the tray, the map and the top bar
    static constexpr float MAP_SIDE = 48;          ///< left and right of the map area
    static constexpr float MIN_BANNER_SCALE = 0.1f;

    /// `movable` pieces, `perRow` to a row (from the map), on a screen `visibleWidth` wide.
    TangramTray(int movable, int perRow, float visibleWidth);

    int rows() const { return rowCount; }
    /// Side of one slot's cell (the slot plus its gap).
    float cell() const { return cellSize; }
    /// Side of the square a piece is centred in.
    float slotSide() const { return cellSize - SLOT_GAP; }
    float height() const { return trayHeight; }
    float width() const { return trayWidth; }
    /// Bottom-left corners of the slots in tray space, in laying-out order.
    const std::vector<engine::Vec2>& slots() const { return slotOrigins; }
    /// Scale that fits the largest piece extent (`largestCells` cells) into a slot.
    float pieceScale(int largestCells) const;
    /// Position of a piece of `w` x `h` cells at `scale`, centred in slot `origin`.
    engine::Vec2 piecePosition(const engine::Vec2& origin, int w, int h, float scale) const;

    /// Where the map goes: the area between the tray (bottom at `trayY`) and the top bar.
    struct MapPlacement {
        engine::Vec2 centre;
        engine::Size area;
        float scale = 1;
        float bottom = 0;  ///< y of the area's lower edge (tray top + gap)
    };
    /// The map of `mapSize` units placed above the tray rectangle `tray` and below the top bar;
    /// `minAxisScale` floors each axis' scale before the smaller one is taken (0: no floor).
    static MapPlacement placeMap(const engine::Rect& tray, float visibleHeight, float topBarHeight,
                                 const engine::Size& mapSize, float minAxisScale = 0);
    /// y and y-scale of the backdrop so that it runs from below the map area to `topBarHeight`
    /// under the top of the screen, for an image `imageHeight` high.
    static void backdropSpan(const MapPlacement& placement, float visibleHeight, float topBarHeight,
                             float imageHeight, float& y, float& scaleY);

private:
    int pieces = 0;
    int perLine = 1;
    int rowCount = 0;
    float cellSize = 0;
    float trayHeight = 0;
    float trayWidth = 0;
    std::vector<engine::Vec2> slotOrigins;
};
