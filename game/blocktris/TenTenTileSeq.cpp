/*
 * Builds a piece as a grid of tiles and answers which tile sits in which cell of its box.
 * initWithType settles the look, the rotation and the box size before it calls addTile, which
 * reads all of them to turn, place and colour a cell. A tile is both a child node, for display,
 * and an entry in the tiles grid, for lookup. Choosing the type of a next piece is passed on to
 * the shared piece rules.
 */
#include "game/blocktris/TenTenTileSeq.h"

#include <algorithm>
#include <cstdlib>

#include "game/blocktris/TenTenPieceTypes.h"
#include "game/blocktris/TenTenTile.h"

using namespace engine;

TenTenTileSeq* TenTenTileSeq::createWithType(int type, int rotation, int slot, Callback drop,
                                             Callback move, float dragScale, int look) {
    auto* piece = new TenTenTileSeq();
    return autoreleased(piece, piece->initWithType(type, rotation, slot, std::move(drop),
                                                   std::move(move), dragScale, look));
}

bool TenTenTileSeq::initWithType(int type, int rot, int slot, Callback drop, Callback move,
                                 float scale, int givenLook) {
    if (!initWithCallback(std::move(drop), std::move(move), scale)) {
        return false;
    }
    slotIndex = slot;
    pieceType = type;
    if (givenLook == RANDOM_LOOK) {
        // Two statements fix the order of the draws; as arguments of one call they could be
        // evaluated in either order, and the same seed could give different looks.
        const int colorDraw = std::rand();
        const int textureDraw = std::rand();
        look = tenten::lookFromDraws(colorDraw, textureDraw);
    } else {
        look = givenLook;  // a resumed run shows the piece it had dealt
    }

    const PieceTypeInfo& info = tenten::pieceTypeInfo(type);
    // The turn kept is the one effectiveRotation returns, not the one asked for, so the box, the
    // cells and a stored run all agree on it.
    rotation = tenten::effectiveRotation(type, rot);
    const bool turned = rotation == 1 || rotation == 3;
    // A quarter turn swaps the sides: a box of 3 x 2 cells becomes 2 x 3.
    width = turned ? info.height : info.width;
    height = turned ? info.width : info.height;
    const int boxCells = width * height;
    // The grid must have its full size before addTile indexes it; cells outside the shape stay
    // null.
    tiles.assign(static_cast<std::size_t>(boxCells), nullptr);
    for (int i = 0; i < info.cellCount; ++i) {
        addTile(info.cells[i].column, info.cells[i].row);
    }

    setContentSize(Size(static_cast<float>(width) * TenTenTile::CELL_SIZE,
                        static_cast<float>(height) * TenTenTile::CELL_SIZE));
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void TenTenTileSeq::addTile(int column, int row) {
    const PieceTypeInfo& info = tenten::pieceTypeInfo(pieceType);
    const PieceCell cell = tenten::rotateCell({column, row}, info.width, info.height, rotation);
    if (cell.column < 0 || cell.row < 0 || cell.column >= width || cell.row >= height) {
        return;
    }
    // Cells run row by row, unlike the stored board: in a box 3 wide, column 1 of row 2 is entry 1
    // + 3 * 2 = 7.
    const int index = cell.column + width * cell.row;
    if (tiles[static_cast<std::size_t>(index)]) {
        return;  // a cell holds one tile
    }
    // The slot doubles as the fade step, so the pieces of an offer appear one after another: slot
    // 0 at once, slot 2 after 0.4 s.
    TenTenTile* tile = TenTenTile::create(look, slotIndex);
    if (!tile) {
        return;
    }
    tile->setPosition(static_cast<float>(cell.column) * TenTenTile::CELL_SIZE,
                      static_cast<float>(cell.row) * TenTenTile::CELL_SIZE);
    addChild(tile);
    tiles[static_cast<std::size_t>(index)] = tile;
}

int TenTenTileSeq::getRandomSeqType(std::span<TenTenTileSeq* const> pieceList, int count,
                                    bool restrictLarge) {
    std::vector<int> present;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number. A count of 5 on a list of 3 reads 3 entries.
    const std::size_t n = std::min(pieceList.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        if (pieceList[i]) {
            present.push_back(pieceList[i]->pieceType);
        }
    }
    return tenten::drawPieceType(&tenten::platformRandom, present, restrictLarge);
}

int TenTenTileSeq::typeToGroup(int type) { return tenten::typeToGroup(type); }

bool TenTenTileSeq::isBlackListed(int type) { return tenten::isBlackListed(type); }

TenTenTile* TenTenTileSeq::tileAt(int column, int row) const {
    // Both coordinates need their own check: in a box 3 wide, column 3 of row 0 would otherwise
    // give index 3, the first cell of row 1.
    if (column < 0 || row < 0 || column >= width || row >= height) {
        return nullptr;
    }
    const int index = column + width * row;
    return tiles[static_cast<std::size_t>(index)];
}

int TenTenTileSeq::tileCount() const {
    // The grid's size is the area of the box, so the filled entries have to be counted.
    int count = 0;
    for (const TenTenTile* tile : tiles) {
        count += tile ? 1 : 0;
    }
    return count;
}
