#pragma once
// Generates every world of both register files and writes the register and map files.
#include <cstdint>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "MapData.h"

namespace mapgen {

struct GeneratedWorld {
    const WorldSpec* spec = nullptr;
    std::vector<MapData> maps;
};

struct Generated {
    std::vector<GeneratedWorld> first;
    std::vector<GeneratedWorld> second;
    std::vector<std::string> faults;
};

/// Every world of the catalogue, generated on `threads` threads; the result never depends on it.
Generated generateAll(uint64_t seed, int threads);
/// Writes "tangramReg", "tangramReg2" and "tangramaps/*.mdata" under `dir`; false on a write error.
bool writeAll(const Generated& generated, const std::string& dir, std::string& why);
/// Path of a map file under `dir`.
std::string mapPath(const std::string& dir, const std::string& world, const std::string& map);

}  // namespace mapgen
