#pragma once
// Pictures of maps for reviewing the generator's work: the silhouette with its outline and
// every piece in its own colour at its solution place.
#include <string>
#include <vector>

#include "MapData.h"

namespace mapgen {

/// Writes one map as a PNG; false when the file cannot be written.
bool writePreview(const std::string& path, const MapData& map);
/// Writes several maps side by side in a grid of `columns` as a PNG.
bool writeSheet(const std::string& path, const std::vector<MapData>& maps, int columns);

}  // namespace mapgen
