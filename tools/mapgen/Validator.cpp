/*
 * Checks shipped maps at three levels: one map's text and geometry, one world against its
 * catalogue entry, and all worlds against each other. checkDirectory turns the register files into
 * a list of jobs, worker threads run checkWorld on them, and the results are joined in register
 * order before repeats are sought. Each worker writes only to the slots of the job it took, so the
 * job counter is the one thing they contend for. Faults are collected as text rather than thrown,
 * and a stage stops early only where the later tests would rest on broken data.
 */
#include "Validator.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "Difficulty.h"
#include "Generator.h"
#include "MapFormat.h"
#include "MapIdentity.h"
#include "PlacementCheck.h"
#include "StyleRules.h"

namespace mapgen {

namespace {

// Lower limits for the two register files; checkDirectory chooses between them by file name.
constexpr int MIN_WORLDS_FIRST = 70;
constexpr int MIN_WORLDS_SECOND = 37;

using StepSet = std::set<Step>;

// Puts the smaller end first, so a step walked in either direction compares equal.
Step undirected(Step s) {
    if (s.b < s.a) std::swap(s.a, s.b);
    return s;
}

StepSet undirectedSteps(const std::vector<Step>& steps) {
    StepSet set;
    for (const Step& s : steps) set.insert(undirected(s));
    return set;
}

// Includes the closing edge from the last point to the first. With direction dropped, a hull and a
// triangle boundary can be compared as sets whichever way round each one runs.
StepSet polygonSteps(const std::vector<Pt>& poly) {
    std::vector<Step> steps;
    for (size_t k = 0; k < poly.size(); ++k)
        appendSteps(poly[k], poly[(k + 1) % poly.size()], steps);
    return undirectedSteps(steps);
}

// A polygon as the loader keeps it: distinct points, no straight-through corners.
std::string polygonShapeFault(const std::vector<Pt>& poly) {
    if (poly.size() < 3) return "has fewer than 3 points";
    std::set<Pt> seen(poly.begin(), poly.end());
    if (seen.size() != poly.size()) return "repeats a point (the loader would drop it)";
    // A zero cross product means the corner and its two neighbours lie on one line, as with (0,0),
    // (2,0), (4,0).
    for (size_t k = 0; k < poly.size(); ++k)
        if (cross(poly[(k + poly.size() - 1) % poly.size()], poly[k],
                  poly[(k + 1) % poly.size()]) == 0)
            return "has a corner on a straight line";
    return "";
}

// True when both polygons visit the same corners in the same cyclic order, either way round.
bool sameCycle(const std::vector<Pt>& a, const std::vector<Pt>& b) {
    if (a.size() != b.size()) return false;
    // The lists are compared element by element, so this relies on mergeCollinear starting equal
    // cycles at the same corner. The reversed copy covers a polygon wound the other way.
    std::vector<Pt> forward = mergeCollinear(a);
    std::vector<Pt> backward(a.rbegin(), a.rend());
    backward = mergeCollinear(backward);
    const std::vector<Pt> target = mergeCollinear(b);
    return forward == target || backward == target;
}

// Returns the first fault only, and the order matters: the outline is traced only from triangles
// already known to have area and not to overlap, and the hull is compared only once that outline
// exists.
std::string pieceFault(const Piece& piece) {
    if (piece.tris.empty()) return "has no triangles";
    for (const Tri& t : piece.tris) {
        if (area2(t) == 0) return "has a degenerate triangle";
        if (minAngleDegrees(t) < MIN_TRIANGLE_ANGLE) return "has a sliver triangle";
    }
    for (size_t a = 0; a < piece.tris.size(); ++a)
        for (size_t b = a + 1; b < piece.tris.size(); ++b)
            if (trianglesOverlap(piece.tris[a], piece.tris[b])) return "has overlapping triangles";
    const std::vector<Pt> outline = outlineOf(piece.tris);
    if (outline.empty()) return "is not one connected shape without holes";
    if (const std::string f = polygonShapeFault(piece.hull); !f.empty()) return "hull " + f;
    // Comparing sets proves that the same steps are covered but says nothing of their order, so
    // sameCycle still has to confirm that the hull visits the corners in sequence.
    if (polygonSteps(piece.hull) != undirectedSteps(boundarySteps(piece.tris)))
        return "hull is not the outline of its triangles";
    if (!sameCycle(piece.hull, outline)) return "hull does not follow the outline in order";
    return "";
}

// Starts inside out, so the first point taken in sets both corners.
struct Bounds {
    Pt lo{INT_MAX, INT_MAX};
    Pt hi{INT_MIN, INT_MIN};
};

Bounds boundsOf(const Tri& t) {
    Bounds b;
    for (const Pt& p : t.p) {
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
    }
    return b;
}

// Compares bounding boxes first to spare the exact test. The comparisons use <= because boxes that
// merely touch can share no area: if one ends at x = 4 and the other begins there, the pair is
// skipped.
bool piecesOverlap(const Piece& a, const Piece& b) {
    for (const Tri& s : a.tris) {
        const Bounds bs = boundsOf(s);
        for (const Tri& t : b.tris) {
            const Bounds bt = boundsOf(t);
            if (bs.hi.x <= bt.lo.x || bt.hi.x <= bs.lo.x || bs.hi.y <= bt.lo.y ||
                bt.hi.y <= bs.lo.y)
                continue;
            if (trianglesOverlap(s, t)) return true;
        }
    }
    return false;
}

// An existing but empty file gives ok = true and an empty text, which keeps it apart from a
// missing one. Binary mode matters because checkMapText compares the text byte for byte.
std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The unsigned char parameter keeps isalnum defined for bytes above 127, and the c < 128 test
// refuses letters that a locale might add. An empty name is refused too.
bool simpleName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 && c < 128;
    });
}

