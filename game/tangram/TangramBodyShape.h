#pragma once
// The physics outline of a piece: its triangles shrunk toward their centroids, thin seam
// fixtures bridging the gaps shrinking leaves between the piece's own triangles, and the sample
// points the overlap and cover tests look at. A plain value so it can be checked and drawn
// (debug overlay) without a physics world.
#include <vector>

#include "game/tangram/TangramMapFile.h"

/// One fixture polygon (three corners), in cells relative to the piece's rectangle corner.
struct TangramFixtureShape {
    enum class Kind { TRIANGLE, SEAM };
    Kind kind = Kind::TRIANGLE;
    TangramGridPoint corners[3];
};

struct TangramBodyShape {
    /// Physics world units per grid cell. The physics library pairs fixtures whose bounds,
    /// widened by a fixed margin of its own, overlap; at ten units per cell that margin stays
    /// well inside the gap shrinking leaves between touching pieces, so neighbours on a full
    /// map are not paired and tested at every step. Overlaps are the same at any scale.
    static constexpr float WORLD_UNITS_PER_CELL = 10.0f;

    /// Corners move this fraction of the way toward the centroid for the fixtures.
    static constexpr float SHRINK_KEEP = 0.925f;
    /// Sample points keep this fraction of the corner (10% toward the centroid).
    static constexpr float SAMPLE_KEEP = 0.9f;
    /// Width of a seam fixture, in cells.
    static constexpr float SEAM_WIDTH = 1.0f / 8.0f;
    /// Reach of a seam toward an edge of another triangle the triangle lies on.
    static constexpr float SEAM_REACH_ON_EDGE = 1.1f;
    /// Reach of a seam toward an edge two triangles share exactly.
    static constexpr float SEAM_REACH_SHARED = 1.05f;

    std::vector<TangramFixtureShape> fixtures;
    /// Three per triangle, in map cells with the rectangle corner at (originX, originY).
    std::vector<TangramGridPoint> samplePoints;

    /// Builds the shape of triangles `points` (x0 y0 x1 y1 x2 y2 per triangle, relative to the
    /// rectangle corner). Degenerate fixtures, which the physics library cannot hold, are left out.
    static TangramBodyShape build(const std::vector<int>& points, float originX, float originY);
};
