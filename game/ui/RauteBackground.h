#pragma once
// The animated backdrop of the title and consent screens: a colour field covered by rows of
// diamond tiles drifting sideways for ever, neighbouring rows in opposite directions. All
// tiles are one batch; the drift is made of repeating actions, so nothing runs per frame.
#include "engine/core/Math.h"
#include "engine/core/Node.h"

/// Where the tiles go, from the visible size and the tile frame's size alone.
struct RauteGeometry {
    /// Most tiles a backdrop holds, about ten times a tablet's share: a screen of an extreme
    /// shape gets tiles along its top only instead of an endless node tree.
    static constexpr int MAX_TILES = 4096;

    float tileWidth = 0;
    float tileHeight = 0;
    float gap = 0;        ///< between tiles, both ways: a third of the tile height
    int tilesPerRow = 0;  ///< the columns that fit, plus one spare at each end (MAX_TILES at most)
    int rows = 0;         ///< enough to cover the height, as far as MAX_TILES allows
    int wrapMargin = 0;   ///< how far past the edge a tile travels before it wraps

    static RauteGeometry compute(const engine::Size& visible, const engine::Size& tile);
    /// Centre height of row `row` (row 0 at the top).
    float rowY(int row, float visibleHeight) const;
    /// Start x of tile `index` in row `row`: even rows fill leftwards from the right edge.
    float tileX(int row, int index, float visibleWidth) const;
    /// Even rows drift rightwards.
    static bool driftsRight(int row) { return row % 2 == 0; }
    /// Where a tile at `x` continues after its move: wrapped to the other end once it is past
    /// the margin, else unchanged.
    float wrappedX(float x, bool right, float visibleWidth) const;
    /// True when a tile centred at `x` shows nothing of itself on the screen.
    bool isOffScreen(float x, float visibleWidth) const;
};

class RauteBackground {
public:
    static constexpr int BATCH_TAG = 8264;
    static constexpr const char* TILE_FRAME = "lvlEndRaute.png";
    static constexpr float DRIFT_STEP = 5.0f;      ///< design units per move
    static constexpr float DRIFT_DURATION = 0.2f;  ///< seconds per move
    static constexpr float TOP_STRIP_HEIGHT = 6.0f;

    /// The backdrop layer of the visible size; the caller positions and adds it.
    static engine::Node* create(const engine::Color3B& background, const engine::Color3B& tiles);
};
