#pragma once
// What makes two puzzles the same to a player: the silhouette and the multiset of piece shapes,
// wherever the whole map lies; within one world also turned by quarter turns or mirrored,
// since its pictures sit side by side in one list.
#include <map>
#include <optional>
#include <string>

#include "MapData.h"

namespace mapgen {

/// A piece's outline moved to its own corner, from its smallest corner the way that reads
/// smaller: equal for pieces of the same shape.
std::vector<Pt> shapeOf(const std::vector<Pt>& hull);
/// Equal for maps with the same silhouette and the same piece shapes after a move of the map.
std::string translationKey(const MapData& map);
/// Equal for maps that are the same after a move, quarter turns and a mirror of the map.
std::string symmetryKey(const MapData& map);

struct MapRef {
    std::string world;
    int index = 0;
};

/// Text naming a map as its file does ("World_3").
std::string mapLabel(const MapRef& ref);

/// The maps seen so far, in the order they were offered.
class RepeatRegister {
public:
    /// The earlier map that `map` repeats; otherwise none, and the map is recorded.
    std::optional<MapRef> claim(const MapRef& ref, const MapData& map);

private:
    std::map<std::string, MapRef> anyWorld;   ///< by translation key
    std::map<std::string, MapRef> sameWorld;  ///< by world name and symmetry key
};

}  // namespace mapgen
