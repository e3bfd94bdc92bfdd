#pragma once
// Checks shipped register and map files against the rules the game relies on and reports
// a table of worlds, maps and piece counts.
#include <string>
#include <vector>

#include "Catalogue.h"
#include "MapData.h"

namespace mapgen {

/// Geometry faults of one map: degenerate or overlapping triangles, pieces that are not one
/// simple shape, hulls or outlines that are not the exact boundary, a map not at (0, 0).
std::vector<std::string> checkMapGeometry(const MapData& map);

/// Every fault of one map file's text: format, geometry and placement.
std::vector<std::string> checkMapText(const std::string& text);

struct WorldRow {
    std::string file;
    int index = 0;
    std::string name;
    std::string style;
    int maps = 0;
    int minPieces = 0;
    int maxPieces = 0;
    int fixedMaps = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    /// Difficulty of the world's first map, the median of all its maps, and its last map.
    double firstDifficulty = 0;
    double medianDifficulty = 0;
    double lastDifficulty = 0;
};

struct CheckResult {
    std::vector<WorldRow> rows;
    std::vector<std::string> faults;
    int repeats = 0;
};

/// Checks the register files and every map file they name under `dir`: each map alone, no
/// map repeating another, and difficulty that rises through every world.
CheckResult checkDirectory(const std::string& dir, int threads);
/// The table printed by the checker.
std::string formatTable(const CheckResult& result);

}  // namespace mapgen
