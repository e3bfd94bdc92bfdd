/*
 * Splits a grid into units, links units that share an edge, and grows regions over that graph
 * until each unit has an owner. One growth run picks spread-out seeds and then lets the region
 * that is furthest below its target area take the best scoring unit on its frontier. growRegions
 * repeats such runs, drops those whose pieces break the limits and keeps the one with the lowest
 * cut score. The links must be up to date before growing, so linkUnits has to run again after
 * units are added. Areas are doubled throughout, which keeps them whole numbers.
 */
#include "Partition.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace mapgen {

namespace {

// The centre is the mean of the triangle centres weighted by area, each corner giving a third. For
// the full cell at 0,0 the two halves have centre x 2/3 and 1/3, which gives cx = 0.5. The
// division needs at least one triangle with an area.
Unit makeUnit(std::vector<Tri> tris) {
    Unit u;
    u.tris = std::move(tris);
    double sx = 0, sy = 0;
    for (const Tri& t : u.tris) {
        const int a = static_cast<int>(area2(oriented(t)));
        u.area2 += a;
        for (const Pt& p : t.p) {
            sx += p.x * a / 3.0;
            sy += p.y * a / 3.0;
        }
    }
    u.cx = sx / u.area2;
    u.cy = sy / u.area2;
    return u;
}

// Graph distance (in units) from a set of seeds; INT_MAX where unreachable.
std::vector<int> hopsFrom(const UnitGraph& g, const std::vector<int>& seeds) {
    std::vector<int> dist(g.units.size(), INT_MAX);
    std::vector<int> queue;
    for (int s : seeds) {
        dist[static_cast<size_t>(s)] = 0;
        queue.push_back(s);
    }
    // Breadth first: the list grows while head walks through it, so units come up in order of
    // distance and the first distance written is final.
    for (size_t head = 0; head < queue.size(); ++head) {
        const int u = queue[head];
        for (const auto& [v, len] : g.adj[static_cast<size_t>(u)])
            if (dist[static_cast<size_t>(v)] == INT_MAX) {
                dist[static_cast<size_t>(v)] = dist[static_cast<size_t>(u)] + 1;
                queue.push_back(v);
            }
    }
    return dist;
}

// Needs at least one unit, which growRegions checks. The first seed is random; each later one lies
// far from all seeds so far. The list comes back short only when every unit is already a seed.
std::vector<int> spreadSeeds(const UnitGraph& g, int regions, Rng& rng) {
    std::vector<int> seeds{rng.below(static_cast<int>(g.units.size()))};
    while (static_cast<int>(seeds.size()) < regions) {
        const std::vector<int> dist = hopsFrom(g, seeds);
        int best = 0;
        for (size_t i = 0; i < dist.size(); ++i) best = std::max(best, dist[i]);
        if (best == 0) break;
        // Any unit near the farthest distance, so that seeds are spread but not on a fixed pattern.
        std::vector<int> far;
        for (size_t i = 0; i < dist.size(); ++i)
            if (dist[i] != 0 && (dist[i] >= best - 1 || best == INT_MAX))
                far.push_back(static_cast<int>(i));
        // Some part of the graph has no seed yet and cannot be reached from the others. Only its
        // units may be picked now, so that separate parts each get a seed before more go to a part
        // that has one.
        if (best == INT_MAX) {
            far.clear();
            for (size_t i = 0; i < dist.size(); ++i)
                if (dist[i] == INT_MAX) far.push_back(static_cast<int>(i));
        }
        seeds.push_back(rng.pick(far));
    }
    return seeds;
}

// The state of one growth run. An owner of -1 means the unit is free. A frontier may hold the same
// unit twice or one that another region has taken since, so it is cleaned before a unit is picked
// from it.
struct Growth {
    std::vector<int> owner;
    std::vector<int> area2;
    std::vector<double> target2;
    std::vector<std::vector<int>> frontier;
};

double stepScore(const UnitGraph& g, const Growth& s, int r, int u, const std::vector<int>& seeds,
                 const GrowParams& p, Rng& rng) {
    int shared = 0;
    for (const auto& [v, len] : g.adj[static_cast<size_t>(u)])
        if (s.owner[static_cast<size_t>(v)] == r) shared += len;
    const Unit& unit = g.units[static_cast<size_t>(u)];
    const Unit& seed = g.units[static_cast<size_t>(seeds[static_cast<size_t>(r)])];
    const double dx = unit.cx - seed.cx, dy = unit.cy - seed.cy;
    // With horizontal = 0.5 one cell sideways counts as about 0.71 and one cell up as about 1.22,
    // so sideways units lose less. Values outside -1 to 1 could put a negative number under the
    // root.
    const double dist = std::sqrt(dx * dx * (1.0 - p.horizontal) + dy * dy * (1.0 + p.horizontal));
    return p.compact * shared - p.pull * dist + p.noise * rng.unit() * 2.0;
}

std::optional<std::vector<int>> growOnce(const UnitGraph& g, int regions, const GrowParams& p,
                                         Rng& rng) {
    const std::vector<int> seeds = spreadSeeds(g, regions, rng);
    if (static_cast<int>(seeds.size()) < regions) return std::nullopt;
    int total2 = 0;
    for (const Unit& u : g.units) total2 += u.area2;
    Growth s;
    s.owner.assign(g.units.size(), -1);
    s.area2.assign(static_cast<size_t>(regions), 0);
    s.frontier.resize(static_cast<size_t>(regions));
    // With a total of 40, 4 regions and a spread of 0.25 the targets lie between 7.5 and 12.5. The
    // spread must stay below 1 to keep each target above zero, since the fill is divided by it.
    for (int r = 0; r < regions; ++r)
        s.target2.push_back(total2 / static_cast<double>(regions) *
                            (1.0 + p.sizeSpread * (rng.unit() * 2 - 1)));
    // Call it only for a free unit, or its area would count twice. Seeds are distinct, and later
    // units come from a frontier just cleared of owned ones.
    auto claim = [&](int r, int u) {
        s.owner[static_cast<size_t>(u)] = r;
        s.area2[static_cast<size_t>(r)] += g.units[static_cast<size_t>(u)].area2;
        for (const auto& [v, len] : g.adj[static_cast<size_t>(u)])
            if (s.owner[static_cast<size_t>(v)] < 0)
                s.frontier[static_cast<size_t>(r)].push_back(v);
    };
    for (int r = 0; r < regions; ++r) claim(r, seeds[static_cast<size_t>(r)]);
    for (;;) {
        int chosen = -1;
        double lowest = 1e18;
        for (int r = 0; r < regions; ++r) {
            auto& f = s.frontier[static_cast<size_t>(r)];
            f.erase(std::remove_if(f.begin(), f.end(),
                                   [&](int u) { return s.owner[static_cast<size_t>(u)] >= 0; }),
                    f.end());
            // The share of its target decides who grows next: 4 of 8 goes before 6 of 10. A region
            // that is hemmed in is passed over, however small it is.
            const double fill = s.area2[static_cast<size_t>(r)] / s.target2[static_cast<size_t>(r)];
            if (!f.empty() && fill < lowest) {
                lowest = fill;
                chosen = r;
            }
        }
        if (chosen < 0) break;
        auto& f = s.frontier[static_cast<size_t>(chosen)];
        // A unit reached over several neighbours is listed several times; left in, it would get
        // several noise draws and so a better chance than the others.
        std::sort(f.begin(), f.end());
        f.erase(std::unique(f.begin(), f.end()), f.end());
        int bestUnit = f.front();
        double bestScore = -1e18;
        for (int u : f) {
            const double sc = stepScore(g, s, chosen, u, seeds, p, rng);
            if (sc > bestScore) {
                bestScore = sc;
                bestUnit = u;
            }
        }
        claim(chosen, bestUnit);
    }
    // A unit is left free when its part of the graph got no seed, as happens with more separate
    // parts than regions.
    for (int o : s.owner)
        if (o < 0) return std::nullopt;
    return s.owner;
}

// Lower is better. An average of 6 corners against a target of 5, with areas from 4 to 8, gives 1
// + 0.15 * 4 / 4 = 1.15.
double cutScore(const std::vector<std::vector<Tri>>& pieces, const GrowParams& p) {
    double corners = 0;
    int smallest = INT_MAX, largest = 0;
    for (const auto& tris : pieces) {
        corners += static_cast<double>(outlineOf(tris).size());
        int a = 0;
        for (const Tri& t : tris) a += static_cast<int>(area2(oriented(t)));
        smallest = std::min(smallest, a);
        largest = std::max(largest, a);
    }
    const double perPiece = corners / static_cast<double>(pieces.size());
    return std::fabs(perPiece - p.cornerTarget) +
           0.15 * (largest - smallest) / std::max(1, smallest);
}

}  // namespace

