/*
 * Holds a piece's triangles relative to their bounding rectangle and answers questions about them
 * in cells or image units. The constructor works out the rectangle and the mean corner once, and
 * the other methods read them. Moving the piece's place changes just the rectangle's origin.
 */
#include "game/tangram/TangramPieceShape.h"

#include <algorithm>

#include "game/tangram/TangramGeometry.h"

// Corners (2, 3), (4, 3), (2, 5) give the rectangle (2, 3) of size 2 by 2, the relative corners
// (0, 0), (2, 0), (0, 2) and a centre of about (0.33, 0.33), y downward. A corner shared by
// triangles counts once for each of them. The hull is stored as given, without this shift.
TangramPieceShape::TangramPieceShape(std::vector<int> cornerValues, std::vector<int> hull)
    : points(std::move(cornerValues)), hullPoints(std::move(hull)) {
    if (points.size() < 2) {
        return;
    }
    int minX = points[0], maxX = points[0], minY = points[1], maxY = points[1];
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        minX = std::min(minX, points[i]);
        maxX = std::max(maxX, points[i]);
        minY = std::min(minY, points[i + 1]);
        maxY = std::max(maxY, points[i + 1]);
    }
    bounds = engine::Rect(static_cast<float>(minX), static_cast<float>(minY),
                          static_cast<float>(maxX - minX), static_cast<float>(maxY - minY));
    const std::size_t cornerCount = points.size() / 2;
    float sx = 0, sy = 0;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        points[i] -= minX;
        points[i + 1] -= minY;
        sx += static_cast<float>(points[i]);
        sy += static_cast<float>(points[i + 1]);
    }
    const float w = bounds.size.width, h = bounds.size.height;
    // A flat piece has no extent to divide by; its middle is the neutral answer.
    centre.x = w > 0 ? sx / static_cast<float>(cornerCount) / w : 0.5f;
    centre.y = h > 0 ? sy / static_cast<float>(cornerCount) / h : 0.5f;
}

// Corners are relative to the rectangle, so they need no change here.
void TangramPieceShape::removeMapOffset(int x, int y) {
    bounds.origin.x -= static_cast<float>(x);
    bounds.origin.y -= static_cast<float>(y);
}

// Looks for a slanted edge, including the closing one from the last point to the first. An edge
// from (0, 0) to (2, 2) makes the result false, while an L-shaped hull passes.
bool TangramPieceShape::isBlockPiece() const {
    const std::size_t n = hullPoints.size() / 2;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t next = (k + 1) % n;
        const int dx = hullPoints[2 * next] - hullPoints[2 * k];
        const int dy = hullPoints[2 * next + 1] - hullPoints[2 * k + 1];
        if (dx != 0 && dy != 0) {
            return false;
        }
    }
    return true;
}

bool TangramPieceShape::containsImagePoint(float x, float y, float imageHeight) const {
    // Image y runs upward and corner y downward. In an image 192 high, y = 180 becomes (192 - 180)
    // / 96 = 0.125, inside the top row.
    const float cx = x / kCellSize;
    const float cy = (imageHeight - y) / kCellSize;
    for (std::size_t i = 0; i + 5 < points.size(); i += 6) {
        if (isPointInTriangle(cx, cy, static_cast<float>(points[i]),
                              static_cast<float>(points[i + 1]), static_cast<float>(points[i + 2]),
                              static_cast<float>(points[i + 3]), static_cast<float>(points[i + 4]),
                              static_cast<float>(points[i + 5]))) {
            return true;
        }
    }
    return false;
}

engine::Vec2 TangramPieceShape::centreOfGravity() const { return centre; }

engine::Size TangramPieceShape::imageSize() const {
    return {bounds.size.width * kCellSize, bounds.size.height * kCellSize};
}