// The index is the world's zero-based place in its register. The spec is null when the register
// lists more worlds than the catalogue, so it must be tested before use.
struct WorldJob {
    std::string file;
    int index;
    RegisterWorld world;
    const WorldSpec* spec;
};

// What one world's check hands back for the checks across worlds.
struct WorldMaps {
    std::vector<std::pair<MapRef, MapData>> maps;
};

// Takes a copy, so sorting does not disturb the caller's play order. An even count gives the upper
// of the two middle values: with 24 scores, index 12 is the thirteenth smallest.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Scores must stay in play order, since the first, the last and the rise are all read from it.
// With no readable map the difficulties stay 0 and no fault is added.
void rateWorld(const std::string& where, const std::vector<std::pair<MapRef, MapData>>& maps,
               WorldRow& row, std::vector<std::string>& faults) {
    std::vector<double> scores;
    for (const auto& [ref, map] : maps) scores.push_back(measureDifficulty(map).score());
    if (scores.empty()) return;
    row.firstDifficulty = scores.front();
    row.medianDifficulty = median(scores);
    row.lastDifficulty = scores.back();
    if (!risesThrough(scores))
        faults.push_back(where + ": its last maps are easier than its first");
}

// Runs on a worker thread. The row, faults and kept arguments belong to this job alone, which is
// why nothing is locked here.
void checkWorld(const std::string& dir, const WorldJob& job, WorldRow& row,
                std::vector<std::string>& faults, WorldMaps& kept) {
    const std::string where =
        job.file + " world " + std::to_string(job.index) + " \"" + job.world.name + "\"";
    // The smallest piece count starts at INT_MAX so that the first map lowers it; it is set back
    // to 0 at the end if no map could be read. The map count is what the register lists, including
    // maps whose files are missing.
    row = {job.file,
           job.index,
           job.world.name,
           job.spec ? styleName(job.spec->style) : "?",
           static_cast<int>(job.world.maps.size()),
           INT_MAX,
           0,
           0,
           0,
           0};
    if (!simpleName(job.world.name))
        faults.push_back(where + ": name is not a simple [A-Za-z0-9] name");
    if (!job.spec)
        faults.push_back(where + ": no such world in the catalogue");
    else if (job.spec->name != job.world.name)
        faults.push_back(where + ": catalogue expects \"" + job.spec->name + "\"");
    if (static_cast<int>(job.world.maps.size()) < MAPS_PER_WORLD)
        faults.push_back(where + ": fewer than 24 maps");
    std::set<std::string> names;
    for (size_t index = 0; index < job.world.maps.size(); ++index) {
        const std::string& m = job.world.maps[index];
        const std::string at = where + " map \"" + m + "\"";
        if (!simpleName(m)) faults.push_back(at + ": name is not a simple [A-Za-z0-9] name");
        if (!names.insert(m).second) faults.push_back(at + ": name used twice");
        bool ok = false;
        const std::string text =
            readFile(dir + "/tangramaps/" + job.world.name + "_" + m + ".mdata", ok);
        // A missing file is reported and left out of the statistics, but the loop index still
        // advances, so later maps keep their register positions.
        if (!ok) {
            faults.push_back(at + ": map file missing");
            continue;
        }
        for (const std::string& f : checkMapText(text)) faults.push_back(at + ": " + f);
        // A map with faults is still parsed the way the game would and goes on to the statistics,
        // the style test and the search for repeats, so one run reports as much as possible.
        const MapData map = readMapTextLikeGame(text);
        kept.maps.push_back({{job.world.name, static_cast<int>(index)}, map});
        const int n = static_cast<int>(map.pieces.size());
        row.minPieces = std::min(row.minPieces, n);
        row.maxPieces = std::max(row.maxPieces, n);
        // Adds one for a map with at least one fixed piece, however many it has.
        row.fixedMaps += std::any_of(map.pieces.begin(), map.pieces.end(),
                                     [](const Piece& p) { return p.fixed; });
        const Pt size = mapSize(map);
        row.maxWidth = std::max(row.maxWidth, size.x);
        row.maxHeight = std::max(row.maxHeight, size.y);
        if (job.spec)
            if (const std::string f = styleFault(map, job.spec->style); !f.empty())
                faults.push_back(at + ": " + f);
        if (job.spec && (n < job.spec->minPieces || n > job.spec->maxPieces))
            faults.push_back(at + ": " + std::to_string(n) + " pieces, the catalogue wants " +
                             std::to_string(job.spec->minPieces) + " to " +
                             std::to_string(job.spec->maxPieces));
    }
    if (row.minPieces == INT_MAX) row.minPieces = 0;
    rateWorld(where, kept.maps, row, faults);
}

