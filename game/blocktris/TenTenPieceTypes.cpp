/*
 * Answers questions about piece types and tile looks from constant tables. drawPieceType is where
 * most of it meets: a random number is mapped to a type through the weighted ranges, then rejected
 * if it is held back or shares a group with a piece already present. Looks pack a colour and a
 * texture index into one integer, and the index functions unpack them again. Nothing here keeps
 * state, and a draw takes its randomness from the source passed in.
 */
#include "game/blocktris/TenTenPieceTypes.h"

#include <algorithm>
#include <cstdlib>

namespace tenten {
namespace {

// Rows must stay in type order, because lookups use type - 1 as the index. Equal group values keep
// types out of one offer: 4 and 5 share -2, and the mirrored corners 6 and 19 share 6.
constexpr PieceTypeInfo TYPES[] = {
    {1, 1, 1, 1, {{{0, 0}}}, 1, false},
    {2, 1, 2, 2, {{{0, 0}, {0, 1}}}, 2, false},
    {3, 1, 3, 3, {{{0, 0}, {0, 1}, {0, 2}}}, 3, false},
    {4, 1, 4, 4, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}, -2, false},
    {5, 1, 5, 5, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}}, -2, false},
    {6, 2, 2, 3, {{{0, 0}, {0, 1}, {1, 0}}}, 6, false},
    {7, 2, 3, 4, {{{0, 0}, {1, 0}, {1, 1}, {1, 2}}}, -3, false},
    {8, 3, 3, 5, {{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}}}, -1, true},
    {9, 3, 2, 4, {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}}, -1, false},
    {10, 3, 2, 4, {{{0, 0}, {1, 0}, {2, 0}, {1, 1}}}, -1, false},
    {11, 2, 2, 4, {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}, -3, false},
    {12,
     3,
     3,
     9,
     {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
     -1,
     true},
    {13, 3, 3, 5, {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}}, 13, false},
    {14, 3, 3, 5, {{{1, 0}, {1, 1}, {1, 2}, {0, 2}, {2, 2}}}, -1, true},
    {15, 3, 3, 6, {{{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {0, 0}}}, -1, true},
    {16, 2, 3, 4, {{{1, 0}, {0, 0}, {0, 1}, {0, 2}}}, -3, false},
    {17, 3, 3, 5, {{{2, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}}}, -1, true},
    {18, 3, 2, 4, {{{2, 0}, {1, 0}, {1, 1}, {0, 1}}}, -1, false},
    {19, 2, 2, 3, {{{1, 0}, {1, 1}, {0, 0}}}, 6, false},
    {20, 3, 3, 5, {{{2, 0}, {2, 1}, {2, 2}, {1, 0}, {0, 0}}}, 13, false},
};
// Checks the number of rows only, not their order.
static_assert(std::size(TYPES) == LAST_TYPE);

// Ranges of the 980 draws; a pair shares its range and a second draw splits it.
struct DrawRange {
    int last;      // inclusive upper end; the range starts after the previous one
    int oddType;   // type for an odd pair draw (or the only type)
    int evenType;  // type for an even pair draw
};
// Ends must ascend, since the first range reaching the draw wins. Type 1 owns draws 0 to 64, 65 in
// 980, while types 6 and 19 split the 100 draws from 410 to 509.
constexpr DrawRange DRAW_RANGES[] = {
    {64, 1, 1},    {139, 2, 2},   {239, 3, 3},   {329, 4, 4},   {409, 5, 5},
    {509, 6, 19},  {599, 7, 16},  {624, 8, 17},  {669, 9, 18},  {729, 10, 10},
    {799, 11, 11}, {839, 12, 12}, {924, 13, 20}, {954, 14, 14}, {979, 15, 15},
};
// Guarantees that each draw from 0 to 979 finds a range.
static_assert(DRAW_RANGES[std::size(DRAW_RANGES) - 1].last == DRAW_RANGE - 1);

constexpr const char* COLOR_FRAMES[COLOR_COUNT] = {
    "1010Block1.png", "1010Block2.png", "1010Block3.png", "1010Block4.png",
    "1010Block5.png", "1010Block6.png", "1010Block7.png",
};
constexpr const char* TEXTURE_FRAMES[TEXTURE_COUNT] = {
    "1010BlockTexture1.png", "1010BlockTexture2.png", "1010BlockTexture3.png",
    "1010BlockTexture4.png", "1010BlockTexture5.png", "1010BlockTexture6.png",
    "1010BlockTexture7.png", "1010BlockTexture8.png",
};

