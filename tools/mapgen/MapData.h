#pragma once
// One puzzle as it is stored in a map file: outline polygons and pieces in their solution place.
#include <string>
#include <vector>

#include "Geometry.h"

namespace mapgen {

struct Piece {
    int id = 0;
    std::vector<Tri> tris;  ///< triangles at the solution position, in map cells
    std::vector<Pt>
        hull;  ///< outline polygon of the triangles, in map cells, collinear corners merged
    bool fixed = false;  ///< shown in place from the start ("w")
};

struct MapData {
    std::vector<std::vector<Pt>> outlines;  ///< first the largest outer outline, then the others
    std::vector<Piece> pieces;
};

/// Every triangle of every piece.
std::vector<Tri> allTriangles(const MapData& map);
/// Builds hulls and outlines from the pieces' triangles and moves the map so that it starts at
/// (0, 0); returns false when a piece or the silhouette has no simple outline.
bool finishMap(MapData& map);
/// Width and height of the map in cells (bounding box of all triangles).
Pt mapSize(const MapData& map);

}  // namespace mapgen