// Maps in register order; each that repeats an earlier one is a fault.
int reportRepeats(const std::vector<WorldMaps>& worlds, std::vector<std::string>& faults) {
    // One register spans all worlds, so a repeat is found across worlds as well as within one. The
    // first map met counts as the original, which makes the order of the worlds part of the
    // result.
    RepeatRegister seen;
    int repeats = 0;
    for (const WorldMaps& w : worlds)
        for (const auto& [ref, map] : w.maps)
            if (const auto earlier = seen.claim(ref, map)) {
                ++repeats;
                faults.push_back("map " + mapLabel(ref) + " repeats " + mapLabel(*earlier));
            }
    return repeats;
}

}  // namespace

std::vector<std::string> checkMapGeometry(const MapData& map) {
    std::vector<std::string> faults;
    if (map.pieces.empty()) faults.push_back("no pieces");
    for (const Piece& p : map.pieces)
        if (const std::string f = pieceFault(p); !f.empty())
            faults.push_back("piece " + std::to_string(p.id) + " " + f);
    std::set<int> ids;
    for (const Piece& p : map.pieces)
        if (!ids.insert(p.id).second)
            faults.push_back("piece id " + std::to_string(p.id) + " used twice");
    // Tests each pair of pieces once, and each overlapping pair gets its own fault.
    for (size_t a = 0; a < map.pieces.size(); ++a)
        for (size_t b = a + 1; b < map.pieces.size(); ++b)
            if (piecesOverlap(map.pieces[a], map.pieces[b]))
                faults.push_back("pieces " + std::to_string(map.pieces[a].id) + " and " +
                                 std::to_string(map.pieces[b].id) + " overlap");
    // The silhouette is traced from the triangles of all pieces together, so it means something
    // only when the pieces themselves are sound.
    if (!faults.empty()) return faults;
    const std::vector<Tri> tris = allTriangles(map);
    const Loops loops = traceLoops(boundarySteps(tris));
    if (!loops.simple) faults.push_back("silhouette outline touches itself at a corner");
    if (map.outlines.size() != loops.loops.size())
        faults.push_back("silhouette has " + std::to_string(loops.loops.size()) +
                         " outlines, file gives " + std::to_string(map.outlines.size()));
    // The steps of all outlines go into one set, so neither the order of the outlines nor their
    // direction affects the comparison with the boundary.
    StepSet given;
    for (size_t j = 0; j < map.outlines.size(); ++j) {
        if (const std::string f = polygonShapeFault(map.outlines[j]); !f.empty())
            faults.push_back("outline " + std::to_string(j) + " " + f);
        const StepSet s = polygonSteps(map.outlines[j]);
        given.insert(s.begin(), s.end());
    }
    if (given != undirectedSteps(boundarySteps(tris)))
        faults.push_back("outlines are not the boundary of the pieces");
    // The sign of the area depends on the winding, hence the absolute values. An outline as large
    // as the first is accepted.
    for (size_t j = 1; j < map.outlines.size(); ++j)
        if (std::llabs(polygonArea2(map.outlines[j])) > std::llabs(polygonArea2(map.outlines[0])))
            faults.push_back("the first outline is not the largest");
    // The lowest x and lowest y are found separately and may come from different corners, so no
    // point need lie at (0, 0) itself.
    Pt lo{INT_MAX, INT_MAX};
    for (const Tri& t : tris)
        for (const Pt& p : t.p) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    if (lo.x != 0 || lo.y != 0) faults.push_back("map does not start at (0, 0)");
    const Pt size = mapSize(map);
    if (size.x > MAX_MAP_CELLS || size.y > MAX_MAP_CELLS)
        faults.push_back("map is larger than 12 by 12 cells");
    return faults;
}