bool isKnownType(int type) { return type >= FIRST_TYPE && type <= LAST_TYPE; }

bool isPair(const DrawRange& range) { return range.oddType != range.evenType; }

}  // namespace

const PieceTypeInfo& pieceTypeInfo(int type) { return TYPES[isKnownType(type) ? type - 1 : 0]; }

int effectiveRotation(int type, int rotation) {
    // Types 11 and 12 fill their square boxes, so a turn would change nothing.
    if (type < 2 || type > LAST_TYPE || type == 11 || type == 12) {
        return 0;
    }
    // The remainder of a negative number is negative in C++. Adding 4 mends that: -1 becomes 3.
    return ((rotation % 4) + 4) % 4;
}

// Width and height are those of the unturned box. In the 1 x 2 box of type 2, cell (0, 1) turned
// once lands at (1, 0) in a 2 x 1 box. Rotations outside 0 to 3 leave the cell alone, so normalise
// with effectiveRotation first.
PieceCell rotateCell(PieceCell cell, int width, int height, int rotation) {
    switch (rotation) {
        case 1:
            return {cell.row, width - 1 - cell.column};
        case 2:
            return {width - 1 - cell.column, height - 1 - cell.row};
        case 3:
            return {height - 1 - cell.row, cell.column};
        default:
            return cell;
    }
}

int typeToGroup(int type) { return isKnownType(type) ? TYPES[type - 1].group : type; }

bool isBlackListed(int type) { return isKnownType(type) && TYPES[type - 1].heldBack; }

// A draw of 450 falls in the range ending at 509, so an odd pairDraw gives type 6 and an even one
// type 19. Draws of 980 or more give FAILED_DRAW.
int typeForDraw(int c, int pairDraw) {
    for (const DrawRange& range : DRAW_RANGES) {
        if (c <= range.last) {
            return (pairDraw % 2 != 0) ? range.oddType : range.evenType;
        }
    }
    return FAILED_DRAW;
}

int platformRandom() { return std::rand(); }

int drawPieceType(const RandomSource& random, std::span<const int> presentTypes,
                  bool restrictLarge) {
    for (int attempt = 0; attempt < DRAW_ATTEMPTS; ++attempt) {
        const int c = random() % DRAW_RANGE;
        int type = FAILED_DRAW;
        for (const DrawRange& range : DRAW_RANGES) {
            if (c > range.last) {
                continue;
            }
            // The second random number is consumed for pairs only, which matters to a test that
            // feeds a fixed sequence.
            type = isPair(range) ? typeForDraw(c, random()) : range.oddType;
            break;
        }
        // A held-back type uses up one of the attempts, just as a clash does.
        if (restrictLarge && isBlackListed(type)) {
            continue;
        }
        const bool clashes =
            std::any_of(presentTypes.begin(), presentTypes.end(), [type](int present) {
                return present == type || typeToGroup(present) == typeToGroup(type);
            });
        if (!clashes) {
            return type;
        }
    }
    return FAILED_DRAW;
}

int lookFromDraws(int colorDraw, int textureDraw) {
    // Draws 9 and 10 give colour 2 and texture 2, so the look is 2 + 2 * 256 = 514.
    return (textureDraw % TEXTURE_COUNT) + (colorDraw % COLOR_COUNT) * (1 << LOOK_COLOR_SHIFT);
}

// The colour part is shifted but not masked here, so stray bits above bit 15 make the look
// unknown.
bool isKnownLook(int look) {
    return look >= 0 && (look & LOOK_INDEX_MASK) < TEXTURE_COUNT &&
           (look >> LOOK_COLOR_SHIFT) < COLOR_COUNT;
}

int lookColorIndex(int look) {
    return ((look >> LOOK_COLOR_SHIFT) & LOOK_INDEX_MASK) % COLOR_COUNT;
}

int lookTextureIndex(int look) { return (look & LOOK_INDEX_MASK) % TEXTURE_COUNT; }

const char* colorFrame(int colorIndex) {
    // Adding the count before the second remainder folds negative indices too: -1 becomes 6, the
    // last colour.
    return COLOR_FRAMES[((colorIndex % COLOR_COUNT) + COLOR_COUNT) % COLOR_COUNT];
}

const char* textureFrame(int textureIndex) {
    return TEXTURE_FRAMES[((textureIndex % TEXTURE_COUNT) + TEXTURE_COUNT) % TEXTURE_COUNT];
}

}  // namespace tenten
