#pragma once
// The shape of one Tangram piece on the grid: its triangles (corners relative to its bounding
// rectangle), its hull, and the rectangle, whose origin is the piece's place in the solution.
#include <vector>

#include "engine/core/Math.h"

class TangramPieceShape {
public:
    /// Side of a grid cell in design units (and pixels of the piece textures).
    static constexpr int kCellSize = 96;

    TangramPieceShape() = default;
    /// The shape of map-file corners (x, y pairs, three per triangle) and hull: the rectangle
    /// bounds the corners, which become relative to its origin.
    TangramPieceShape(std::vector<int> corners, std::vector<int> hull);

    /// Moves the rectangle origin by (-x, -y) cells.
    void removeMapOffset(int x, int y);
    /// True when every hull edge is horizontal or vertical (or there is no hull).
    bool isBlockPiece() const;
    /// Whether (x, y), in the units of an image `imageHeight` high with y upward, lies inside
    /// a triangle by the strict test.
    bool containsImagePoint(float x, float y, float imageHeight) const;
    /// Mean corner position divided by the rectangle size; (0.5, 0.5) along a flat side.
    engine::Vec2 centreOfGravity() const;
    /// Size of the piece's images in units (cells x 96).
    engine::Size imageSize() const;

    const engine::Rect& rect() const { return bounds; }
    const std::vector<int>& corners() const { return points; }
    const std::vector<int>& hull() const { return hullPoints; }
    int widthCells() const { return static_cast<int>(bounds.size.width); }
    int heightCells() const { return static_cast<int>(bounds.size.height); }

private:
    std::vector<int> points;
    std::vector<int> hullPoints;
    engine::Rect bounds;
    engine::Vec2 centre{0.5f, 0.5f};
};
