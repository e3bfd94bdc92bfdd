#pragma once
// The Tangram map file as a value: outline polygons and pieces, parsed from the file's text.
// Parsing never reads past the text and keeps nothing of a file that breaks the format's rules,
// so it can be fuzzed on its own.
#include <string>
#include <string_view>
#include <vector>

/// One outline corner in grid cells (y downward).
struct TangramGridPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const TangramGridPoint& o) const { return x == o.x && y == o.y; }
};

/// One piece as written in the file.
struct TangramPieceData {
    int id = 0;
    std::vector<int> points;  ///< x0 y0 x1 y1 x2 y2 per triangle, map cells
    std::vector<int> hull;    ///< x y pairs of the outline, cells relative to the piece
    bool fixed = false;       ///< "w": shown in place from the start, not movable
};

struct TangramMapFile {
    /// Result codes shared with the map loader.
    enum Code { OK = 0, EMPTY = 2, MALFORMED = 6 };

    int code = MALFORMED;
    /// Outline polygons in file order; a corner repeated within a polygon is kept once.
    std::vector<std::vector<TangramGridPoint>> outlines;
    std::vector<TangramPieceData> pieces;

    /// Parses a whole map file. On any breach of the format (a number before the piece
    /// section's first "i", a triangle list not a multiple of six, an odd hull, stray
    /// characters, no pieces, a flat triangle or two overlapping triangles in one piece) the
    /// result holds code MALFORMED and no data; empty text gives EMPTY.
    static TangramMapFile parse(std::string_view text);

    /// Appends (x, y) to `polygon` unless an equal point is already there.
    static void addUniquePoint(std::vector<TangramGridPoint>& polygon, float x, float y);
};
