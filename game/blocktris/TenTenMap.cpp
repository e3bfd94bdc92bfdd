/*
 * Keeps each placed tile twice: as a pointer in the grid array, which the fit tests and counts
 * read, and as a child of the tile layer, which draws and owns it. Fit tests and the preview turn
 * grid and piece into masks with occupancy and maskOf and leave the decision to the tenten rules.
 * Clearing lines empties the grid at once while the tiles still move on the layer, so the two
 * differ during an animation. Boards have to go through init, which makes the layers and preview
 * squares that the other methods use without checking.
 */
#include "game/blocktris/TenTenMap.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileSeq.h"

using namespace engine;
using tenten::BOARD_SIDE;
using tenten::cellIndex;

namespace {

constexpr const char* BACKGROUND_FRAME = "Box3x3.png";
constexpr const char* CORNER_FRAME = "BorderCircle.png";
constexpr const char* STRIP_FRAME = "t10x10.png";
constexpr Color3B FRAME_COLOR{236, 225, 205};
constexpr Color3B GRID_COLOR{102, 90, 83};
constexpr float GRID_LINE_WIDTH = 4;
// The frame strips are centred on the board's edges, so the background lies over their inner half
// and leaves the outer half to show as the rim.
constexpr int FRAME_Z = 0;
constexpr int BACKGROUND_Z = 1;
constexpr int GRID_Z = 2;
constexpr Color4B PREVIEW_COLOR{255, 255, 255, 40};

constexpr float CLEAR_MOVE_DURATION = 0.3f;
constexpr float CLEAR_STAGGER = 0.05f;

// Stretches a sprite to `size`; a missing frame (no size) stays as it is.
void stretchTo(Sprite* sprite, const Size& size) {
    const Size own = sprite->getContentSize();
    if (own.width > 0 && own.height > 0) {
        sprite->setScale(size.width / own.width, size.height / own.height);
    }
}

// The anchor fixes which way the strip stretches: {0, 0.5} runs right from the position and
// spreads evenly above and below it, {0.5, 0} runs up.
Sprite* strip(const Vec2& anchor, const Vec2& position, const Size& size, const Color3B& color) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(STRIP_FRAME);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setColor(color);
    stretchTo(sprite, size);
    return sprite;
}

}  // namespace

TenTenMap* TenTenMap::create() { return createAndInit<TenTenMap>(); }

bool TenTenMap::init() {
    if (!Node::init()) {
        return false;
    }
    setName("board");
    setContentSize(Size(BOARD_SIZE, BOARD_SIZE));
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    buildLook();
    tileLayer = Node::create();
    previewLayer = Node::create();
    if (!tileLayer || !previewLayer) {
        return false;
    }
    tileLayer->setName("tileLayer");
    addChild(tileLayer, TILE_LAYER_Z);
    addChild(previewLayer, PREVIEW_LAYER_Z);
    buildPreview();
    cells.fill(nullptr);
    lastHover = Cell{};
    return true;
}

void TenTenMap::buildLook() {
    NineSliceSprite* background = NineSliceSprite::createWithSpriteFrameName(BACKGROUND_FRAME);
    background->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    background->setContentSize(Size(BOARD_SIZE, BOARD_SIZE));
    addChild(background, BACKGROUND_Z);

    const Vec2 corners[] = {{0, 0}, {BOARD_SIZE, 0}, {0, BOARD_SIZE}, {BOARD_SIZE, BOARD_SIZE}};
    float thickness = 0;
    for (const Vec2& corner : corners) {
        Sprite* circle = Sprite::createWithSpriteFrameName(CORNER_FRAME);
        circle->setPosition(corner);
        circle->setColor(FRAME_COLOR);
        // The strips take the corner circle's width as their thickness, so that the rounded
        // corners and the straight edges meet flush.
        thickness = circle->getContentSize().width;
        addChild(circle, FRAME_Z);
    }
    const Size across(BOARD_SIZE, thickness);
    const Size upward(thickness, BOARD_SIZE);
    addChild(strip({0, 0.5f}, {0, 0}, across, FRAME_COLOR), FRAME_Z);
    addChild(strip({0, 0.5f}, {0, BOARD_SIZE}, across, FRAME_COLOR), FRAME_Z);
    addChild(strip({0.5f, 0}, {0, 0}, upward, FRAME_COLOR), FRAME_Z);
    addChild(strip({0.5f, 0}, {BOARD_SIZE, 0}, upward, FRAME_COLOR), FRAME_Z);

    // Inner lines only: the frame draws the edges, and a line at 0 would cut its rounded corners.
    for (int i = 1; i < BOARD_SIDE; ++i) {
        // Lines stand at 86, 172 and so on up to 774, nine in each direction.
        const float at = static_cast<float>(i) * CELL_SIZE;
        addChild(strip({0.5f, 0}, {at, 0}, Size(GRID_LINE_WIDTH, BOARD_SIZE), GRID_COLOR), GRID_Z);
        addChild(strip({0, 0.5f}, {0, at}, Size(BOARD_SIZE, GRID_LINE_WIDTH), GRID_COLOR), GRID_Z);
    }
}

