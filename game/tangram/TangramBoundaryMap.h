#pragma once
// One closed outline polygon of a map's silhouette, in grid cells; the boundary test of a drop
// casts rays along its edges and checks that the piece covers part of the silhouette.
#include <vector>

#include "game/tangram/TangramMapFile.h"

class TangramTile;
class b2World;

class TangramBoundaryMap {
public:
    /// Appends (x, y) unless an equal point is already in the polygon.
    void addBoundaryPoint(float x, float y);
    const std::vector<TangramGridPoint>& getPoints() const { return points; }
    /// Moves every point by (dx, dy) cells.
    void shift(float dx, float dy);

    /// With `piece`'s body at the position to test: false when a ray along any edge meets a
    /// fixture of `world`; with `checkCover`, also false unless a sample point of the piece lies
    /// in a solution triangle of one of `pieces`.
    bool isInside(b2World* world, const TangramTile* piece, const std::vector<TangramTile*>& pieces,
                  bool checkCover) const;

    /// Whether any edge of the polygon crosses segment (x1,y1)-(x2,y2) (inclusive).
    bool edgeCrosses(float x1, float y1, float x2, float y2) const;

    /// True when some sample point of `piece`, at its body's position, lies in a triangle of a
    /// piece of `pieces` at its solution position.
    static bool coversSilhouette(const TangramTile* piece, const std::vector<TangramTile*>& pieces);

    std::vector<TangramGridPoint> points;
};