UnitGraph unitsOfGrid(const Grid& g, double splitChance, Rng& rng) {
    UnitGraph graph;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const uint8_t m = g.at(x, y);
            if (m == 0) continue;
            std::vector<Tri> tris;
            if (m == Q_FULL && rng.chance(splitChance)) {
                cellTriangles(x, y, m, rng.chance(0.5), tris);
                graph.units.push_back(makeUnit({tris[0]}));
                graph.units.push_back(makeUnit({tris[1]}));
            } else {
                // The halves of an unsplit full cell stay in one unit, so the diagonal needs no
                // random draw and simply alternates from cell to cell.
                cellTriangles(x, y, m, ((x + y) & 1) == 0, tris);
                graph.units.push_back(makeUnit(tris));
            }
        }
    linkUnits(graph);
    return graph;
}

UnitGraph unitsOfGrids(const std::vector<Grid>& parts) {
    UnitGraph graph;
    for (const Grid& g : parts) graph.units.push_back(makeUnit(gridTriangles(g)));
    linkUnits(graph);
    return graph;
}

// Rebuilds all links from scratch. Edges are broken into steps, and units that own the same step
// are neighbours; the number of common steps is the shared length.
void linkUnits(UnitGraph& graph) {
    std::map<Step, std::vector<int>> byStep;
    std::vector<Step> steps;
    for (size_t i = 0; i < graph.units.size(); ++i) {
        steps.clear();
        for (const Tri& t : graph.units[i].tris)
            for (int k = 0; k < 3; ++k) appendSteps(t.p[k], t.p[(k + 1) % 3], steps);
        for (Step s : steps) {
            // Neighbours may run along an edge in opposite directions, so both are brought to one
            // order to meet under the same key.
            if (s.b < s.a) std::swap(s.a, s.b);
            auto& owners = byStep[s];
            // The inner diagonal of a whole cell appears in both its triangles; listing the unit
            // once keeps it from becoming its own neighbour.
            if (std::find(owners.begin(), owners.end(), static_cast<int>(i)) == owners.end())
                owners.push_back(static_cast<int>(i));
        }
    }
    std::map<std::pair<int, int>, int> shared;
    for (const auto& [s, owners] : byStep)
        for (size_t a = 0; a < owners.size(); ++a)
            for (size_t b = a + 1; b < owners.size(); ++b) {
                ++shared[{owners[a], owners[b]}];
                ++shared[{owners[b], owners[a]}];
            }
    graph.adj.assign(graph.units.size(), {});
    for (const auto& [pair, len] : shared)
        graph.adj[static_cast<size_t>(pair.first)].push_back({pair.second, len});
}