// Makes one hidden square for each cell up front, so that a moving piece only switches visibility
// and creates no nodes. The squares use the same index as cells.
void TenTenMap::buildPreview() {
    for (int c = 0; c < BOARD_SIDE; ++c) {
        for (int r = 0; r < BOARD_SIDE; ++r) {
            ColorLayer* square = ColorLayer::create(PREVIEW_COLOR, CELL_SIZE, CELL_SIZE);
            square->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
            square->setPosition(static_cast<float>(c) * CELL_SIZE,
                                static_cast<float>(r) * CELL_SIZE);
            square->setVisible(false);
            previewLayer->addChild(square);
            previewCells[static_cast<std::size_t>(cellIndex(c, r))] = square;
        }
    }
}

// The pointers go first, so none is left to a tile the layer then lets go. Tiles from
// addTileBoardOnly sit on the same layer and go too.
void TenTenMap::clearMap() {
    cells.fill(nullptr);
    tileLayer->removeAllChildrenWithCleanup(true);
}

void TenTenMap::clearMouseOver() {
    for (ColorLayer* square : previewCells) {
        square->setVisible(false);
    }
    // Forgetting the cell makes the next mouseOver work the preview out again, even over the same
    // cell.
    lastHover = Cell{};
}

void TenTenMap::mouseOver(TenTenTileSeq* piece, int column, int row) {
    const Cell cell{column, row};
    // Only the cell is compared: with another piece or a changed board the preview stays as it is
    // until the cell changes or clearMouseOver runs.
    if (cell == lastHover) {
        return;
    }
    for (ColorLayer* square : previewCells) {
        square->setVisible(false);
    }
    // Stored before the fit test, so a cell where the piece does not fit is not tested again on
    // each call either.
    lastHover = cell;
    if (!piece) {
        return;
    }
    const tenten::PieceMask mask = maskOf(piece);
    if (!tenten::pieceFitsAt(occupancy(), mask, column, row)) {
        return;
    }
    for (int i = 0; i < mask.width; ++i) {
        for (int j = 0; j < mask.height; ++j) {
            if (mask.has(i, j)) {
                previewCells[static_cast<std::size_t>(cellIndex(column + i, row + j))]->setVisible(
                    true);
            }
        }
    }
}

bool TenTenMap::canApplySequenceAt(const TenTenTileSeq* piece, int column, int row) const {
    if (!piece) {
        return false;
    }
    return tenten::pieceFitsAt(occupancy(), maskOf(piece), column, row);
}

bool TenTenMap::canApplySequenceAnywhere(const TenTenTileSeq* piece) const {
    if (!piece) {
        return false;
    }
    return tenten::pieceFitsAnywhere(occupancy(), maskOf(piece));
}

int TenTenMap::applySequenceAt(TenTenTileSeq* piece, int column, int row) {
    if (!piece) {
        return 0;
    }
    int moved = 0;
    for (int i = 0; i < piece->width; ++i) {
        for (int j = 0; j < piece->height; ++j) {
            // The piece counts along its rows, the board along its columns: in a piece 3 wide, the
            // tile at (2, 1) has index 5, and with the piece placed at column 4, row 6 it lands in
            // cell (6, 7), index 67.
            const int index = i + piece->width * j;
            TenTenTile*& slot = piece->tiles[static_cast<std::size_t>(index)];
            if (!slot) {
                continue;
            }
            const int c = column + i;
            const int r = row + j;
            if (!tenten::onBoard(c, r)) {
                // The caller tests the fit first; a tile that would land off the board stays put.
                logOnce("applySequenceAt-off-board", "applySequenceAt: piece placed off the board");
                continue;
            }
            // Holds the tile while it has no parent; without it the removal could free the tile
            // before the layer takes it.
            RefPtr<TenTenTile> tile(slot);
            slot = nullptr;
            tile->removeFromParentAndCleanup(false);
            tile->setScale(1.0f);
            tile->showOpaque();
            showOnLayer(tile.get(), c, r, PLACED_TILE_Z);
            cells[static_cast<std::size_t>(cellIndex(c, r))] = tile.get();
            ++moved;
        }
    }
    return moved;
}

