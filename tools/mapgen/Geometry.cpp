/*
 * Turns triangles with integer corners into outline polygons, and tests triangles for overlap and
 * narrow corners. For an outline, the triangles are wound the same way, their edges cut into
 * primitive steps, the steps that neighbours walk in opposite directions cancelled, the rest
 * chained into closed loops, and corners on straight runs dropped. The common winding is what
 * makes the cancelling work, and the overlap test relies on it too. No state is kept between
 * calls, and everything but the angle is computed in integers.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>

namespace mapgen {

int64_t cross(Pt o, Pt a, Pt b) {
    return static_cast<int64_t>(a.x - o.x) * (b.y - o.y) -
           static_cast<int64_t>(a.y - o.y) * (b.x - o.x);
}

int64_t area2(const Tri& t) { return cross(t.p[0], t.p[1], t.p[2]); }

Tri oriented(const Tri& t) {
    if (area2(t) >= 0) return t;
    // Swapping two corners flips the sign of the area and keeps the shape.
    return Tri{{t.p[0], t.p[2], t.p[1]}};
}

int64_t polygonArea2(const std::vector<Pt>& poly) {
    int64_t sum = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Pt& a = poly[i];
        const Pt& b = poly[(i + 1) % poly.size()];
        sum += static_cast<int64_t>(a.x) * b.y - static_cast<int64_t>(b.x) * a.y;
    }
    return sum;
}

void appendSteps(Pt a, Pt b, std::vector<Step>& out) {
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    const int g = std::gcd(std::abs(dx), std::abs(dy));
    // Equal end points give a gcd of 0, which would divide by zero below. Otherwise (0,0) to (4,2)
    // has g = 2 and yields two steps of (2,1).
    if (g == 0) return;
    const int sx = dx / g;
    const int sy = dy / g;
    Pt p = a;
    for (int i = 0; i < g; ++i) {
        const Pt q{p.x + sx, p.y + sy};
        out.push_back({p, q});
        p = q;
    }
}

std::vector<Step> boundarySteps(const std::vector<Tri>& tris) {
    std::map<Step, int> count;
    std::vector<Step> steps;
    for (const Tri& raw : tris) {
        const Tri t = oriented(raw);
        steps.clear();
        for (int k = 0; k < 3; ++k) appendSteps(t.p[k], t.p[(k + 1) % 3], steps);
        for (const Step& s : steps) {
            // A shared edge is walked once in each direction, so a step that meets its reverse
            // removes it instead of being counted. Because edges are cut into primitive steps, one
            // edge of length 2 also cancels against two edges of length 1.
            auto opposite = count.find(Step{s.b, s.a});
            if (opposite != count.end() && opposite->second > 0) {
                if (--opposite->second == 0) count.erase(opposite);
            } else {
                ++count[s];
            }
        }
    }
    std::vector<Step> result;
    for (const auto& [s, n] : count)
        for (int i = 0; i < n; ++i) result.push_back(s);
    return result;
}

std::vector<Pt> mergeCollinear(const std::vector<Pt>& loop) {
    std::vector<Pt> pts = loop;
    bool changed = true;
    while (changed && pts.size() > 3) {
        changed = false;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Pt& prev = pts[(i + pts.size() - 1) % pts.size()];
            const Pt& next = pts[(i + 1) % pts.size()];
            if (cross(prev, pts[i], next) == 0) {
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
                // The erase invalidates `prev` and `next` and gives the remaining corners new
                // neighbours, so the scan starts again.
                break;
            }
        }
    }
    // Compares y first, unlike Pt's own ordering, which compares x first.
    auto smallest = std::min_element(pts.begin(), pts.end(), [](const Pt& a, const Pt& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    std::rotate(pts.begin(), smallest, pts.end());
    return pts;
}

Loops traceLoops(const std::vector<Step>& steps) {
    Loops result;
    std::map<Pt, Pt> next;
    std::map<Pt, int> incoming;
    for (const Step& s : steps) {
        // Where two cells touch only at a corner, that point has two steps out; the first is kept
        // and the result is marked as not simple.
        if (!next.emplace(s.a, s.b).second) result.simple = false;
        if (++incoming[s.b] > 1) result.simple = false;
    }
    std::map<Pt, bool> used;
    for (const auto& [start, unused] : next) {
        if (used[start]) continue;
        std::vector<Pt> loop;
        Pt p = start;
        while (!used[p]) {
            used[p] = true;
            loop.push_back(p);
            auto it = next.find(p);
            if (it == next.end()) {
                result.simple = false;
                break;
            }
            p = it->second;
        }
        if (p != start) result.simple = false;
        result.loops.push_back(mergeCollinear(loop));
    }
    std::stable_sort(result.loops.begin(), result.loops.end(), [](const auto& a, const auto& b) {
        // Holes are traced the other way round and have a negative area, hence the absolute
        // values.
        return std::llabs(polygonArea2(a)) > std::llabs(polygonArea2(b));
    });
    return result;
}

std::vector<Pt> outlineOf(const std::vector<Tri>& tris) {
    Loops loops = traceLoops(boundarySteps(tris));
    if (!loops.simple || loops.loops.size() != 1) return {};
    return loops.loops.front();
}

namespace {

// True when the edge line of triangle `t` from corner k separates `t` from `other`.
bool separatedByEdge(const Tri& t, int k, const Tri& other) {
    const Pt a = t.p[k];
    const Pt b = t.p[(k + 1) % 3];
    // A corner exactly on the line gives 0 and counts as outside, so triangles that share only an
    // edge or a corner do not overlap.
    for (const Pt& q : other.p)
        if (cross(a, b, q) > 0) return false;
    return true;
}

}  // namespace

bool trianglesOverlap(const Tri& rawA, const Tri& rawB) {
    const Tri a = oriented(rawA);
    const Tri b = oriented(rawB);
    // For two convex shapes with separate interiors, a separating line can be found along one of
    // their edges, so these six lines are enough.
    for (int k = 0; k < 3; ++k)
        if (separatedByEdge(a, k, b) || separatedByEdge(b, k, a)) return false;
    return true;
}

double minAngleDegrees(const Tri& t) {
    double smallest = 180.0;
    for (int k = 0; k < 3; ++k) {
        const Pt o = t.p[k];
        const Pt a = t.p[(k + 1) % 3];
        const Pt b = t.p[(k + 2) % 3];
        const double ax = a.x - o.x, ay = a.y - o.y, bx = b.x - o.x, by = b.y - o.y;
        // Cross and dot product give the angle without dividing by edge lengths, obtuse angles
        // included; a half cell yields 90, 45 and 45.
        const double angle = std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
        smallest = std::min(smallest, angle * 180.0 / 3.14159265358979323846);
    }
    return smallest;
}

}  // namespace mapgen