// Needs an owner from 0 to regions - 1 for each unit; growOnce gives no result while a unit is
// still at -1.
std::vector<std::vector<Tri>> regionTriangles(const UnitGraph& g, const std::vector<int>& region,
                                              int regions) {
    std::vector<std::vector<Tri>> pieces(static_cast<size_t>(regions));
    for (size_t i = 0; i < g.units.size(); ++i) {
        auto& dst = pieces[static_cast<size_t>(region[i])];
        dst.insert(dst.end(), g.units[i].tris.begin(), g.units[i].tris.end());
    }
    return pieces;
}

bool regionsValid(const std::vector<std::vector<Tri>>& pieces, const GrowParams& p) {
    for (const auto& tris : pieces) {
        if (tris.empty()) return false;
        int a = 0;
        Pt lo{INT_MAX, INT_MAX}, hi{INT_MIN, INT_MIN};
        for (const Tri& t : tris) {
            a += static_cast<int>(area2(oriented(t)));
            for (const Pt& q : t.p) {
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
            }
        }
        if (a < p.minArea2 || a > p.maxArea2) return false;
        if (hi.x - lo.x > p.maxExtent || hi.y - lo.y > p.maxExtent) return false;
        // An empty outline is taken to mean that the triangles form no simple shape. The limits
        // themselves are allowed: x from 1 to 7 passes a maxExtent of 6.
        if (outlineOf(tris).empty()) return false;
    }
    return true;
}

std::optional<std::vector<int>> growRegions(const UnitGraph& g, int regions, const GrowParams& p,
                                            Rng& rng) {
    if (regions <= 0 || static_cast<int>(g.units.size()) < regions) return std::nullopt;
    std::optional<std::vector<int>> best;
    double bestScore = 1e18;
    int found = 0;
    // Failed runs use up attempts too. With the defaults the search stops after 5 valid cuts or 60
    // tries, whichever comes first; on equal scores the earlier cut stays.
    for (int attempt = 0; attempt < p.attempts && found < p.keep; ++attempt) {
        auto owner = growOnce(g, regions, p, rng);
        if (!owner) continue;
        const auto pieces = regionTriangles(g, *owner, regions);
        if (!regionsValid(pieces, p)) continue;
        ++found;
        const double score = cutScore(pieces, p);
        if (score < bestScore) {
            bestScore = score;
            best = std::move(owner);
        }
    }
    return best;
}

}  // namespace mapgen
