#pragma once
// The twenty Blocktris piece types as data (box, cells, group, held back), the rotation of a
// cell, the look encoding of a tile, and the weighted random choice of the next type. Plain
// functions over tables, so they can be tested without building a node.
#include <array>
#include <functional>
#include <span>

/// One cell of a piece box: column from the left, row from the bottom.
struct PieceCell {
    int column = 0;
    int row = 0;
    constexpr bool operator==(const PieceCell&) const = default;
};

/// A piece type at rotation 0.
struct PieceTypeInfo {
    int type = 1;
    int width = 1;   ///< box columns
    int height = 1;  ///< box rows
    int cellCount = 1;
    std::array<PieceCell, 9> cells{};  ///< the first cellCount entries, in building order
    int group = 1;                     ///< value of typeToGroup
    bool heldBack = false;             ///< never dealt right after a deal holding one
};

namespace tenten {

constexpr int FIRST_TYPE = 1;
constexpr int LAST_TYPE = 20;
/// The result of a draw that was rejected every time; built like type 1.
constexpr int FAILED_DRAW = -1;
/// Equally likely draws that the weights of the types share out.
constexpr int DRAW_RANGE = 980;
constexpr int DRAW_ATTEMPTS = 30;
/// Largest box side of any type.
constexpr int MAX_PIECE_SIDE = 5;

/// The type's table row; a value outside 1..20 (a failed draw) reads as type 1.
const PieceTypeInfo& pieceTypeInfo(int type);
/// Types 1, 11, 12 and any value outside 2..20 never turn; others keep rotation mod 4.
int effectiveRotation(int type, int rotation);
/// Where an unrotated cell of a W x H box lands after `rotation` quarter turns clockwise.
PieceCell rotateCell(PieceCell cell, int width, int height, int rotation);
int typeToGroup(int type);
bool isBlackListed(int type);

/// The type a draw c (0..979) names; `pairDraw` picks the first type of a pair when odd.
int typeForDraw(int c, int pairDraw);

/// Source of non-negative pseudo-random integers (the platform's rand() in the game).
using RandomSource = std::function<int()>;
/// The platform's generator.
int platformRandom();

/// Draws a type not equal to, nor of the group of, any of `presentTypes`, and not held back
/// when `restrictLarge`; FAILED_DRAW after DRAW_ATTEMPTS rejected draws.
int drawPieceType(const RandomSource& random, std::span<const int> presentTypes,
                  bool restrictLarge);

// Tile looks: bits 0-7 texture index, bits 8-15 colour index.
constexpr int COLOR_COUNT = 7;
constexpr int TEXTURE_COUNT = 8;
constexpr int LOOK_COLOR_SHIFT = 8;
constexpr int LOOK_INDEX_MASK = 0xFF;
/// The look made of two draws: colour from the first, texture from the second.
int lookFromDraws(int colorDraw, int textureDraw);
/// Indices of a look, folded into their tables so a stray look still names a frame.
/// Whether `look` is one lookFromDraws can give (a texture and a colour in range).
bool isKnownLook(int look);
int lookColorIndex(int look);
int lookTextureIndex(int look);
/// Frame names of the tables.
const char* colorFrame(int colorIndex);
const char* textureFrame(int textureIndex);

}  // namespace tenten
