#pragma once
// Area of a convex polygon inside an axis-aligned box: what a draw covers of a target, which is
// what a fill-bound (software) rasterizer pays for, blending or not.
#include <cstddef>

#include "engine/core/Math.h"

namespace engine {

/// Area (in the points' units) of the convex polygon `points` (`count` corners, either winding)
/// that lies inside the box [minX, maxX] x [minY, maxY]. 0 for fewer than 3 corners or an empty
/// box.
float clippedPolygonArea(const Vec2* points, std::size_t count, float minX, float minY, float maxX,
                         float maxY);

}  // namespace engine
