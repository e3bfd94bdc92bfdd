#pragma once
// What each world's style promises the player, checked on finished maps: block pieces only,
// triangles only, square or rectangular silhouettes, two outlines, mirror symmetry, and so on.
#include <string>

#include "Catalogue.h"
#include "MapData.h"

namespace mapgen {

/// Walls are at least this many times as wide as they are high.
constexpr double WALL_ASPECT = 1.5;

/// The first broken promise of the style, or an empty text.
std::string styleFault(const MapData& map, Style style);

}  // namespace mapgen
