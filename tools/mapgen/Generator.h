#pragma once
// Builds every map of a world from the world's style, piece counts and a seed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "MapData.h"

namespace mapgen {

/// Largest map width or height in cells; larger maps would be drawn too small on a phone.
constexpr int MAX_MAP_CELLS = 12;

/// All maps of a world, in order; empty with a reason in `why` when a map could not be made.
std::vector<MapData> generateWorld(const WorldSpec& world, uint64_t seed, std::string& why);

}  // namespace mapgen