void TenTenMap::showOnLayer(TenTenTile* tile, int column, int row, int z) {
    tile->setPosition(static_cast<float>(column) * CELL_SIZE, static_cast<float>(row) * CELL_SIZE);
    tileLayer->addChild(tile, z);
}

void TenTenMap::addTile(TenTenTile* tile, int column, int row) {
    if (!tile || !tenten::onBoard(column, row)) {
        return;
    }
    showOnLayer(tile, column, row, PLACED_TILE_Z);
    cells[static_cast<std::size_t>(cellIndex(column, row))] = tile;
}

// The position is not checked against the board, as nothing is written to the grid. The lower z
// keeps the tile beneath placed ones.
void TenTenMap::addTileBoardOnly(TenTenTile* tile, int column, int row) {
    if (!tile) {
        return;
    }
    tile->setTag(BOARD_TILE_TAG);
    showOnLayer(tile, column, row, BOARD_ONLY_TILE_Z);
}

void TenTenMap::deleteRandomLines(int n) {
    if (n < tenten::MIN_RANDOM_LINES || n > tenten::MAX_RANDOM_LINES) {
        logOnce("deleteRandomLines-count", "deleteRandomLines: line count outside 1..9 refused");
        return;
    }
    // Two statements fix the order of the draws, which would be open if both calls stood in the
    // argument list.
    const int directionDraw = std::rand();
    const int startDraw = std::rand();
    const tenten::LineSpan span = tenten::randomLineSpan(n, directionDraw, startDraw);
    float delay = 0;
    for (int line = span.first; line < span.first + span.count; ++line) {
        for (int k = 0; k < BOARD_SIDE; ++k) {
            const int c = span.rows ? k : line;
            const int r = span.rows ? line : k;
            TenTenTile*& cell = cells[static_cast<std::size_t>(cellIndex(c, r))];
            if (cell) {
                const float sign = (std::rand() % 2 == 0) ? -1.0f : 1.0f;
                const Vec2 away = span.rows ? Vec2(0, sign * CELL_SIZE) : Vec2(sign * CELL_SIZE, 0);
                // Two actions run side by side: the move lasts 0.3 seconds after the delay, and
                // the removal comes as it ends.
                cell->runAction(Sequence::create(
                    {DelayTime::create(delay + CLEAR_MOVE_DURATION), RemoveSelf::create()}));
                cell->runAction(Sequence::create(
                    {DelayTime::create(delay), MoveBy::create(CLEAR_MOVE_DURATION, away)}));
                // The grid forgets the tile at once, so the cell counts as free while the tile is
                // still sliding away.
                cell = nullptr;
            }
            // Empty cells use up their share of time too, so the sweep keeps an even pace: two
            // lines step by 0.025 seconds, and the twentieth cell starts at 0.475.
            delay += CLEAR_STAGGER / static_cast<float>(n);
        }
    }
}

TenTenTile* TenTenMap::tileAt(int column, int row) const {
    if (!tenten::onBoard(column, row)) {
        return nullptr;
    }
    return cells[static_cast<std::size_t>(cellIndex(column, row))];
}

void TenTenMap::clearCell(int column, int row) {
    if (tenten::onBoard(column, row)) {
        cells[static_cast<std::size_t>(cellIndex(column, row))] = nullptr;
    }
}

// Worked out afresh on each call, so a direct change to cells shows at the next test without
// further upkeep.
tenten::BoardMask TenTenMap::occupancy() const {
    tenten::BoardMask mask;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        mask[i] = cells[i] != nullptr;
    }
    return mask;
}

tenten::PieceMask TenTenMap::maskOf(const TenTenTileSeq* piece) {
    tenten::PieceMask mask;
    if (!piece) {
        return mask;
    }
    mask.width = piece->width;
    mask.height = piece->height;
    for (std::size_t i = 0; i < piece->tiles.size() && i < mask.cells.size(); ++i) {
        mask.cells[i] = piece->tiles[i] != nullptr;
    }
    return mask;
}

int TenTenMap::filledCellCount() const { return static_cast<int>(occupancy().count()); }

bool TenTenMap::isPreviewShown(int column, int row) const {
    return tenten::onBoard(column, row) &&
           previewCells[static_cast<std::size_t>(cellIndex(column, row))]->isVisible();
}

int TenTenMap::visiblePreviewCount() const {
    int count = 0;
    for (const ColorLayer* square : previewCells) {
        count += square->isVisible() ? 1 : 0;
    }
    return count;
}
