#pragma once
// The 10 x 10 Blocktris board: draws the board, holds the placed tiles, answers whether a
// piece fits, previews where a dragged piece would land, takes a piece's tiles and can blow
// away a block of lines. It keeps no score; the scene reads and empties `cells` directly.
#include <array>

#include "engine/core/Node.h"
#include "game/blocktris/TenTenBoardRules.h"

namespace engine {
class ColorLayer;
}
class TenTenTile;
class TenTenTileSeq;

class TenTenMap : public engine::Node {
public:
    static constexpr float CELL_SIZE = 86;
    static constexpr float BOARD_SIZE = CELL_SIZE * tenten::BOARD_SIDE;
    /// Tag of tiles that are only drawn (tutorial hint shapes).
    static constexpr int BOARD_TILE_TAG = 7373;
    static constexpr int TILE_LAYER_Z = 6;
    static constexpr int PREVIEW_LAYER_Z = 5;
    static constexpr int PLACED_TILE_Z = 2;
    static constexpr int BOARD_ONLY_TILE_Z = 1;
    /// No preview position is current.
    static constexpr int NO_HOVER = -99;

    struct Cell {
        int column = NO_HOVER;
        int row = NO_HOVER;
        bool operator==(const Cell&) const = default;
    };

    static TenTenMap* create();
    /// Builds the look and an empty grid; false when a node cannot be made.
    bool init() override;

    /// Empties `cells` and removes every tile from the display.
    void clearMap();
    /// Hides the preview; lastHover becomes (-99, -99).
    void clearMouseOver();
    /// Previews the piece with its box's lower-left cell at (column, row), when it fits there.
    /// The same cell as last time keeps the preview as it is.
    void mouseOver(TenTenTileSeq* piece, int column, int row);
    bool canApplySequenceAt(const TenTenTileSeq* piece, int column, int row) const;
    bool canApplySequenceAnywhere(const TenTenTileSeq* piece) const;
    /// Moves the piece's tiles onto the board (the caller tested the fit); returns their number.
    int applySequenceAt(TenTenTileSeq* piece, int column, int row);
    /// Places one tile in the grid and on display.
    void addTile(TenTenTile* tile, int column, int row);
    /// Shows one tile without entering it in the grid: never tested, counted or cleared.
    void addTileBoardOnly(TenTenTile* tile, int column, int row);
    /// Clears n adjacent rows or columns (n in 1..9) with an animation; no score, no sound.
    void deleteRandomLines(int n);

    /// The tile covering (column, row); null when empty or off the board.
    TenTenTile* tileAt(int column, int row) const;
    /// Empties one cell of the grid (its tile stays on display for the caller to animate).
    void clearCell(int column, int row);
    tenten::BoardMask occupancy() const;
    static tenten::PieceMask maskOf(const TenTenTileSeq* piece);
    int filledCellCount() const;
    bool isPreviewShown(int column, int row) const;
    int visiblePreviewCount() const;
    const Cell& getLastHover() const { return lastHover; }
    engine::Node* getTileLayer() const { return tileLayer; }

    /// 100 tile references, index column x 10 + row; the tile layer owns the tiles.
    std::array<TenTenTile*, tenten::BOARD_CELLS> cells{};

private:
    void buildLook();
    void buildPreview();
    void showOnLayer(TenTenTile* tile, int column, int row, int z);

    std::array<engine::ColorLayer*, tenten::BOARD_CELLS> previewCells{};
    Cell lastHover;
    engine::Node* tileLayer = nullptr;
    engine::Node* previewLayer = nullptr;
};
