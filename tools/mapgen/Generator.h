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

/// Map `index` of a world as first drawn; `round` > 0 draws it again from another seed, for a
/// map that repeats one made before. Pieces are not yet fixed. None when no valid map was found.
std::optional<MapData> generateMap(const WorldSpec& world, int index, uint64_t seed, int round);

/// All maps of a world in drawing order (see generateMap); empty with a reason in `why` when a
/// map could not be made.
std::vector<MapData> generateWorld(const WorldSpec& world, uint64_t seed, std::string& why);

/// Puts the world's maps in the order they are played, difficulty rising, and shows one piece
/// in place on the early maps of the gentle worlds.
void orderWorld(const WorldSpec& world, std::vector<MapData>& maps);

}  // namespace mapgen