// Works in stages: a format fault or a geometry fault returns at once, and placement is tried only
// on a map that passed both.
std::vector<std::string> checkMapText(const std::string& text) {
    std::string why;
    const auto strict = readMapTextStrict(text, why);
    if (!strict) return {"format: " + why};
    const MapData asGame = readMapTextLikeGame(text);
    // Reading leniently and writing back must give the same bytes. This catches data the game's
    // reader would drop, and it also holds the file to the exact layout writeMapText produces.
    if (writeMapText(asGame) != text)
        return {"format: the game would read different data (repeated outline points)"};
    std::vector<std::string> faults = checkMapGeometry(*strict);
    if (!faults.empty()) return faults;
    // A map whose single piece is fixed is let through, as it has no other piece to put last.
    if (!strict->pieces.empty() && strict->pieces.back().fixed && strict->pieces.size() > 1)
        faults.push_back("format: the fixed piece must not be the last one");
    for (const std::string& f : checkPlacement(*strict)) faults.push_back(f);
    return faults;
}

// A register that is missing or unreadable is a fault, but the other one is still checked.
CheckResult checkDirectory(const std::string& dir, int threads) {
    CheckResult result;
    std::vector<WorldJob> jobs;
    const std::vector<std::pair<std::string, const std::vector<WorldSpec>*>> files = {
        {"tangramReg", &firstRegisterWorlds()}, {"tangramReg2", &secondRegisterWorlds()}};
    // Shared by both registers, because map files are found by world and map name: two worlds of
    // one name would look for their maps under the same prefix.
    std::set<std::string> worldNames;
    for (const auto& [file, specs] : files) {
        bool ok = false;
        const std::string text = readFile(dir + "/" + file, ok);
        std::string why;
        const auto worlds = ok ? readRegisterText(text, why) : std::nullopt;
        if (!worlds) {
            result.faults.push_back(file + ": " + (ok ? why : "missing"));
            continue;
        }
        const int minimum = file == "tangramReg" ? MIN_WORLDS_FIRST : MIN_WORLDS_SECOND;
        if (static_cast<int>(worlds->size()) < minimum)
            result.faults.push_back(file + ": " + std::to_string(worlds->size()) +
                                    " worlds, at least " + std::to_string(minimum) + " needed");
        for (size_t i = 0; i < worlds->size(); ++i) {
            const RegisterWorld& w = (*worlds)[i];
            if (!worldNames.insert(w.name).second)
                result.faults.push_back(file + ": world name \"" + w.name + "\" used twice");
            // The job copies the world, since the parsed register is gone after this pass of the
            // loop. Worlds are matched to the catalogue by position, so one inserted early in a
            // register shifts all those after it.
            jobs.push_back(
                {file, static_cast<int>(i), w, i < specs->size() ? &(*specs)[i] : nullptr});
        }
    }
    // The result vectors get their full size before any thread starts. Growing them later could
    // move elements that workers hold by reference.
    result.rows.resize(jobs.size());
    std::vector<std::vector<std::string>> faults(jobs.size());
    std::vector<WorldMaps> kept(jobs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter hands each index to one worker only, so a thread that finishes a
        // quick world simply takes the next.
        for (size_t i = next++; i < jobs.size(); i = next++)
            checkWorld(dir, jobs[i], result.rows[i], faults[i], kept[i]);
    };
    std::vector<std::thread> pool;
    // At least one worker runs even when the count given is zero or negative. The workers refer to
    // this function's locals, so they must be joined before anything here is read or goes out of
    // scope.
    for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    // Merging by job rather than by finishing time keeps the report the same for any number of
    // threads.
    for (const auto& f : faults) result.faults.insert(result.faults.end(), f.begin(), f.end());
    result.repeats = reportRepeats(kept, result.faults);
    return result;
}

