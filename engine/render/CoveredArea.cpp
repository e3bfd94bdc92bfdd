/*
 * Clips a convex polygon against the four sides of a box, one side after another, and measures
 * what is left with the shoelace formula. Two fixed arrays on the stack swap the roles of source
 * and result between passes, so after four passes the outcome is back in the first array. Input
 * that cannot be measured gives 0 instead of an error.
 */
#include "engine/render/CoveredArea.h"

#include <array>
#include <cmath>

namespace engine {
namespace {
// A convex polygon clipped by four half-planes gains at most one corner per plane.
constexpr std::size_t MAX_INPUT_CORNERS = 8;
constexpr std::size_t MAX_CORNERS = MAX_INPUT_CORNERS + 4;
using Polygon = std::array<Vec2, MAX_CORNERS>;

// Keeps the part of `in` where `inside` holds (Sutherland-Hodgman step against one edge).
template <typename Inside, typename Cross>
std::size_t clipAgainst(const Polygon& in, std::size_t n, Polygon& out, Inside inside,
                        Cross cross) {
    std::size_t m = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2& a = in[i];
        const Vec2& b = in[(i + 1) % n];
        const bool aIn = inside(a), bIn = inside(b);
        if (aIn) out[m++] = a;
        // The ends lie on different sides here, so their coordinates differ and atX or atY does
        // not divide by zero.
        if (aIn != bIn) out[m++] = cross(a, b);
    }
    return m;
}

Vec2 atX(const Vec2& a, const Vec2& b, float x) {
    const float t = (x - a.x) / (b.x - a.x);
    return {x, a.y + t * (b.y - a.y)};
}

Vec2 atY(const Vec2& a, const Vec2& b, float y) {
    const float t = (y - a.y) / (b.y - a.y);
    return {a.x + t * (b.x - a.x), y};
}
}  // namespace

float clippedPolygonArea(const Vec2* points, std::size_t count, float minX, float minY, float maxX,
                         float maxY) {
    // Written as negated comparisons so that a NaN bound is refused along with an empty box.
    if (count < 3 || count > MAX_INPUT_CORNERS || !(maxX > minX) || !(maxY > minY)) return 0.0f;
    Polygon a{}, b{};
    for (std::size_t i = 0; i < count; ++i) a[i] = points[i];
    std::size_t n = count;
    n = clipAgainst(
        a, n, b, [&](const Vec2& p) { return p.x >= minX; },
        [&](const Vec2& p, const Vec2& q) { return atX(p, q, minX); });
    n = clipAgainst(
        b, n, a, [&](const Vec2& p) { return p.x <= maxX; },
        [&](const Vec2& p, const Vec2& q) { return atX(p, q, maxX); });
    n = clipAgainst(
        a, n, b, [&](const Vec2& p) { return p.y >= minY; },
        [&](const Vec2& p, const Vec2& q) { return atY(p, q, minY); });
    n = clipAgainst(
        b, n, a, [&](const Vec2& p) { return p.y <= maxY; },
        [&](const Vec2& p, const Vec2& q) { return atY(p, q, maxY); });
    // Signed sum, positive for counter-clockwise corners: the unit square gives 2, hence the
    // absolute value and the half below.
    double twice = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2& p = a[i];
        const Vec2& q = a[(i + 1) % n];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    const double area = std::abs(twice) * 0.5;
    // NaN or infinite corners end here as 0.
    return std::isfinite(area) ? static_cast<float>(area) : 0.0f;
}

}  // namespace engine
