#pragma once
// One closed outline polygon of a map's silhouette, in grid cells; the board's boundary test of
// a drop casts rays along its edges.
#include <vector>

#include "game/tangram/TangramMapFile.h"

class TangramBoundaryMap {
public:
    /// Appends (x, y) unless an equal point is already in the polygon.
    void addBoundaryPoint(float x, float y);
    const std::vector<TangramGridPoint>& getPoints() const { return points; }
    /// Moves every point by (dx, dy) cells.
    void shift(float dx, float dy);

    /// Whether any edge of the polygon crosses segment (x1,y1)-(x2,y2) (inclusive).
    bool edgeCrosses(float x1, float y1, float x2, float y2) const;

    std::vector<TangramGridPoint> points;
};
