#include "game/tangram/TangramBodyShape.h"

#include <cmath>
#include <optional>

#include "game/tangram/TangramGeometry.h"

namespace {

// Below this length a seam direction is used as it is, as the physics library's normalise does.
constexpr float NORMALISE_EPSILON = 1.1920929e-7f;
// Twice the smallest area and the shortest side a fixture polygon may have; smaller ones are
// refused by the physics library.
constexpr float MIN_DOUBLE_AREA = 1e-4f;
constexpr float MIN_SIDE = 0.01f;

struct Triangle {
    TangramGridPoint c[3];
    TangramGridPoint centroid() const {
        return {(c[0].x + c[1].x + c[2].x) / 3.0f, (c[0].y + c[1].y + c[2].y) / 3.0f};
    }
};

std::vector<Triangle> trianglesOf(const std::vector<int>& points) {
    std::vector<Triangle> out;
    for (std::size_t i = 0; i + 5 < points.size(); i += 6) {
        Triangle t;
        for (std::size_t k = 0; k < 3; ++k) {
            t.c[k] = {static_cast<float>(points[i + 2 * k]),
                      static_cast<float>(points[i + 2 * k + 1])};
        }
        out.push_back(t);
    }
    return out;
}

TangramGridPoint lerp(const TangramGridPoint& a, const TangramGridPoint& b, float keepA) {
    return {keepA * a.x + (1.0f - keepA) * b.x, keepA * a.y + (1.0f - keepA) * b.y};
}

bool usable(const TangramFixtureShape& f) {
    const TangramGridPoint* c = f.corners;
    const float doubleArea =
        (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y);
    if (std::fabs(doubleArea) < MIN_DOUBLE_AREA) {
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        const TangramGridPoint& a = c[k];
        const TangramGridPoint& b = c[(k + 1) % 3];
        if (std::hypot(a.x - b.x, a.y - b.y) < MIN_SIDE) {
            return false;
        }
    }
    return true;
}

void addFixture(std::vector<TangramFixtureShape>& out, const TangramFixtureShape& f) {
    if (usable(f)) {
        out.push_back(f);
    }
}

// A thin triangle from the centroid g toward m: base across g, apex `reach` of the way to m
// and so past it. The apex lies on the line from g through m: were it measured from one end of
// the base instead, the seam would lean to one side, and for triangles longer than they are
// wide it would end short of the shared edge, leaving a gap along the whole edge through which
// an outline ray passes unseen.
TangramFixtureShape seam(const TangramGridPoint& g, const TangramGridPoint& m, float reach) {
    float dx = m.x - g.x, dy = m.y - g.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len >= NORMALISE_EPSILON) {
        dx /= len;
        dy /= len;
    }
    const float nx = -dy * TangramBodyShape::SEAM_WIDTH;
    const float ny = dx * TangramBodyShape::SEAM_WIDTH;
    const TangramGridPoint base0{g.x - nx / 2, g.y - ny / 2};
    const TangramGridPoint base1{g.x + nx / 2, g.y + ny / 2};
    const TangramGridPoint apex{g.x + reach * (m.x - g.x), g.y + reach * (m.y - g.y)};
    return {TangramFixtureShape::Kind::SEAM, {base0, base1, apex}};
}

TangramGridPoint midpoint(const TangramGridPoint& a, const TangramGridPoint& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The first edge of u on which two corners of t lie gives the seam's target; returns it.
std::optional<TangramGridPoint> addEdgeSeam(std::vector<TangramFixtureShape>& out,
                                            const Triangle& t, const Triangle& u) {
    for (int e = 0; e < 3; ++e) {
        const TangramGridPoint& a = u.c[e];
        const TangramGridPoint& b = u.c[(e + 1) % 3];
        const TangramGridPoint* on[2];
        int count = 0;
        for (int k = 0; k < 3 && count < 2; ++k) {
            if (pointIsOnLine(t.c[k].x, t.c[k].y, a.x, a.y, b.x, b.y)) {
                on[count++] = &t.c[k];
            }
        }
        if (count == 2) {
            const TangramGridPoint m = midpoint(*on[0], *on[1]);
            addFixture(out, seam(t.centroid(), m, TangramBodyShape::SEAM_REACH_ON_EDGE));
            return m;
        }
    }
    return std::nullopt;
}

// Toward the edge t and u share. When the edge seam already aims at the same midpoint, this
// shorter seam lies wholly inside it and can add no contact, so it is left out.
void addSharedSeam(std::vector<TangramFixtureShape>& out, const Triangle& t, const Triangle& u,
                   const std::optional<TangramGridPoint>& edgeTarget) {
    const TangramGridPoint* shared[2];
    int count = 0;
    for (int k = 0; k < 3 && count < 2; ++k) {
        for (int j = 0; j < 3; ++j) {
            if (comparePoints(t.c[k].x, t.c[k].y, u.c[j].x, u.c[j].y)) {
                shared[count++] = &t.c[k];
                break;
            }
        }
    }
    if (count != 2) {
        return;
    }
    const TangramGridPoint m = midpoint(*shared[0], *shared[1]);
    if (edgeTarget && *edgeTarget == m) {
        return;
    }
    addFixture(out, seam(t.centroid(), m, TangramBodyShape::SEAM_REACH_SHARED));
}

}  // namespace

TangramBodyShape TangramBodyShape::build(const std::vector<int>& points, float originX,
                                         float originY) {
    TangramBodyShape shape;
    const std::vector<Triangle> triangles = trianglesOf(points);
    for (const Triangle& t : triangles) {
        const TangramGridPoint g = t.centroid();
        TangramFixtureShape f;
        for (int k = 0; k < 3; ++k) {
            const TangramGridPoint s = lerp(t.c[k], g, SAMPLE_KEEP);
            shape.samplePoints.push_back({s.x + originX, s.y + originY});
            f.corners[k] = lerp(t.c[k], g, SHRINK_KEEP);
        }
        addFixture(shape.fixtures, f);
    }
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        for (std::size_t j = 0; j < triangles.size(); ++j) {
            if (i == j) {
                continue;
            }
            const std::optional<TangramGridPoint> target =
                addEdgeSeam(shape.fixtures, triangles[i], triangles[j]);
            addSharedSeam(shape.fixtures, triangles[i], triangles[j], target);
        }
    }
    return shape;
}
