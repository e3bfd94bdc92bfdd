#pragma once
// A Blocktris piece: a small rigid shape of one to nine tiles in one look, dealt into an offer
// slot and dragged onto the board. Its box is width x height cells after rotation.
#include <span>
#include <vector>

#include "game/blocktris/DragAndDropNode.h"

class TenTenTile;

class TenTenTileSeq : public DragAndDropNode {
public:
    /// Draws a piece's look at random.
    static constexpr int RANDOM_LOOK = -1;
    /// A new piece (type 1..20; -1 builds type 1) in `look`, or null when it cannot be made.
    static TenTenTileSeq* createWithType(int type, int rotation, int slot, Callback drop,
                                         Callback move, float dragScale, int look = RANDOM_LOOK);
    bool initWithType(int type, int rotation, int slot, Callback drop, Callback move,
                      float dragScale, int look = RANDOM_LOOK);

    /// Adds one tile at the rotated place of unrotated cell (column, row); ignored outside the box.
    void addTile(int column, int row);

    /// A type for the next slot: unlike (in type and group) every piece among the first `count`
    /// entries of `pieceList` (null entries are skipped), not held back when `restrictLarge`;
    /// -1 after 30 rejected draws.
    static int getRandomSeqType(std::span<TenTenTileSeq* const> pieceList, int count,
                                bool restrictLarge);
    static int typeToGroup(int type);
    static bool isBlackListed(int type);

    /// The tile at box cell (column, row), or null (also outside the box).
    TenTenTile* tileAt(int column, int row) const;
    /// Number of tiles still held by the piece.
    int tileCount() const;

    int slotIndex = 0;
    int pieceType = 1;
    int look = 0;
    int rotation = 0;
    int width = 0;
    int height = 0;
    /// width x height entries, index column + width x row; null where the shape has no cell.
    std::vector<TenTenTile*> tiles;
};
