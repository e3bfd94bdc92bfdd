#include "engine/render/QuadCut.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// u follows x and v follows y, or (a frame stored turned) u follows y and v follows x.
enum class Mapping { ALONG_SIDES, TURNED, NONE };

Mapping mappingOf(const Vertex q[4]) {
    const bool along = q[0].u == q[2].u && q[1].u == q[3].u && q[0].v == q[1].v && q[2].v == q[3].v;
    if (along) return Mapping::ALONG_SIDES;
    const bool turned =
        q[0].u == q[1].u && q[2].u == q[3].u && q[0].v == q[2].v && q[1].v == q[3].v;
    return turned ? Mapping::TURNED : Mapping::NONE;
}

// The ends come out exactly, so a piece corner on the quad's corner samples as it did; in
// between, the nearest float to the exact value, so the pieces sample as closely as floats allow
// where the whole quad did.
float along(float a, float b, double f) {
    if (f <= 0.0) return a;
    if (f >= 1.0) return b;
    return static_cast<float>(a + (static_cast<double>(b) - a) * f);
}

// Where between `a` (at position pa) and `b` (at pb) the coordinate `value` lies, as a position.
float positionOf(float value, float a, float b, float pa, float pb) {
    return pa + (value - a) / (b - a) * (pb - pa);
}

QuadBox boxOf(const Vertex q[4]) {
    return QuadBox{std::min(q[0].x, q[1].x), std::min(q[0].y, q[2].y), std::max(q[0].x, q[1].x),
                   std::max(q[0].y, q[2].y)};
}

QuadBox intersect(const QuadBox& a, const QuadBox& b) {
    return QuadBox{std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX),
                   std::min(a.maxY, b.maxY)};
}

// The quad `q` limited to `piece`, its texture coordinates following.
void pieceOf(const Vertex q[4], Mapping mapping, const QuadBox& whole, const QuadBox& piece,
             Vertex out[4]) {
    const double width = static_cast<double>(q[1].x) - q[0].x;
    const double height = static_cast<double>(q[2].y) - q[0].y;
    for (int i = 0; i < 4; ++i) {
        out[i] = q[i];
        out[i].x = q[i].x == whole.minX ? piece.minX : piece.maxX;
        out[i].y = q[i].y == whole.minY ? piece.minY : piece.maxY;
        const double s = (static_cast<double>(out[i].x) - q[0].x) / width;
        const double t = (static_cast<double>(out[i].y) - q[0].y) / height;
        if (mapping == Mapping::ALONG_SIDES) {
            out[i].u = along(q[0].u, q[1].u, s);
            out[i].v = along(q[0].v, q[2].v, t);
        } else {
            out[i].u = along(q[0].u, q[2].u, t);
            out[i].v = along(q[0].v, q[1].v, s);
        }
    }
}
}  // namespace

bool isUprightQuad(const Vertex q[4]) {
    const bool rectangle = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x &&
                           q[1].x == q[3].x && q[0].x != q[1].x && q[0].y != q[2].y;
    const bool finite = std::isfinite(q[0].x + q[1].x + q[0].y + q[2].y);
    const bool oneColour =
        q[1].color == q[0].color && q[2].color == q[0].color && q[3].color == q[0].color;
    return rectangle && finite && oneColour && mappingOf(q) != Mapping::NONE;
}

QuadBox paintedBox(const Vertex q[4], const float* opaqueUv) {
    const QuadBox whole = boxOf(q);
    if (!opaqueUv) return whole;
    const Mapping mapping = mappingOf(q);
    // Texture coordinates along x run from vertex 0 to 1, along y from vertex 0 to 2.
    const bool uAlongX = mapping == Mapping::ALONG_SIDES;
    const float ux0 = q[0].u, ux1 = uAlongX ? q[1].u : q[2].u;
    const float vx0 = q[0].v, vx1 = uAlongX ? q[2].v : q[1].v;
    const float uFrom = uAlongX ? q[0].x : q[0].y, uTo = uAlongX ? q[1].x : q[2].y;
    const float vFrom = uAlongX ? q[0].y : q[0].x, vTo = uAlongX ? q[2].y : q[1].x;
    if (ux0 == ux1 || vx0 == vx1) return QuadBox{};  // one texel stretched: left alone
    const float u0 = positionOf(opaqueUv[0], ux0, ux1, uFrom, uTo);
    const float u1 = positionOf(opaqueUv[2], ux0, ux1, uFrom, uTo);
    const float v0 = positionOf(opaqueUv[1], vx0, vx1, vFrom, vTo);
    const float v1 = positionOf(opaqueUv[3], vx0, vx1, vFrom, vTo);
    QuadBox box =
        uAlongX ? QuadBox{std::min(u0, u1), std::min(v0, v1), std::max(u0, u1), std::max(v0, v1)}
                : QuadBox{std::min(v0, v1), std::min(u0, u1), std::max(v0, v1), std::max(u0, u1)};
    box = intersect(box, whole);
    return box.isEmpty() ? QuadBox{} : box;
}

bool quadPartInside(const Vertex q[4], const QuadBox& keep, Vertex out[4]) {
    const QuadBox whole = boxOf(q);
    const QuadBox part = intersect(whole, keep);
    if (part.isEmpty()) return false;
    pieceOf(q, mappingOf(q), whole, part, out);
    return true;
}

std::size_t cutQuad(const Vertex q[4], const QuadBox& hole, Vertex pieces[][4]) {
    const QuadBox whole = boxOf(q);
    const QuadBox h = intersect(whole, hole);
    if (h.isEmpty()) return MAX_QUAD_PIECES + 1;
    const Mapping mapping = mappingOf(q);
    QuadBox parts[MAX_QUAD_PIECES];
    std::size_t count = 0;
    if (h.minY > whole.minY) parts[count++] = {whole.minX, whole.minY, whole.maxX, h.minY};
    if (h.maxY < whole.maxY) parts[count++] = {whole.minX, h.maxY, whole.maxX, whole.maxY};
    if (h.minX > whole.minX) parts[count++] = {whole.minX, h.minY, h.minX, h.maxY};
    if (h.maxX < whole.maxX) parts[count++] = {h.maxX, h.minY, whole.maxX, h.maxY};
    for (std::size_t i = 0; i < count; ++i) {
        pieceOf(q, mapping, whole, parts[i], pieces[i]);
    }
    return count;
}

}  // namespace engine