std::string formatTable(const CheckResult& result) {
    std::ostringstream out;
    char line[200];
    // The column widths here must match those of the row format below, or the headings drift from
    // their values.
    std::snprintf(line, sizeof line, "%-12s %5s  %-20s %-18s %5s %8s %6s %7s %6s %6s %6s\n", "file",
                  "world", "name", "style", "maps", "pieces", "fixed", "size", "first", "median",
                  "last");
    out << line;
    int maps = 0;
    for (const WorldRow& r : result.rows) {
        // A single number when all maps agree, otherwise a range: 7 and 7 print as 7, while 5 and
        // 9 print as 5-9.
        const std::string pieces = r.minPieces == r.maxPieces ? std::to_string(r.minPieces)
                                                              : std::to_string(r.minPieces) + "-" +
                                                                    std::to_string(r.maxPieces);
        const std::string size = std::to_string(r.maxWidth) + "x" + std::to_string(r.maxHeight);
        std::snprintf(line, sizeof line,
                      "%-12s %5d  %-20s %-18s %5d %8s %6d %7s %6.1f %6.1f %6.1f\n", r.file.c_str(),
                      r.index, r.name.c_str(), r.style.c_str(), r.maps, pieces.c_str(), r.fixedMaps,
                      size.c_str(), r.firstDifficulty, r.medianDifficulty, r.lastDifficulty);
        out << line;
        maps += r.maps;
    }
    out << result.rows.size() << " worlds, " << maps << " maps, " << result.repeats << " repeats, "
        << result.faults.size() << " faults\n";
    return out.str();
}

}  // namespace mapgen
