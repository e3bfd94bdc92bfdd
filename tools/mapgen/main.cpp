// Tangram map generator and checker.
//   mapgen [--seed N] [--out DIR]            write the register and map files
//   mapgen --check [DIR]                     validate shipped files, print the world table
//   mapgen --preview OUT.png WORLD MAP [--dir DIR]   draw one map
//   mapgen --sheet OUT.png WORLD [--dir DIR]          draw every map of a world
//   mapgen --difficulty WORLD [--dir DIR]             each map's solve, in play order
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Catalogue.h"
#include "Difficulty.h"
#include "MapFormat.h"
#include "Preview.h"
#include "Shipping.h"
#include "Validator.h"

namespace {

constexpr int SHEET_COLUMNS = 6;

// Returns 2, so a caller can tell a wrong command line from the 1 that the modes return on
// failure.
int usage() {
    std::fprintf(stderr,
                 "usage: mapgen [--seed N] [--out DIR]\n"
                 "       mapgen --check [DIR]\n"
                 "       mapgen --preview OUT.png WORLD MAP [--dir DIR]\n"
                 "       mapgen --sheet OUT.png WORLD [--dir DIR]\n"
                 "       mapgen --difficulty WORLD [--dir DIR]\n");
    return 2;
}

// hardware_concurrency may return 0 when the number is unknown, so the result is raised to at
// least 1.
int threadCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// Returns false only when the file cannot be opened, and then leaves out untouched. The text is
// read the way the game reads it and is not validated, so a map with faults can still be drawn or
// measured.
bool loadMap(const std::string& dir, const std::string& world, const std::string& map,
             mapgen::MapData& out) {
    std::ifstream in(mapgen::mapPath(dir, world, map), std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = mapgen::readMapTextLikeGame(ss.str());
    return true;
}

// Nothing is written if generation reported any fault, so the files already in the directory stay
// as they were.
int runGenerate(uint64_t seed, const std::string& dir) {
    const mapgen::Generated generated = mapgen::generateAll(seed, threadCount());
    for (const std::string& f : generated.faults) std::fprintf(stderr, "mapgen: %s\n", f.c_str());
    if (!generated.faults.empty()) return 1;
    std::string why;
    if (!mapgen::writeAll(generated, dir, why)) {
        std::fprintf(stderr, "mapgen: %s\n", why.c_str());
        return 1;
    }
    return 0;
}

// The table goes to stdout and the faults to stderr, so they can be redirected separately. The
// exit status is 1 as soon as there is one fault.
int runCheck(const std::string& dir) {
    const mapgen::CheckResult result = mapgen::checkDirectory(dir, threadCount());
    std::fputs(mapgen::formatTable(result).c_str(), stdout);
    for (const std::string& f : result.faults) std::fprintf(stderr, "fault: %s\n", f.c_str());
    return result.faults.empty() ? 0 : 1;
}

int runPreview(const std::string& out, const std::string& world, const std::string& map,
               const std::string& dir) {
    mapgen::MapData data;
    if (!loadMap(dir, world, map, data)) {
        std::fprintf(stderr, "mapgen: no map %s_%s in %s\n", world.c_str(), map.c_str(),
                     dir.c_str());
        return 1;
    }
    return mapgen::writePreview(out, data) ? 0 : 1;
}

// Looks maps up by the generated names rather than the register, so a map named otherwise is not
// found. Absent maps are skipped and the later ones move up on the sheet; only a world with no map
// at all is an error.
int runSheet(const std::string& out, const std::string& world, const std::string& dir) {
    std::vector<mapgen::MapData> maps;
    for (int i = 0; i < mapgen::MAPS_PER_WORLD; ++i) {
        mapgen::MapData data;
        if (loadMap(dir, world, mapgen::mapName(i), data)) maps.push_back(std::move(data));
    }
    if (maps.empty()) {
        std::fprintf(stderr, "mapgen: no maps of world %s in %s\n", world.c_str(), dir.c_str());
        return 1;
    }
    return mapgen::writeSheet(out, maps, SHEET_COLUMNS) ? 0 : 1;
}

// The heading is printed before any map is read, so it appears even when the world turns out to
// have none. A capped row means that the search stopped early.
int runDifficulty(const std::string& world, const std::string& dir) {
    std::printf("%-6s %6s %9s %8s %6s %s\n", "map", "pieces", "solutions", "tries", "score", "");
    int found = 0;
    for (int i = 0; i < mapgen::MAPS_PER_WORLD; ++i) {
        mapgen::MapData data;
        if (!loadMap(dir, world, mapgen::mapName(i), data)) continue;
        ++found;
        const mapgen::Difficulty d = mapgen::measureDifficulty(data);
        std::printf("%-6s %6zu %9d %8lld %6.1f %s\n", mapgen::mapName(i).c_str(),
                    data.pieces.size(), d.solutions, static_cast<long long>(d.tries), d.score(),
                    d.capped ? "stopped at a cap" : "");
    }
    if (found == 0) {
        std::fprintf(stderr, "mapgen: no maps of world %s in %s\n", world.c_str(), dir.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

// Options that take a value are pulled out first, wherever they stand, and the words left over
// choose the mode. Both --out and --dir set the same directory, and the last one given wins.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string dir = MAPGEN_DEFAULT_DIR;
    uint64_t seed = mapgen::DEFAULT_SEED;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        // An option that ends the line has no value to take, so it is left among the other words.
        if ((args[i] == "--out" || args[i] == "--dir") && i + 1 < args.size())
            dir = args[++i];
        else if (args[i] == "--seed" && i + 1 < args.size())
            seed = std::strtoull(args[++i].c_str(), nullptr, 10);
        else
            rest.push_back(args[i]);
    }
    // With no mode word the program generates, so --seed 7 alone writes the files to the default
    // directory.
    if (rest.empty()) return runGenerate(seed, dir);
    // A directory given straight after --check takes precedence over --dir.
    if (rest[0] == "--check" && rest.size() <= 2) return runCheck(rest.size() == 2 ? rest[1] : dir);
    if (rest[0] == "--preview" && rest.size() == 4)
        return runPreview(rest[1], rest[2], rest[3], dir);
    if (rest[0] == "--sheet" && rest.size() == 3) return runSheet(rest[1], rest[2], dir);
    if (rest[0] == "--difficulty" && rest.size() == 2) return runDifficulty(rest[1], dir);
    // Reached by an unknown mode and by a known one with the wrong number of words.
    return usage();
}
